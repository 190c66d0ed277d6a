/*
 * Looks languages up in a fixed table that pairs each English name with its code and decimal
 * separator.
 */
#include "engine/platform/services/language.h"

namespace Quillo {
namespace {

// The views point at string literals, so a copied entry stays valid for the whole run. Find takes
// the first match, so names and codes must stay unique.
constexpr Language kLanguages[] = {
    {"Afrikaans", "af", ','},  {"Arabic", "ar", '.'},     {"Basque", "eu", ','},     {"Belarusian", "be", ','},
    {"Bulgarian", "bg", ','},  {"Catalan", "ca", ','},    {"Chinese", "zh", '.'},    {"Croatian", "hr", ','},
    {"Czech", "cs", ','},      {"Danish", "da", ','},     {"Dutch", "nl", ','},      {"English", "en", '.'},
    {"Estonian", "et", ','},   {"Finnish", "fi", ','},    {"French", "fr", ','},     {"German", "de", ','},
    {"Greek", "el", ','},      {"Hebrew", "he", '.'},     {"Hindi", "hi", '.'},      {"Hungarian", "hu", ','},
    {"Icelandic", "is", ','},  {"Indonesian", "id", ','}, {"Italian", "it", ','},    {"Japanese", "ja", '.'},
    {"Korean", "ko", '.'},     {"Latvian", "lv", ','},    {"Lithuanian", "lt", ','}, {"Norwegian", "nb", ','},
    {"Polish", "pl", ','},     {"Portuguese", "pt", ','}, {"Romanian", "ro", ','},   {"Russian", "ru", ','},
    {"Serbian", "sr", ','},    {"Slovak", "sk", ','},     {"Slovenian", "sl", ','},  {"Spanish", "es", ','},
    {"Swedish", "sv", ','},    {"Thai", "th", '.'},       {"Turkish", "tr", ','},    {"Ukrainian", "uk", ','},
    {"Vietnamese", "vi", ','},
};

}  // namespace

// Compares whole strings and minds upper and lower case: "French" and "fr" are found, "FR" and
// "fr-CA" are not. The caller decides what to use when nothing is returned.
std::optional<Language> Language::Find(std::string_view nameOrCode)
{
    for (const Language& language : kLanguages) {
        if (language.name == nameOrCode || language.code == nameOrCode)
            return language;
    }
    return std::nullopt;
}

}  // namespace Quillo
