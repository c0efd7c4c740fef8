/*
 * Turns a script into numbered commands and a command into words. linesOf() gives one command per
 * call, without comments and blank lines; Words splits its text, and the take methods then consume
 * the words from the front. Text that does not fit raises ScriptError, and requireEnd() finds
 * words left over.
 */
#include "script.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <sstream>

namespace scenario {
namespace {

constexpr std::string_view BLANKS = " \t\r";

std::string commandIn(std::string line)
{
    bool isQuoted = false;
    for (std::size_t index = 0; index < line.size(); ++index) {
        isQuoted ^= line[index] == '"';
        // A # inside quotes is part of the text. Cutting the line also ends the loop: press "A #1"
        // # go becomes press "A #1", once the end is trimmed.
        if (line[index] == '#' && !isQuoted)
            line.resize(index);
    }
    // On a blank line npos + 1 is 0, so the whole line goes.
    line.erase(line.find_last_not_of(BLANKS) + 1);
    return line.erase(0, line.find_first_not_of(BLANKS));
}

} // namespace

void require(bool condition, const std::string& reason)
{
    if (!condition)
        throw Failure(reason);
}

std::string inQuotes(const std::string& text)
{
    return '"' + text + '"';
}

LineSource linesOf(const std::string& script)
{
    // The shared pointer makes the closure copyable, which a stream is not. Copies would share the
    // reading position but count lines on their own.
    return [stream = std::make_shared<std::istringstream>(script), number = 0]() mutable -> std::optional<Line> {
        for (std::string line; std::getline(*stream, line);) {
            // Skipped lines count too, so that the number is that of the script's own line.
            ++number;
            if (std::string command = commandIn(line); !command.empty())
                return Line{number, std::move(command)};
        }
        return std::nullopt;
    };
}

std::optional<double> parseNumber(std::string_view text)
{
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text has to be used up, which refuses 12px; inf is parsed but is not finite.
    return error == std::errc{} && end == text.end() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

Words::Words(const std::string& text)
{
    bool isQuoted = false;
    bool isInWord = false;
    for (const char character : text) {
        const bool separates = !isQuoted && BLANKS.find(character) != BLANKS.npos;
        // A quote opens a word as well, so "" gives an empty word, and "a b"c gives the one word a
        // bc.
        if (!separates && !isInWord)
            m_words.emplace_back();
        isInWord = !separates;
        if (character == '"')
            isQuoted = !isQuoted;
        else if (isInWord)
            m_words.back() += character;
    }
    if (isQuoted)
        throw ScriptError("a quote is not closed");
}

bool Words::startsWithNumber() const
{
    return !empty() && parseNumber(m_words.front());
}

std::string Words::take()
{
    if (empty())
        throw ScriptError("the command is incomplete");
    std::string word = std::move(m_words.front());
    m_words.pop_front();
    return word;
}

double Words::takeNumber()
{
    const std::string word = take();
    const std::optional<double> number = parseNumber(word);
    if (!number)
        throw ScriptError(inQuotes(word) + " is not a number");
    return *number;
}

int Words::takeInteger()
{
    const double number = takeNumber();
    // Checked before the cast, which is undefined out of range; 3.0 passes and 3.5 does not.
    if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max())
        throw ScriptError("a whole number is needed");
    return static_cast<int>(number);
}

bool Words::takeSwitch()
{
    const std::string word = take();
    if (word != "on" && word != "off")
        throw ScriptError(inQuotes(word) + " is neither on nor off");
    return word == "on";
}

bool Words::takeIf(std::string_view word)
{
    if (empty() || m_words.front() != word)
        return false;
    m_words.pop_front();
    return true;
}

std::vector<std::string> Words::takeAll()
{
    std::vector<std::string> words(m_words.begin(), m_words.end());
    m_words.clear();
    return words;
}

std::string Words::takeText()
{
    std::string text = take();
    // Runs of blanks outside quotes come back as one blank.
    for (const std::string& word : takeAll())
        text += ' ' + word;
    return text;
}

void Words::requireEnd() const
{
    if (!empty())
        throw ScriptError(inQuotes(m_words.front()) + " is not understood here");
}

} // namespace scenario
