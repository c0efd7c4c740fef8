#include "ocmsimplepathdesigner.h"

#include "hostscopes.h"
#include "logutil/logutil.h"
#include "zqjundo.h"

namespace {

PDEElement elementAtPlaceOf(const TargetPathElementStruct& target, const PageContent& page)
{
    return findElementAt(page.content(), target.containerPath, target.containerIndex);
}

Ref<PDEContainer> copyWithPath(PDEContainer object, PDEPath path)
{
    Ref copy = copyElement(object);
    replaceElement(PDEContainerGetContent(copy), 0, path);
    return copy;
}

int widthOf(const AVDevRect& rect)
{
    return rect.right - rect.left;
}

int heightOf(const AVDevRect& rect)
{
    return rect.bottom - rect.top;
}

/// The zoom at which `bounds`, as measured at `zoom`, fill most of the aperture.
ASFixed zoomToFit(const AVDevRect& bounds, const AVDevRect& aperture, ASFixed zoom)
{
    constexpr double SHARE_OF_APERTURE = 0.7;

    const auto ratio = [](int room, int extent) { return static_cast<double>(room) / std::max(extent, 1); };
    const double fit = std::min(ratio(widthOf(aperture), widthOf(bounds)), ratio(heightOf(aperture), heightOf(bounds)));
    return FloatToASFixed(std::clamp(ASFixedToFloat(zoom) * fit * SHARE_OF_APERTURE, MIN_ZOOM, MAX_ZOOM));
}

/// Where the aperture must start, along one axis, to have a stretch in its middle if that fits.
int centringStart(int start, int extent, int room)
{
    return static_cast<int>(start - std::max(room - extent, 0) / 2.0);
}

template <typename Change>
void changeView(AVPageView view, Change&& change)
{
    {
        const PageViewOperation operation(view);
        change();
    }
    AVPageViewDrawNow(view);
}

} // namespace

void OCMSimplePathDesigner::setTargets(const std::vector<TargetPathElementStruct>& targets, AVPageView pageView)
{
    m_pageView = pageView;
    m_zoom = AVPageViewGetZoom(pageView);
    m_aperture = AVPageViewGetAperture(pageView);

    for (const TargetPathElementStruct& target : targets) {
        const PageContent page(document(), target.pageNumber);
        const Ref object = retain(elementAtPlaceOf(target, page));
        if (object && isSpotObject(object) && target.element && pathInContainer(object) == target.element)
            m_targets.push_back({target, object, object});
    }
}

void OCMSimplePathDesigner::simplifyPaths(double epsilon)
{
    if (epsilon <= 0.0) {
        resetPaths();
        return;
    }

    m_drafter.setEpsilon(epsilon);
    for (Target& target : m_targets)
        logutil::reportingOutOfMemory([&] { simplifyTarget(target); });
}

void OCMSimplePathDesigner::resetPaths()
{
    for (Target& target : m_targets)
        restoreOriginal(target);
}

void OCMSimplePathDesigner::commit()
{
    std::vector<ZQJUndoData> entries;
    for (const Target& target : m_targets)
        entries.push_back({.newElement = target.shown,
                           .oldElement = target.original,
                           .index = target.containerIndex,
                           .pageNumber = target.pageNumber,
                           .containerPath = target.containerPath});
    registerUndoRecord(document(), UNDO_TYPE_SIMPLE_PATH, std::move(entries));
}

void OCMSimplePathDesigner::zoomToTargets() const
{
    if (m_targets.empty())
        return;

    const ASFixedRect bounds = getTargetsBounds();
    changeView(m_pageView, [&] {
        AVPageViewZoomTo(m_pageView, zoomToFit(AVPageViewRectToDevice(m_pageView, bounds), m_aperture,
                                               AVPageViewGetZoom(m_pageView)));
        const AVDevRect zoomed = AVPageViewRectToDevice(m_pageView, bounds);
        AVPageViewScrollTo(m_pageView, centringStart(zoomed.left, widthOf(zoomed), widthOf(m_aperture)),
                           centringStart(zoomed.top, heightOf(zoomed), heightOf(m_aperture)));
    });
}

void OCMSimplePathDesigner::restoreView() const
{
    changeView(m_pageView, [this] {
        AVPageViewZoomTo(m_pageView, m_zoom);
        AVPageViewScrollToRect(m_pageView, m_aperture);
    });
}

void OCMSimplePathDesigner::simplifyTarget(Target& target)
{
    const SimplifiedPathPair pair = m_drafter.simplify(target.element);
    if (pair.objectPath)
        replaceInPage(pair.outlineMark, copyWithPath(target.original, pair.objectPath), target);
    else
        restoreOriginal(target);
}

void OCMSimplePathDesigner::restoreOriginal(Target& target)
{
    if (target.shown != target.original)
        replaceInPage(target.outlineElement, target.original, target);
}

void OCMSimplePathDesigner::replaceInPage(PDEPath outline, PDEContainer object, Target& target)
{
    const PageContent page(document(), target.pageNumber);
    if (elementAtPlaceOf(target, page) != target.shown)
        return;

    replaceElement(resolveContainerPath(page.content(), target.containerPath), target.containerIndex, object);
    target.shown = retain(object);
    if (const PDEContent outlineContent = findContainerContentByTag(page.content(), target.outlineTag))
        replaceElement(outlineContent, 0, outline);
    page.commit();
}

ASFixedRect OCMSimplePathDesigner::getTargetsBounds() const
{
    const auto boxOf = [](const Target& target) { return PDEElementGetBBox(pathInContainer(target.shown)); };

    ASFixedRect bounds = boxOf(m_targets.front());
    for (const Target& target : m_targets) {
        const ASFixedRect box = boxOf(target);
        bounds = {std::min(bounds.left, box.left), std::max(bounds.top, box.top), std::max(bounds.right, box.right),
                  std::min(bounds.bottom, box.bottom)};
    }
    return bounds;
}
