/*
 * Chooses a language code from the locale variables of the environment. Locales are tried in the
 * user's order, and the table is searched from its top for each, so the user's order counts before
 * the table's.
 */
#include "language.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace host {
namespace {

/// A locale with a territory stands before its language alone.
constexpr struct
{
    std::string_view locale;
    const char* code;
} LANGUAGES[] = {
    {"en", "ENU"}, {"C", "ENU"},  {"POSIX", "ENU"}, {"ja", "JPN"},    {"fr_CA", "NAF"}, {"fr", "FRA"}, {"de", "DEU"},
    {"es", "ESP"}, {"it", "ITA"}, {"nl", "NLD"},    {"zh_TW", "CHT"}, {"zh_HK", "CHT"}, {"zh", "CHS"},
};

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The list in LANGUAGE, then the locale of messages.
std::vector<std::string> preferredLocales()
{
    std::vector<std::string> locales;
    std::istringstream list(variable("LANGUAGE"));
    // An empty item, as in "de::fr", is kept but does no harm, since no table entry matches it.
    for (std::string locale; std::getline(list, locale, ':');)
        locales.push_back(locale);
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const std::string locale = variable(name); !locale.empty()) {
            locales.push_back(locale);
            break;
        }
    return locales;
}

// The general name must end where the locale does, or just before a separator: "fr" covers "fr_BE"
// and "fr.UTF-8", but not "fry".
bool isVariantOf(std::string_view locale, std::string_view general)
{
    return locale.starts_with(general) &&
           (locale.size() == general.size() || locale.find_first_of("_.@", general.size()) == general.size());
}

} // namespace

std::string userLanguage()
{
    for (const std::string& locale : preferredLocales())
        for (const auto& language : LANGUAGES)
            if (isVariantOf(locale, language.locale))
                return language.code;
    return "ENU";
}

} // namespace host
