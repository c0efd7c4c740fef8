// Opening, switching, saving and closing documents, and the commands on the active one.

#include "application.h"
#include "handtool.h"

#include <utility>

namespace host {
namespace {

// Compares addresses without reading through the handle, so the handle of a closed document leads
// to the exception and not to freed memory.
template <typename Predicate>
Document& findDocument(const std::vector<std::unique_ptr<Document>>& documents, Predicate matches)
{
    for (const auto& document : documents)
        if (matches(*document))
            return *document;
    throw HostError("The document is not open.");
}

} // namespace

Document& Application::documentOf(AVDoc handle) const
{
    return findDocument(m_documents, [=](const Document& document) { return &document == handle; });
}

Document& Application::documentOf(AVPageView handle) const
{
    return findDocument(m_documents, [=](const Document& document) { return &document.view == handle; });
}

void Application::setViewport(Size viewport)
{
    // The exchange stores the new size even when no document is open; open() hands it to the
    // documents that come later.
    if (std::exchange(m_viewport, viewport) == viewport)
        return;
    for (const auto& document : m_documents)
        document->view.setViewport(viewport);
}

Document& Application::open(const std::filesystem::path& file)
{
    requireIdle();
    // Built before anything else changes: if the file cannot be opened, the exception leaves the
    // active document and the list as they were, and no plug-in is notified.
    auto document =
        std::make_unique<Document>(file, handTool(), m_viewport, std::bind_front(&Application::onViewChanged, this));
    deactivate();
    // Set before the notifications, so a subscriber to DocumentOpened already finds the new
    // document active. The order is deactivated (old), opened (new), activated (new).
    m_active = m_documents.emplace_back(std::move(document)).get();
    notify(AVNotification::DocumentOpened, m_active);
    announceActive();
    return *m_active;
}

void Application::activate(Document& document)
{
    requireIdle();
    if (&document == m_active)
        return;
    deactivate();
    m_active = &document;
    announceActive();
}

void Application::save(const std::filesystem::path& file)
{
    Document& document = commandTarget();
    if (!finishToolWork(document))
        throw HostError("The document was not saved, because a tool could not finish its work on it.");
    document.pdf.save(file);
    // Changed only once the save has succeeded. The absolute path keeps a later save from close()
    // on the same file, even if the working directory has changed by then.
    document.file = std::filesystem::absolute(file);
    m_frontend.stateChanged();
}

bool Application::close(const UnsavedChangesQuestion& ask)
{
    Document& document = commandTarget();
    // The result is not needed here: if the answer is Save, save() repeats this step and throws
    // when the tools still cannot finish.
    finishToolWork(document);

    // The question is put only if there is one and the document is modified; otherwise the answer
    // is Discard.
    const UnsavedChanges answer = ask && document.pdf.isModified() ? ask(document) : UnsavedChanges::Discard;
    if (answer == UnsavedChanges::KeepOpen)
        return false;
    // A save that throws leaves the function before anything is taken down, so the document stays
    // open and active.
    if (answer == UnsavedChanges::Save)
        save(document.file);

    deactivate();
    // The tool is put down while the document is still listed and active, so its deactivate
    // procedure can still use the handles. An undo list that fails to clear is reported by
    // callOut, and closing goes on.
    setActiveTool(document, handTool(), true);
    callOut([&] { document.undoList.clear(); });
    removeActiveDocument();
    return true;
}

bool Application::closeAll(const UnsavedChangesQuestion& ask)
{
    requireIdle();
    // Each close makes a neighbour active or, after the last one, sets m_active to null, which
    // ends the loop. Documents closed before a refusal stay closed.
    while (m_active)
        if (!close(ask))
            return false;
    return true;
}

void Application::goToPage(int pageNumber)
{
    commandTarget().view.goTo(pageNumber);
}

void Application::zoomTo(double zoom, std::optional<AVDevPoint> fixed)
{
    commandTarget().view.zoomTo(zoom, fixed);
}

bool Application::canUndo() const
{
    // acceptsInput also rules out a null m_active, so it has to be tested first.
    return acceptsInput() && m_active->undoList.canUndo();
}

bool Application::canRedo() const
{
    return acceptsInput() && m_active->undoList.canRedo();
}

void Application::undo()
{
    if (!canUndo())
        throw HostError("There is nothing that can be undone now.");
    callOut([this] { m_active->undoList.undo(); });
}

void Application::redo()
{
    if (!canRedo())
        throw HostError("There is nothing that can be redone now.");
    callOut([this] { m_active->undoList.redo(); });
}

void Application::onViewChanged(Document& document, std::uint32_t flags)
{
    // With no flags set, only the frontend hears of the change, not the plug-ins.
    if (flags != 0)
        notify(AVNotification::PageViewChanged, &document, flags);
    m_frontend.stateChanged();
}

void Application::deactivate()
{
    if (m_active)
        notify(AVNotification::DocumentDeactivated, m_active);
}

void Application::announceActive()
{
    if (m_active)
        notify(AVNotification::DocumentActivated, m_active);
    m_frontend.stateChanged();
}

bool Application::finishToolWork(Document& document)
{
    // Cleared first, because subscribers set it through AVDocRefuseSave during the notification; a
    // refusal from an earlier attempt would otherwise count again.
    document.saveRefused = false;
    if (!notify(AVNotification::WillSaveOrClose, &document) || document.saveRefused)
        return false;
    // An open operation means that a tool is still drafting on a page. Being put down makes it stop.
    if (document.undoList.isOperationOpen())
        setActiveTool(document, handTool(), true);
    // Asked afresh, since the tool may have failed to end its operation when it was put down.
    return !document.undoList.isOperationOpen();
}

void Application::removeActiveDocument()
{
    const auto position = std::ranges::find(m_documents, m_active, &std::unique_ptr<Document>::get);
    // Takes over ownership, so that the document outlives its removal from the list until the
    // subscribers to DocumentClosed have seen it. By then documentOf no longer accepts its handle.
    const std::unique_ptr<Document> closed = std::move(*position);
    const auto next = m_documents.erase(position);
    // The following document becomes active, or the last one if none follows: of A, B and C,
    // closing B activates C, and closing C activates B.
    if (m_documents.empty())
        m_active = nullptr;
    else
        m_active = next == m_documents.end() ? m_documents.back().get() : next->get();

    notify(AVNotification::DocumentClosed, closed.get());
    announceActive();
}

} // namespace host
