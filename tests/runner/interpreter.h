#pragma once

#include "fixtures.h"
#include "hostwindow.h"
#include "inspection.h"
#include "messageboxes.h"

#include <fstream>
#include <map>

namespace scenario {

/// Gives each command of the language (docs/scenarios.md) its meaning.
class Interpreter
{
public:
    Interpreter(HostWindow& host, MessageBoxes& messages) : m_host(host), m_messages(messages) {}

    /// Raises when the command fails. One that opens a modal dialog returns when that has closed.
    void execute(Words words);

    /// What is checked after a command, outside its measured time: a file that it saved holds no new work mark.
    void checkOutcome();

    /// Leaves the tool, after which no document may have anything acquired or open.
    void finish();

private:
    using Handlers = std::map<std::string, std::function<void(Words&)>>;

    static void dispatch(const Handlers& handlers, Words& words);

    Handlers documentCommands();
    Handlers pageViewCommands();
    Handlers windowCommands();
    Handlers scriptCommands();
    Handlers hostExpectations();
    Handlers windowExpectations();
    Handlers fileExpectations();

    void save(const std::string& file);
    void activateDocument(int number);
    void chooseMenuItem(const Label& label);
    void pressKey(const std::string& name);
    void wait(int milliseconds);

    void expectTagged(std::string_view tag, int count);
    void expectMessage(const std::string& text);
    void expectEnabled(Words& words, bool enabled);
    void expectRefused(Words& words);
    void expectReleased();
    Inspection& inspection();

    HostWindow& m_host;
    MessageBoxes& m_messages;
    Fixtures m_fixtures;
    std::optional<Inspection> m_inspection;
    /// The file that the document just saved had come from, until the saved one has been checked. It is held open
    /// because the save may have replaced it.
    std::optional<std::ifstream> m_savedFrom;

    Handlers m_commands = merged({documentCommands(), pageViewCommands(), windowCommands(), scriptCommands()});
    Handlers m_expectations = merged({hostExpectations(), windowExpectations(), fileExpectations()});

    static Handlers merged(std::initializer_list<Handlers> groups);
};

} // namespace scenario
