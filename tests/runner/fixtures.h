#pragma once

#include "pdffixture.h"
#include "script.h"

#include <map>

namespace scenario {

/// The small files that a script makes for itself.
class Fixtures
{
public:
    /// Takes `FILE CONTENT [OPTION VALUE]...`, and writes the file with that page after those it has been given.
    void addPage(Words& words);

private:
    std::map<std::string, test::PdfFixture> m_files;
};

} // namespace scenario
