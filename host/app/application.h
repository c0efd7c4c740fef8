#pragma once

#include "controls.h"
#include "document.h"
#include "frontend.h"

#include <map>

struct AVWindowRec
{
    NativeWindow native = nullptr;
};

namespace host {

/// The polls of one drag: each call gives the pointer's next position, or nothing once the button is up.
using PointerSource = std::function<std::optional<AVDevPoint>()>;

enum class UnsavedChanges
{
    Save,
    Discard,
    KeepOpen,
};

/// The text to show for the exception that is being handled.
std::string currentErrorText();

/// The viewer without its window: documents, tools, input and what plug-ins have added. There is one at a time,
/// and the viewer's function tables act on it.
class Application
{
public:
    using UnsavedChangesQuestion = std::function<UnsavedChanges(const Document&)>;

    explicit Application(Frontend& frontend);
    Application(const Application&) = delete;
    ~Application();

    static Application& current();

    Frontend& frontend() const { return m_frontend; }
    const std::string& language() const { return m_language; }

    /// In the order in which they were opened.
    const std::vector<std::unique_ptr<Document>>& documents() const { return m_documents; }
    /// Null when none is open.
    Document* activeDocument() const { return m_active; }
    /// Both raise for a handle that is not that of an open document.
    Document& documentOf(AVDoc handle) const;
    Document& documentOf(AVPageView handle) const;
    void setViewport(Size viewport);

    // The user's commands. Each raises HostError when it fails, when it needs a document and there is none, and
    // when the application is busy.

    /// A plug-in is at work (in a mouse loop, say) or has a modal window up.
    bool isBusy() const { return m_runningCalls > 0 || m_modalDepth > 0; }

    Document& open(const std::filesystem::path& file);
    void activate(Document& document);
    /// Has the tools finish their work and take their marks off the pages first; nothing is saved if they cannot.
    void save(const std::filesystem::path& file);
    /// Has the tools finish their work, and only then asks about unsaved changes; without a question they are
    /// discarded. False when the document stays open.
    bool close(const UnsavedChangesQuestion& ask = {});
    bool closeAll(const UnsavedChangesQuestion& ask = {});
    void goToPage(int pageNumber);
    void zoomTo(double zoom, std::optional<AVDevPoint> fixed = {});
    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();
    void chooseTool(AVTool tool);
    /// Runs a button or a menu item, if it is enabled.
    void execute(const Command& command);

    // The user's input on the active view, in device space with MODIFIER_* bits. It goes to the active tool, or
    // nowhere while the application is busy.

    bool acceptsInput() const { return m_active && !isBusy(); }
    void movePointer(AVDevPoint position, std::uint32_t modifiers);
    /// Returns when the tool's mouse loop has ended.
    void click(AVDevPoint position, std::uint32_t modifiers, PointerSource polls);
    /// Whether the tool took the key.
    bool pressKey(int key, std::uint32_t modifiers);

    // What the function tables are built on.

    /// False once the button is up, and outside a click.
    bool pollPointer();
    AVDevPoint pointer() const { return m_pointer; }
    std::uint32_t modifiers() const { return m_modifiers; }

    void registerTool(AVTool tool);
    const std::vector<AVTool>& tools() const { return m_tools; }
    AVTool activeTool() const;
    void setActiveTool(Document& document, AVTool tool, bool persistent);

    void subscribe(AVNotification notification, AVNotificationProc proc);
    void beginModal();
    void endModal();

    Controls& controls() { return m_controls; }
    References<Cursor>& cursors() { return m_cursors; }
    References<AVWindowRec>& windows() { return m_windows; }

    /// Removes the tools, buttons, menus and subscriptions of a plug-in that failed to start.
    void forgetExtensions();

private:
    static constexpr Size VIEWPORT_WITHOUT_WINDOW{1000, 800};

    /// The door to plug-in code. The application is busy meanwhile, and a failure is shown and gives false.
    bool callOut(const std::function<void()>& call);
    bool notify(AVNotification notification, AVDoc document, std::uint32_t flags = 0);

    void requireIdle() const;
    Document& commandTarget() const;

    void onViewChanged(Document& document, std::uint32_t flags);
    void deactivate();
    void announceActive();
    bool finishToolWork(Document& document);
    void removeActiveDocument();

    Frontend& m_frontend;
    std::string m_language;
    std::vector<std::unique_ptr<Document>> m_documents;
    Document* m_active = nullptr;
    Size m_viewport = VIEWPORT_WITHOUT_WINDOW;

    std::vector<AVTool> m_tools;
    std::multimap<AVNotification, AVNotificationProc> m_subscriptions;
    Controls m_controls;
    References<Cursor> m_cursors;
    References<AVWindowRec> m_windows;

    int m_runningCalls = 0;
    int m_modalDepth = 0;
    AVDevPoint m_pointer;
    std::uint32_t m_modifiers = 0;
    PointerSource m_polls;
};

} // namespace host
