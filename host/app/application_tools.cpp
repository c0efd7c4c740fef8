// The active tool, and the input that goes to it.

#include "application.h"
#include "handtool.h"

#include <utility>

namespace host {

void Application::registerTool(AVTool tool)
{
    // A record larger than AVToolRec is accepted, a smaller one is not, as reading its later
    // fields would run past its end.
    if (!tool || tool->size < sizeof(AVToolRec))
        throw HostError("The tool record is not valid.");
    if (std::ranges::find(m_tools, tool) == m_tools.end())
        m_tools.push_back(tool);
}

AVTool Application::activeTool() const
{
    return m_active ? m_active->activeTool : handTool();
}

void Application::chooseTool(AVTool tool)
{
    setActiveTool(commandTarget(), tool, true);
}

// Does not ask for an idle application, unlike chooseTool, so a tool can switch to another from
// within its own procedures.
void Application::setActiveTool(Document& document, AVTool tool, bool persistent)
{
    if (std::ranges::find(m_tools, tool) == m_tools.end())
        throw HostError("The tool is not registered.");
    // Exchanged before the old tool is told, so that its deactivate procedure can choose a
    // successor. If A gives way to B and A then picks C, the nested call activates C, and the
    // check further down skips B.
    const AVTool previous = std::exchange(document.activeTool, tool);
    if (previous == tool)
        return;

    if (previous->deactivate)
        callOut([&] { previous->deactivate(previous); });
    // Comes after deactivate, so that marks drawn there are erased too.
    document.view.eraseFeedback();
    m_frontend.showCursor({});
    // The tool that was put down may have chosen another successor.
    if (tool->activate && document.activeTool == tool)
        callOut([&] { tool->activate(tool, persistent); });
}

void Application::movePointer(AVDevPoint position, std::uint32_t modifiers)
{
    if (!acceptsInput())
        return;
    m_pointer = position;
    m_modifiers = modifiers;
    // The tool is captured by value: the procedure may switch tools, and the call has to finish
    // with the one it began with.
    callOut([&, tool = activeTool()] {
        if (!tool->adjustCursor || !tool->adjustCursor(tool, &m_active->view, position.x, position.y))
            m_frontend.showCursor({});
    });
}

void Application::click(AVDevPoint position, std::uint32_t modifiers, PointerSource polls)
{
    if (!acceptsInput() || !activeTool()->click)
        return;
    m_pointer = position;
    m_modifiers = modifiers;
    // Has to be in place before the call, since the tool's mouse loop reads it through
    // pollPointer. It is emptied afterwards, so later polls report the button as up.
    m_polls = std::move(polls);
    callOut([&, tool = activeTool()] { tool->click(tool, &m_active->view, position.x, position.y); });
    m_polls = nullptr;
}

bool Application::pressKey(int key, std::uint32_t modifiers)
{
    if (!acceptsInput() || !activeTool()->keyDown)
        return false;
    m_modifiers = modifiers;
    // Stays true if keyDown throws, so a key whose handling failed counts as taken.
    bool handled = true;
    callOut([&, tool = activeTool()] { handled = tool->keyDown(tool, key, modifiers); });
    return handled;
}

bool Application::pollPointer()
{
    const std::optional<AVDevPoint> position = m_polls ? m_polls() : std::nullopt;
    // Keeps the last position once the button is up: after polls of (5, 5), (8, 9) and nothing,
    // the pointer is still at (8, 9).
    m_pointer = position.value_or(m_pointer);
    return position.has_value();
}

} // namespace host
