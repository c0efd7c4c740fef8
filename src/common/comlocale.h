#pragma once

#include <wx/language.h>

#include <string_view>

/// A language that the plug-in speaks.
struct DisplayLanguage
{
    /// The host's three-letter code.
    std::string_view hostCode;
    wxLanguage toolkitLanguage;
    /// The subfolder of the help folder.
    std::string_view helpFolder;
};

/// The display language. It selects the translations only: the process locale stays the host's, and need not be
/// installed for the language. Build it after the toolkit and the settings store have been initialised.
class COMLocale
{
public:
    /// Built on the first call, for the host's language.
    static COMLocale& getInstance();

    /// Makes the toolkit translate into the language with that host code. Texts stay English for a code that is not
    /// known, or when there is no catalogue.
    explicit COMLocale(std::string_view hostCode);

    const DisplayLanguage& getLanguage() const { return m_language; }

private:
    void initialize();
    static void addCatalog();

    const DisplayLanguage& m_language;
};
