#pragma once

#include "plates.h"
#include "script.h"

namespace scenario {

/// One page of a saved file, and the expectations on it.
class Inspection
{
public:
    /// Pages are counted from 1.
    Inspection(const test::Path& file, int page) : m_file(std::filesystem::absolute(file)), m_page(page) {}

    const test::Path& file() const { return m_file; }

    // Each takes the words that follow its name.
    void expectInk(Words& words);
    void expectInks(Words& words);
    void expectOverlap(Words& words);
    void expectProcess(Words& words);
    void expectDrawing(Words& words);
    void expectContent(Words& words);
    void expectStreams(Words& words);
    void expectSound(Words& words);

private:
    const test::Plates& plates();

    test::Path m_file;
    int m_page;
    std::optional<test::Plates> m_plates;
};

/// The entries in quotes, for a failure's reason.
std::string listed(const std::vector<std::string>& entries);

} // namespace scenario
