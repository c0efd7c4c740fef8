/*
 * Keeps the list of selected spot objects in step with the outlines the designer draws for them,
 * and passes the list to the dialog for anchor points. A target is known by its container path and
 * index, while its element handle shows whether the same object still stands there. The first
 * target brings the outline container with it and clearSelection() takes it away. Since the page
 * can change outside this dialog, the list is validated before use and read again after the modal
 * dialog.
 */
#include "ucmspotdialog.h"

#include "hostmodal.h"
#include "hostscopes.h"
#include "ucmsimplepathdialog.h"

#include <wx/intl.h>

namespace {

/// The path of the spot object that now stands at the target's place, or null.
PDEPath pathAtPlaceOf(const SimpleTargetElementStruct& target)
{
    const PageContent page(currentDocument(), target.pageNumber);
    const PDEElement object = findElementAt(page.content(), target.path, target.index);
    return object && isSpotObject(object) ? pathInContainer(object) : nullptr;
}

bool hasMoved(const SimpleTargetElementStruct& target)
{
    // Compares handles, not shapes: another object in the same place counts as moved, and so does
    // an empty place, for which the path is null.
    return pathAtPlaceOf(target) != target.element;
}

} // namespace

void UCMSpotDialog::toggleTarget(SimpleTargetElementStruct target)
{
    if (!target.element)
        return;
    if (!m_selectedTargets.empty() && target.pageNumber != m_selectedTargets.front().pageNumber)
        return;

    const int selected = findSelectedTarget(target);
    if (selected == NO_INDEX) {
        // The last target goes through clearSelection(), which also removes the container, because
        // selectTarget() appends a new one whenever the list grows from 0 to 1. With several
        // selected, only the one outline goes, and it goes first, while its entry still exists.
        selectTarget(std::move(target));
    } else if (m_selectedTargets.size() == 1) {
        clearSelection();
    } else {
        m_ocmSpotDesigner->removeStroke(m_selectedTargets[selected]);
        m_selectedTargets.erase(m_selectedTargets.begin() + selected);
    }
}

int UCMSpotDialog::findSelectedTarget(const SimpleTargetElementStruct& target) const
{
    // The page number is not compared, as toggleTarget() has already turned away targets on other
    // pages.
    const auto selected = std::ranges::find_if(m_selectedTargets, [&](const SimpleTargetElementStruct& entry) {
        return entry.index == target.index && entry.path == target.path;
    });
    return selected == m_selectedTargets.end() ? NO_INDEX : static_cast<int>(selected - m_selectedTargets.begin());
}

void UCMSpotDialog::selectTarget(SimpleTargetElementStruct target)
{
    // Checked before anything changes, so a refused target leaves both list and page untouched.
    if (m_selectedTargets.size() == MAX_SELECTED_TARGETS) {
        showError(*this, _("The maximum number of objects that can be selected has been reached. Please deselect some "
                           "of the objects and then select again."));
        return;
    }

    // Listed before it is drawn, so that clearSelection() knows of the marks even if drawing them fails.
    m_selectedTargets.push_back(std::move(target));
    if (m_selectedTargets.size() == 1) {
        m_ocmSpotDesigner->setPageNum(m_selectedTargets.front().pageNumber);
        m_ocmSpotDesigner->appendContainer(TAG_STROKE);
    }
    m_ocmSpotDesigner->addStroke(m_selectedTargets.back());
}

void UCMSpotDialog::validateSelection()
{
    // The host's undo and redo take the outlines away, and may have moved the objects.
    if (m_selectedTargets.empty())
        return;
    // The count is the cheaper test and comes first, as hasMoved() reads the page for each target.
    // Three targets with no outlines left, for example, are dropped without reading it.
    if (m_ocmSpotDesigner->getStrokeCount() != std::ssize(m_selectedTargets) ||
        std::ranges::any_of(m_selectedTargets, hasMoved))
        clearSelection();
}

void UCMSpotDialog::clearSelection()
{
    if (m_selectedTargets.empty())
        return;
    m_ocmSpotDesigner->removeContainers(TAG_STROKE);
    m_selectedTargets.clear();
}

void UCMSpotDialog::onAdjustAnchorPoints()
{
    validateSelection();
    if (m_selectedTargets.empty()) {
        showError(*this, _("Please select a target object."));
        return;
    }

    const AVPageView pageView = AVDocGetPageView(currentDocument());
    showTargetPage(pageView);
    openAnchorCountDialog(pageView);
    refreshTargets();
}

void UCMSpotDialog::showTargetPage(AVPageView pageView) const
{
    // Ends with this function, before the modal dialog opens.
    const PageViewOperation operation(pageView);
    AVPageViewGoTo(pageView, m_ocmSpotDesigner->getPageNum());
}

void UCMSpotDialog::openAnchorCountDialog(AVPageView pageView) const
{
    std::vector<TargetPathElementStruct> targets;
    for (const SimpleTargetElementStruct& selected : m_selectedTargets)
        targets.push_back({.element = selected.element,
                           .outlineElement = selected.strokeElement,
                           .containerIndex = selected.index,
                           .containerPath = selected.path,
                           .pageNumber = selected.pageNumber,
                           .outlineTag = selected.strokeTag});
    openModalDialog<UCMSimplePathDialog>([&](UCMSimplePathDialog& dialog) { dialog.setTargets(targets, pageView); });
}

void UCMSpotDialog::refreshTargets()
{
    for (SimpleTargetElementStruct& target : m_selectedTargets) {
        // Stays in scope while the path is retained; the PageContent inside pathAtPlaceOf() has
        // ended by then.
        const PageContent page(currentDocument(), target.pageNumber);
        target.element = retain(pathAtPlaceOf(target));
        // The outline is looked up by its tag, not its place. If none is found, the previous
        // strokeElement stays.
        if (const PDEContent outline = findContainerContentByTag(page.content(), target.strokeTag))
            target.strokeElement = retain(lastPathOf(outline));
    }
}
