/*
 * Turns the saved record into JSON text and back. Both directions walk the same member lists:
 * VisitMembers hands each member with its name to the call operator of Writer or Reader, which
 * picks an overload by the member's type, and nested records recurse through VisitMembers again.
 * Writer appends straight to one string, while Reader walks a tree that nlohmann has parsed.
 * Before that parse the raw text is checked for depth, and what is refused on the way in leaves as
 * a DamagedFile.
 */
#include "game/core/save/saved_json.h"

#include "game/core/save/saved_members.h"

#include <fmt/compile.h>
#include <nlohmann/json.hpp>

namespace Quillo {
namespace {

using Json = nlohmann::json;

class Writer {
public:
    // For a bool this plain overload beats the integral template, so flags come out as the words
    // that Reader insists on, not as 1 and 0.
    void Write(bool value) { text += value ? "true" : "false"; }
    void Write(std::integral auto value) { text += fmt::format_int(value).c_str(); }
    // By default dump throws on broken UTF-8; with replace, a bad byte becomes the replacement
    // character and the save still goes through.
    void Write(std::string& value) { text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace); }

    /// JSON has no word for what is not finite, and one such word would cost the whole save.
    void Write(float value)
    {
        fmt::format_to(std::back_inserter(text), FMT_COMPILE("{}"), std::isfinite(value) ? value : 0);
    }

    template <class T>
    void Write(std::shared_ptr<T>& shared)
    {
        // A null pointer is written as a default T, so it reads back as an object and not as null.
        // It needs a name because Write takes its argument by reference.
        T absent;
        Write(shared ? *shared : absent);
    }

    template <class T>
    void Write(std::vector<T>& list)
    {
        text += '[';
        for (auto&& item : list) {
            Separate();
            if constexpr (std::same_as<T, bool>)
                Write(bool(item));
            else
                Write(item);
        }
        text += ']';
    }

    // Enums are stored by number, so renumbering their constants would change what existing files
    // mean.
    template <class T>
        requires std::is_enum_v<T>
    void Write(T value)
    {
        Write(int(value));
    }

    template <class Record>
        requires std::is_class_v<Record>
    void Write(Record& record)
    {
        if constexpr (requires { record.OnBeforeSerialize(); })
            record.OnBeforeSerialize();
        text += '{';
        VisitMembers(record, *this);
        text += '}';
    }

    void operator()(const char* name, auto& member)
    {
        Separate();
        text.append("\"").append(name).append("\":");
        Write(member);
    }

    std::string text;

private:
    // The last character tells whether a comma is due: after { there is none, after {"x":1 there
    // is one. A text that ends in a bracket cannot mislead it, since its closing quote comes last.
    // Some bracket must already be open.
    void Separate()
    {
        if (text.back() != '[' && text.back() != '{')
            text += ',';
    }
};

class Reader {
public:
    Reader(const Json& json, const char* name) : m_json(json), m_name(name) {}

    void Read(bool& value) const { value = Expect(m_json.is_boolean(), "true or false").get<bool>(); }
    void Read(std::string& value) const { value = Expect(m_json.is_string(), "a text").get<std::string>(); }

    void Read(float& value) const
    {
        value = Expect(m_json.is_number(), "a number").get<float>();
        Expect(std::isfinite(value), "a number in range");
    }

    template <std::integral T>
    void Read(T& value) const
    {
        Expect(m_json.is_number_integer(), "a whole number");
        // The library keeps negative numbers apart from unsigned ones, so each is tested in its
        // own type: -1 is refused for a uint32_t, and 4294967295 fits that but not an int.
        const bool fits = m_json.is_number_unsigned() ? std::in_range<T>(m_json.get<uint64_t>())
                                                      : std::in_range<T>(m_json.get<int64_t>());
        value = Expect(fits, "a number in range").template get<T>();
    }

    template <class T>
        requires std::is_enum_v<T>
    void Read(T& value) const
    {
        value = T(As<int>());
    }

    template <class T>
    void Read(std::shared_ptr<T>& shared) const
    {
        shared = std::make_shared<T>(As<T>());
    }

    template <class T>
    void Read(std::vector<T>& list) const
    {
        // A null item is refused here, unlike a null member, which is skipped. Errors in an item
        // carry the list's name.
        for (const Json& item : Expect(m_json.is_array(), "a list"))
            list.push_back(Reader(item, m_name).As<T>());
    }

    template <class Record>
        requires std::is_class_v<Record>
    void Read(Record& record) const
    {
        Expect(m_json.is_object(), "an object");
        VisitMembers(record, *this);
        if constexpr (requires { record.OnAfterDeserialize(); })
            record.OnAfterDeserialize();
    }

    template <class T>
    T As() const
    {
        T value{};
        Read(value);
        return value;
    }

    void operator()(const char* name, auto& member) const
    {
        if (const auto found = m_json.find(name); found != m_json.end() && !found->is_null())
            Reader(*found, name).Read(member);
    }

private:
    const Json& Expect(bool holds, const char* what) const
    {
        if (!holds)
            throw DamagedFile(fmt::format("\"{}\" is not {}", m_name, what));
        return m_json;
    }

    const Json& m_json;
    const char* m_name;
};

/// Far deeper than the record ever nests.
constexpr int kMaxDepth = 32;

// Counts open brackets outside texts; the 33rd level throws. The character after a backslash is
// skipped, so an escaped quote does not end a text. Brackets that do not match are left to the
// parser.
void CheckDepth(std::string_view json)
{
    int depth = 0;
    bool isInText = false;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '\\')
            ++i;
        else if (c == '"')
            isInText = !isInText;
        else if (!isInText)
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        if (depth > kMaxDepth)
            throw DamagedFile("the record is nested too deeply");
    }
}

}  // namespace

std::string ToJson(SavedDatas& record)
{
    Writer writer;
    writer.Write(record);
    // A member of a local is not moved out by a plain return, so without the move the whole text
    // would be copied.
    return std::move(writer.text);
}

SavedDatas SavedDatasFromJson(std::string_view json)
{
    CheckDepth(json);
    try {
        return Reader(Json::parse(json), "the record").As<SavedDatas>();
    } catch (const Json::exception& error) {
        throw DamagedFile(error.what());
    }
}

}  // namespace Quillo
