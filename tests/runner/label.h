#pragma once

#include <string>
#include <vector>

namespace scenario {

/// Through the plug-in's catalogue, into the language that it shows.
std::string translated(const std::string& english);

/// A label as a script names it: in English, and with or without its trailing blank, colon or dots.
class Label
{
public:
    Label(const std::string& english);

    bool matches(const std::string& shown) const;

    /// In quotes, for a failure's reason.
    std::string quoted() const;

private:
    std::string m_english;
    std::vector<std::string> m_stems;
};

} // namespace scenario
