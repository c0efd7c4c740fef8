/*
 * Defines the host's commands as pairs of functions, one that does the work and one that tells
 * whether it can be done now, with labels and shortcuts. The constructor fills in the file, page
 * and zoom groups, then undo, redo and the hand. Page and zoom commands are all built by
 * viewAction() from a target function, so the same calculation gives both the destination and the
 * enabled state. Opening files is a free function, shared by the open command and the program's
 * start.
 */
#include "hostactions.h"

#include "dialogs.h"
#include "eventguard.h"
#include "handtool.h"

namespace host::ui {
namespace {

// In rising order, as the binary searches in largerZoom() and smallerZoom() need it.
constexpr double ZOOM_STEPS[] = {MIN_ZOOM, 0.05, 0.1, 0.25, 0.5, 0.75, 1, 1.25, 1.5, 2, 3, 4, 8, 16, 32, MAX_ZOOM};

bool always()
{
    return true;
}

std::function<bool()> whenDocumentIsOpen(Application& application)
{
    return [&application] { return application.activeDocument() != nullptr; };
}

/// An action that takes the active view to a page or zoom. It is enabled when `target` gives another than `current`.
template <typename Target, typename Current, typename Apply>
Action viewAction(Application& application, std::string label, std::vector<const char*> shortcuts, Target target,
                  Current current, Apply apply)
{
    // The work dereferences the active document unchecked, so it may run only while the enabling
    // test below holds. On the first page, the target of the previous page is max(-1, 0) = 0,
    // which is the current page, so that action is off.
    return {std::move(label), [=, &application] { apply(target(*application.activeDocument())); },
            [=, &application] {
                const Document* document = application.activeDocument();
                return document && target(*document) != std::invoke(current, document->view);
            },
            std::move(shortcuts)};
}

int lastPageOf(const Document& document)
{
    return document.pdf.pageCount() - 1;
}

double largerZoom(const Document& document)
{
    // The first step above the zoom: 0.6 gives 0.75, and 0.75 itself gives 1. At MAX_ZOOM there is
    // none, so the target equals the zoom and the action is off.
    const auto step = std::ranges::upper_bound(ZOOM_STEPS, document.view.zoom());
    return step == std::end(ZOOM_STEPS) ? MAX_ZOOM : *step;
}

double smallerZoom(const Document& document)
{
    // This finds the first step not below the zoom, so the one before it is smaller: both 0.6 and
    // 0.75 give 0.5.
    const auto step = std::ranges::lower_bound(ZOOM_STEPS, document.view.zoom());
    return step == std::begin(ZOOM_STEPS) ? MIN_ZOOM : *std::prev(step);
}

} // namespace

void openFiles(Application& application, const std::vector<std::string>& files)
{
    // Each file has its own guard, so one that fails does not keep the rest from opening.
    for (const std::string& file : files)
        guarded(application, [&] {
            try {
                application.open(file);
            } catch (const pdf::OpenError& error) {
                // Only an OpenError gets the file's name put before it; other exceptions reach
                // guarded() as they are.
                throw HostError("“" + displayName(file).raw() + "” cannot be opened.\n" + error.what());
            }
        });
}

HostActions::HostActions(Application& application, Gtk::Window& window)
{
    defineFileActions(application, window);
    definePageActions(application);
    defineZoomActions(application);
    undo = {"_Undo", [&] { application.undo(); }, [&] { return application.canUndo(); }, {"<Control>z"}};
    redo = {"_Redo",
            [&] { application.redo(); },
            [&] { return application.canRedo(); },
            {"<Control><Shift>z", "<Control>y"}};
    hand = {"Hand", [&] { application.chooseTool(handTool()); }, whenDocumentIsOpen(application)};
}

void HostActions::defineFileActions(Application& application, Gtk::Window& window)
{
    const auto ask = [&](const Document& document) { return askAboutUnsavedChanges(window, document); };
    const auto chooseAndOpen = [&] { openFiles(application, chooseFilesToOpen(window, application.activeDocument())); };
    const auto saveInPlace = [&] { application.save(application.activeDocument()->file); };
    const auto chooseAndSave = [&] {
        if (const auto file = chooseFileToSave(window, *application.activeDocument()))
            application.save(*file);
    };
    // The local ask is copied, since the action outlives this function. The application and the
    // window are held by reference and must outlive the actions.
    const auto closeAndLeave = [&, ask] {
        if (application.closeAll(ask))
            window.hide();
    };

    open = {"_Open…", chooseAndOpen, always, {"<Control>o"}};
    save = {"_Save", saveInPlace, whenDocumentIsOpen(application), {"<Control>s"}};
    saveAs = {"Save _As…", chooseAndSave, whenDocumentIsOpen(application), {"<Control><Shift>s"}};
    close = {"_Close", [&, ask] { application.close(ask); }, whenDocumentIsOpen(application), {"<Control>w"}};
    quit = {"_Quit", closeAndLeave, always, {"<Control>q"}};
}

void HostActions::definePageActions(Application& application)
{
    const auto turnTo = [&](const char* label, const char* shortcut, int (*target)(const Document&)) {
        return viewAction(application, label, {shortcut}, target, &PageView::pageNumber,
                          [&application](int page) { application.goToPage(page); });
    };
    firstPage = turnTo("_First Page", "<Control>Home", [](const Document&) { return 0; });
    previousPage = turnTo("_Previous Page", "Page_Up",
                          [](const Document& document) { return std::max(document.view.pageNumber() - 1, 0); });
    nextPage = turnTo("_Next Page", "Page_Down", [](const Document& document) {
        // Pages count from 0: on the last of 10 pages, min(10, 9) gives 9 again, which turns the
        // action off.
        return std::min(document.view.pageNumber() + 1, lastPageOf(document));
    });
    lastPage = turnTo("_Last Page", "<Control>End", lastPageOf);
}

void HostActions::defineZoomActions(Application& application)
{
    const auto zoomTo = [&](const char* label, std::vector<const char*> shortcuts, double (*target)(const Document&)) {
        return viewAction(application, label, std::move(shortcuts), target, &PageView::zoom,
                          [&application](double zoom) { application.zoomTo(zoom); });
    };
    zoomIn = zoomTo("Zoom _In", {"<Control>plus", "<Control>equal", "<Control>KP_Add"}, largerZoom);
    zoomOut = zoomTo("Zoom _Out", {"<Control>minus", "<Control>KP_Subtract"}, smallerZoom);
    actualSize = zoomTo("_Actual Size", {"<Control>1"}, [](const Document&) { return 1.0; });
    fitPage = zoomTo("Fit Pa_ge", {"<Control>0"}, [](const Document& document) { return document.view.zoomToFit(); });
}

} // namespace host::ui
