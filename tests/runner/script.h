#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace scenario {

/// Scripts give zooms and shares in percent.
inline constexpr double PERCENT = 100;

/// Ends the run with exit status 1.
class Failure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The script itself is at fault, not the program that it drives.
class ScriptError : public Failure
{
public:
    using Failure::Failure;
};

void require(bool condition, const std::string& reason);

std::string inQuotes(const std::string& text);

/// One command, without its comment and the blanks around it.
struct Line
{
    int number = 0;
    std::string text;
};

/// Gives the next command, or nothing at the end.
using LineSource = std::function<std::optional<Line>()>;

LineSource linesOf(const std::string& script);

/// The words of a command, taken from the front. Taking what is not there raises ScriptError.
class Words
{
public:
    explicit Words(const std::string& text);

    bool empty() const { return m_words.empty(); }
    bool startsWithNumber() const;

    std::string take();
    double takeNumber();
    int takeInteger();
    template <typename Point>
    Point takePoint()
    {
        return {takeNumber(), takeNumber()};
    }
    /// "on" or "off".
    bool takeSwitch();
    /// Takes the next word only if it is this one.
    bool takeIf(std::string_view word);
    std::vector<std::string> takeAll();
    /// All that is left, which is at least one word, joined by blanks.
    std::string takeText();

    void requireEnd() const;

private:
    std::deque<std::string> m_words;
};

/// The number that the whole text spells, whatever the locale.
std::optional<double> parseNumber(std::string_view text);

} // namespace scenario
