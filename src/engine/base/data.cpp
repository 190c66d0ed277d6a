/*
 * Parses JSON text into a shared, constant document and hands out Data values that each point at
 * one node in it. Every step down, by member or by item, yields another Data that holds the same
 * document, so a node outlives the Data it was reached from. The FromData overloads check a node's
 * kind before converting it. Failed checks end in Reject, which works out the node's place only
 * then.
 */
#include "engine/base/data.h"

#include "engine/base/assets.h"
#include "engine/base/check.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace Quillo {
namespace {

using Json = nlohmann::ordered_json;

const Json& JsonOf(const void* node) { return *static_cast<const Json*>(node); }

Json ParseJson(std::string_view text, std::string_view fileName)
{
    try {
        return Json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        // The library starts its messages with a bracketed exception id; the text after "] " is
        // what an author can use.
        const std::string_view reason = error.what();
        throw FatalError(fmt::format("{}: {}", fileName, reason.substr(reason.find("] ") + 2)));
    }
}

/// Searched for only when a reader complains, so that reading carries no paths around.
std::optional<std::string> PathTo(const Json& from, const void* node)
{
    // Nodes are told apart by address, not by value, so equal values in different places still
    // give the right path. The root gives an empty path, and a list item its index, as in
    // "/tools/0/price".
    if (&from == node)
        return "";
    if (from.is_structured()) {
        for (const auto& [key, child] : from.items()) {
            if (const std::optional<std::string> rest = PathTo(child, node))
                return "/" + key + *rest;
        }
    }
    return std::nullopt;
}

template <class Vector>
Vector ReadVector(const Data& data)
{
    // Each component goes through its own FromData, so a wrong one is reported at its own index,
    // and Int2 refuses fractions.
    const std::vector<Data> items = data.Items();
    if (std::ssize(items) != Vector::length())
        data.Reject(fmt::format("a list of {} numbers", Vector::length()));
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i)
        FromData(items[i], vector[i]);
    return vector;
}

}  // namespace

struct Data::Document {
    std::string fileName;
    Json root;
};

Data Data::Load(std::string_view assetName) { return Parse(Assets::Read(assetName), assetName); }

Data Data::Parse(std::string_view text, std::string_view fileName)
{
    // The node address is taken after the document has reached its final place on the heap.
    // Nothing may move or change root later, since every Data holds raw pointers into it.
    const auto document = std::make_shared<Document>(Document{std::string(fileName), ParseJson(text, fileName)});
    return {document, &document->root};
}

Data Data::operator[](std::string_view member) const
{
    if (std::optional<Data> found = Find(member))
        return *std::move(found);
    Reject(fmt::format("a member \"{}\"", member));
}

std::optional<Data> Data::Find(std::string_view member) const
{
    // An absent member gives nullopt, but asking a list or a number for a member is an error even
    // when the member is optional. A member set to null counts as found.
    if (!IsObject())
        Reject("an object");
    const auto found = JsonOf(m_node).find(member);
    return found == JsonOf(m_node).end() ? std::nullopt : std::optional(Data(m_document, &*found));
}

std::vector<Data> Data::Items() const
{
    if (!IsList())
        Reject("a list");
    std::vector<Data> items;
    for (const Json& item : JsonOf(m_node))
        items.push_back({m_document, &item});
    return items;
}

std::vector<std::pair<std::string, Data>> Data::Members() const
{
    if (!IsObject())
        Reject("an object");
    std::vector<std::pair<std::string, Data>> members;
    for (const auto& [key, value] : JsonOf(m_node).items())
        members.emplace_back(key, Data(m_document, &value));
    return members;
}

bool Data::IsText() const { return JsonOf(m_node).is_string(); }
bool Data::IsNumber() const { return JsonOf(m_node).is_number(); }
bool Data::IsList() const { return JsonOf(m_node).is_array(); }
bool Data::IsObject() const { return JsonOf(m_node).is_object(); }

size_t Data::OneOf(std::span<const std::string_view> names) const
{
    // The kind is checked first, so that a number is also answered with the list of names and not
    // with "expected a text".
    const auto found = IsText() ? std::ranges::find(names, As<std::string>()) : names.end();
    if (found == names.end())
        Reject(fmt::format("one of {}", fmt::join(names, ", ")));
    return size_t(found - names.begin());
}

void Data::AllowOnly(std::span<const std::string_view> names) const
{
    // The stray member itself is rejected, so the message shows its place. A node that is no
    // object fails in Members.
    for (const auto& [name, member] : Members()) {
        if (std::ranges::find(names, name) == names.end())
            member.Reject(fmt::format("a member named one of {}", fmt::join(names, ", ")));
    }
}

Data Data::With(std::string_view path, std::string_view json) const
{
    // Only the subtree at this node is copied, and it becomes the root of the new document: later
    // messages give places relative to it. The original stays as it was.
    const auto copy = std::make_shared<Document>(Document{m_document->fileName, JsonOf(m_node)});
    // "ads.enableAds" becomes the JSON pointer "/ads/enableAds". Members missing on the way are
    // created, while a path that leads through a plain value such as a number throws and is
    // rejected below.
    std::string pointer = fmt::format("/{}", path);
    std::ranges::replace(pointer, '.', '/');
    try {
        copy->root[Json::json_pointer(pointer)] = ParseJson(json, path);
    } catch (const Json::exception&) {
        Reject(fmt::format("a place named {}", path));
    }
    return {copy, &copy->root};
}

void Data::Reject(std::string_view expected) const
{
    const std::string place = PathTo(m_document->root, m_node).value_or("");
    throw FatalError(fmt::format("{}: {}: expected {}", m_document->fileName, place.empty() ? "/" : place, expected));
}

void FromData(const Data& data, bool& value)
{
    if (!JsonOf(data.m_node).is_boolean())
        data.Reject("true or false");
    value = JsonOf(data.m_node).get<bool>();
}

void FromData(const Data& data, int& value)
{
    const Json& json = JsonOf(data.m_node);
    // get<int> wraps silently, so the value is compared with its double: 3000000000 would come
    // back as -1294967296 and is rejected. 3.0 is refused too, because it is stored as a
    // floating-point number.
    if (!json.is_number_integer() || json.get<double>() != json.get<int>())
        data.Reject("a whole number of 32 bits");
    value = json.get<int>();
}

void FromData(const Data& data, uint64_t& value)
{
    // The parser stores whole numbers without a minus sign as unsigned, so -1 and 2.5 both fail
    // here.
    if (!JsonOf(data.m_node).is_number_unsigned())
        data.Reject("a whole number, 0 or more");
    value = JsonOf(data.m_node).get<uint64_t>();
}

void FromData(const Data& data, float& value)
{
    if (!data.IsNumber())
        data.Reject("a number");
    value = JsonOf(data.m_node).get<float>();
}

void FromData(const Data& data, std::string& value)
{
    if (!data.IsText())
        data.Reject("a text");
    value = JsonOf(data.m_node).get<std::string>();
}

void FromData(const Data& data, Vec2& value) { value = ReadVector<Vec2>(data); }
void FromData(const Data& data, Vec3& value) { value = ReadVector<Vec3>(data); }
void FromData(const Data& data, Int2& value) { value = ReadVector<Int2>(data); }

void FromData(const Data& data, Color& value)
{
    const auto text = data.As<std::string>();
    const char* end = text.data() + text.size();
    uint32_t bits = 0;
    // The length test comes first, which makes text[0] and text[1] valid and keeps the digits
    // within 32 bits. Parsing must reach the end, so "#12345G" fails at the G.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' || std::from_chars(&text[1], end, bits, 16).ptr != end)
        data.Reject("a colour like \"#RRGGBB\"");
    // With nine characters the last two digits are alpha: "#FF000080" gives the colour FF0000 and
    // an alpha of 128 / 255, about 0.5.
    value = text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, float(bits & 0xFF) / 255);
}

}  // namespace Quillo
