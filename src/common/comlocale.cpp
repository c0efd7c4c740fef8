#include "comlocale.h"

#include "comenvironment.h"
#include "sdk.h"

#include <wx/log.h>
#include <wx/translation.h>

#include <algorithm>

namespace {

constexpr const char* CATALOG_DOMAIN = "message";

/// The first is the language of the source texts.
constexpr DisplayLanguage LANGUAGES[] = {
    {"ENU", wxLANGUAGE_ENGLISH, "en"}, {"JPN", wxLANGUAGE_JAPANESE, "ja"}, {"FRA", wxLANGUAGE_FRENCH, "fr"},
    {"NAF", wxLANGUAGE_FRENCH, "fr"},  {"DEU", wxLANGUAGE_GERMAN, "de"},   {"ESP", wxLANGUAGE_SPANISH, "es"},
    {"ITA", wxLANGUAGE_ITALIAN, "it"}, {"NLD", wxLANGUAGE_DUTCH, "nl"},    {"CHS", wxLANGUAGE_CHINESE_SIMPLIFIED, "zh"},
};

const DisplayLanguage& findLanguage(std::string_view hostCode)
{
    const auto found = std::ranges::find(LANGUAGES, hostCode, &DisplayLanguage::hostCode);
    return found != std::end(LANGUAGES) ? *found : LANGUAGES[0];
}

} // namespace

COMLocale& COMLocale::getInstance()
{
    static COMLocale instance(AVAppGetLanguage());
    return instance;
}

COMLocale::COMLocale(std::string_view hostCode) : m_language(findLanguage(hostCode))
{
    initialize();
}

void COMLocale::initialize()
{
    // The toolkit would report a damaged catalogue in a message box.
    const wxLogNull quiet;

    // Not a wxLocale, which would change the locale under the host and complain when the system lacks it.
    wxTranslations::Set(new wxTranslations);
    wxTranslations::Get()->SetLanguage(m_language.toolkitLanguage);
    wxTranslations::Get()->AddStdCatalog();
    addCatalog();
}

void COMLocale::addCatalog()
{
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(wxString::FromUTF8(environment().getLocalePath()));
    wxTranslations::Get()->AddCatalog(CATALOG_DOMAIN);
}
