/*
 * The constructor reads a claim from words; Complaint walks an answer to the claimed value with
 * FindAt and lets HoldsFor compare the two. Remembered names are written into the value's text
 * before it is parsed, which is why they work in sums and inside quotes. A claim that is merely
 * untrue comes back as a text, but one that makes no sense for the value found, such as the size
 * of a number, throws a CommandError.
 */
#include "driver/core/expectation.h"

#include <cctype>

namespace Quillo::Drive {
namespace {

constexpr std::string_view kRelations[] = {"==", "!=", "<", "<=", ">", ">=", "contains", "lacks", "absent"};

std::string Shown(const Json& value)
{
    constexpr size_t kLongest = 1500;
    const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    return text.size() <= kLongest ? text : text.substr(0, kLongest) + "...";
}

/// The order of an object's members does not count.
bool AreEqual(const Json& a, const Json& b) { return nlohmann::json(a) == nlohmann::json(b); }

/// An object matches a pattern that names only some of its members.
bool Matches(const Json& value, const Json& pattern)
{
    // Nested objects are patterns too, but lists must be equal in full: the value {"a": {"b": 1,
    // "c": 2}} matches the pattern {"a": {"b": 1}}, whereas [1, 2] does not match [1].
    if (!value.is_object() || !pattern.is_object())
        return AreEqual(value, pattern);
    for (const auto& [key, member] : pattern.items()) {
        if (!value.contains(key) || !Matches(value[key], member))
            return false;
    }
    return true;
}

// Throws for a pair that cannot be judged instead of returning false, since "lacks" would then
// hold for a number.
bool Contains(const Json& whole, const Json& part)
{
    if (whole.is_array())
        return std::any_of(whole.begin(), whole.end(), [&](const Json& item) { return Matches(item, part); });
    if (whole.is_string() && part.is_string())
        return whole.get<std::string>().find(part.get<std::string>()) != std::string::npos;
    if (whole.is_object() && part.is_object())
        return Matches(whole, part);
    throw CommandError("{} cannot contain {}", Shown(whole), Shown(part));
}

const Json* FindItem(const Json& list, const std::string& key, const std::string& wanted)
{
    for (const Json& item : list) {
        // The second comparison lets "id=3" find the number 3, whose JSON text is the same. Items
        // that are not objects contain no key and are passed over.
        if (item.contains(key) && (item[key] == wanted || item[key].dump() == wanted))
            return &item;
    }
    return nullptr;
}

const Json* FindStep(const Json& parent, const std::string& step)
{
    if (const size_t equals = step.find('='); parent.is_array() && equals != step.npos)
        return FindItem(parent, step.substr(0, equals), Arguments({step.substr(equals + 1)}).Word());
    const Json::json_pointer pointer('/' + step);
    return parent.contains(pointer) ? &parent[pointer] : nullptr;
}

/// A remembered name begins with a letter, so that a price in a text such as "$5" stays as it is.
bool IsNameCharacter(char c, bool first)
{
    const auto byte = static_cast<unsigned char>(c);
    return (first ? std::isalpha(byte) : std::isalnum(byte)) || c == '_';
}

/// Writes each "$name" as its remembered value: inside a quoted text as text, elsewhere as JSON.
std::string WithRemembered(const std::string& text, const std::map<std::string, Json>& remembered)
{
    std::string written;
    bool quoted = false;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '"' && (at == 0 || text[at - 1] != '\\'))
            quoted = !quoted;
        size_t end = at + 1;
        while (text[at] == '$' && end < text.size() && IsNameCharacter(text[end], end == at + 1))
            ++end;
        if (end == at + 1) {
            written += text[at];
            continue;
        }
        const auto found = remembered.find(text.substr(at + 1, end - at - 1));
        if (found == remembered.end())
            throw CommandError("nothing is remembered as {}", text.substr(at, end - at));
        const std::string value = found->second.dump();
        // Inside quotes the value's own quotes are cut off but its escapes stay, so the text still
        // parses. With cash at 100, $cash+50 becomes 100+50.
        written += quoted && found->second.is_string() ? value.substr(1, value.size() - 2) : value;
        at = end - 1;
    }
    return written;
}

/// "2+3": a sum of numbers, which stays whole while its terms are.
std::optional<Json> SumOf(const std::string& text)
{
    Json sum = 0;
    // The bound includes the end of the text, so that "2+" still has an empty last term, which is
    // no JSON and rejects the sum.
    for (size_t from = 0; from <= text.size();) {
        const size_t plus = std::min(text.find('+', from), text.size());
        const std::string term = text.substr(from, plus - from);
        if (!Json::accept(term))
            return std::nullopt;
        const Json number = Json::parse(term);
        if (!number.is_number())
            return std::nullopt;
        // "2+3+0.5" goes through 2, 5 and 5.5: once a fraction has joined, the sum stays a
        // floating-point number.
        if (sum.is_number_integer() && number.is_number_integer())
            sum = sum.get<int64_t>() + number.get<int64_t>();
        else
            sum = sum.get<double>() + number.get<double>();
        from = plus + 1;
    }
    return sum;
}

Json ReadValue(const std::string& text, const std::map<std::string, Json>& remembered)
{
    const std::string value = WithRemembered(text, remembered);
    // The whole text is tried first: "1e+5" is one number and a quoted "a+b" is a text, and
    // neither may be split at its plus.
    if (Json::accept(value))
        return Json::parse(value);
    if (const std::optional<Json> sum = SumOf(value))
        return *sum;
    throw CommandError("'{}' is not a JSON value", text);
}

}  // namespace

const Json* FindAt(const Json& root, std::string_view pointer)
{
    const Json* found = &root;
    while (found && !pointer.empty()) {
        // The slash at the front is skipped and the search starts after it, so "/list/name=Play/x"
        // gives the steps "list", "name=Play" and "x". An empty pointer is the root itself.
        const size_t end = std::min(pointer.find('/', 1), pointer.size());
        found = FindStep(*found, std::string(pointer.substr(1, end - 1)));
        pointer.remove_prefix(end);
    }
    return found;
}

// The pointer must be read before the word "size"; that holds because members are initialized in
// the order in which the class declares them.
Expectation::Expectation(Arguments& words, const std::map<std::string, Json>& remembered)
    : m_pointer(words.Word()), m_isOfSize(words.Take("size"))
{
    if (const auto* relation = std::ranges::find(kRelations, words.Peek()); relation != std::end(kRelations)) {
        m_relation = *relation;
        words.Word();
    }
    if (m_relation != "absent")
        m_value = ReadValue(words.Rest(), remembered);
}

std::optional<std::string> Expectation::Complaint(const Json& answer) const
{
    const Json* found = FindAt(answer, m_pointer);
    if (m_relation == "absent")
        return found ? std::optional(fmt::format("{} is there: {}", m_pointer, Shown(*found))) : std::nullopt;
    if (!found)
        return fmt::format("there is no {} in {}", m_pointer, Shown(answer));
    if (m_isOfSize && !found->is_structured())
        throw CommandError("{} has no size", Shown(*found));
    if (HoldsFor(m_isOfSize ? Json(found->size()) : *found))
        return std::nullopt;
    return fmt::format("expected {} {}{} {}, but it is {}", m_pointer, m_isOfSize ? "size " : "", m_relation,
                       Shown(m_value), Shown(*found));
}

bool Expectation::HoldsFor(const Json& found) const
{
    if (m_relation == "==" || m_relation == "!=")
        return AreEqual(found, m_value) == (m_relation == "==");
    if (m_relation == "contains" || m_relation == "lacks")
        return Contains(found, m_value) == (m_relation == "contains");
    if (!found.is_number() || !m_value.is_number())
        throw CommandError("{} and {} are not two numbers", Shown(found), Shown(m_value));
    // With equality settled here, the last line needs only the direction: for 3 against 5, "<" and
    // "<=" hold, while ">" and ">=" do not.
    if (found == m_value)
        return m_relation.ends_with('=');
    return (found < m_value) == m_relation.starts_with('<');
}

}  // namespace Quillo::Drive
