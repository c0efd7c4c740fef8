#include "scratchfolder.h"

#include "comcolor.h"
#include "comenvironment.h"
#include "comlocale.h"
#include "command.h"

#include <wx/init.h>
#include <wx/log.h>

#include <clocale>

namespace {

class Locale : public ScratchFolderTest
{
protected:
    std::string catalogFile(const std::string& language) const
    {
        return folder + '/' + language + "/LC_MESSAGES/message.mo";
    }

    /// A catalogue that translates "Green" into the name of its folder.
    void writeCatalog(const std::string& language) const
    {
        const std::string source = catalogFile(language) + ".po";
        test::writeFile(source, "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                                "msgid \"Green\"\nmsgstr \"" +
                                    language + "\"\n");
        test::outputOf({"msgfmt", "-o", catalogFile(language), source});
    }
};

} // namespace

TEST_F(Locale, TranslatesSilentlyWithoutTheSystemsLocales)
{
    const wxInitializer toolkit;
    wxConvFileName = &wxConvUTF8; // As the toolkit's GUI half sets it.
    wxLogBuffer* const complaints = new wxLogBuffer;
    delete wxLog::SetActiveTarget(complaints);
    const std::string processLocale = std::setlocale(LC_ALL, nullptr);

    for (const char* language : {"ja", "fr", "de", "zh_CN"})
        writeCatalog(language);
    test::writeFile(catalogFile("it"), "damaged");
    environment().setLocalePath(folder);

    const struct
    {
        const char *hostCode, *green, *helpFolder;
    } cases[] = {
        {"JPN", "ja", "ja"},    {"NAF", "fr", "fr"},    {"DEU", "de", "de"},    {"CHS", "zh_CN", "zh"},
        {"ITA", "Green", "it"}, {"NLD", "Green", "nl"}, {"KOR", "Green", "en"},
    };
    for (const auto& [hostCode, green, helpFolder] : cases) {
        EXPECT_EQ(COMLocale(hostCode).getLanguage().helpFolder, helpFolder);
        EXPECT_EQ(COMColor(PALETTE_GREEN).getName().ToStdString(), green) << hostCode;
    }
    EXPECT_EQ(complaints->GetBuffer().ToStdString(), "");
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), processLocale);
}
