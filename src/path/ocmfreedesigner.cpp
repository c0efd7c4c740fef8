#include "ocmfreedesigner.h"

#include "guard.h"
#include "logutil/logutil.h"
#include "viewmetrics.h"
#include "zqjundo.h"

namespace {

constexpr int MIN_POINTS_TO_CLOSE = 3;

} // namespace

/// Runs `edit` on the shape's page. The undo operation ends with the shape, however that came about.
template <typename Edit>
bool OCMFreeDesigner::editShape(Edit&& edit)
{
    bool done = false;
    const auto editPage = [&] { done = edit({m_document, m_pageNumber}); };
    withFinalStep([&] { logutil::reportingOutOfMemory(editPage); },
                  [this] {
                      if (!isDrawing())
                          clear();
                  });
    return done;
}

OCMFreeDesigner::~OCMFreeDesigner()
{
    quietly([this] { removeAllPoints(); });
}

bool OCMFreeDesigner::canClose() const
{
    return m_drafter.getPointCount() >= MIN_POINTS_TO_CLOSE;
}

bool OCMFreeDesigner::isNearStartPoint(AVPageView view, int x, int y) const
{
    return canClose() && showsShapePage(view) && m_drafter.isNearStartPoint(AVPageViewDevicePointToPage(view, x, y));
}

bool OCMFreeDesigner::canAddPointAt(AVPageView view, int x, int y) const
{
    return (!isDrawing() || showsShapePage(view)) && isPointInPage(view, x, y);
}

bool OCMFreeDesigner::addPoint(AVPageView view, int x, int y)
{
    const ASFixedPoint point = AVPageViewDevicePointToPage(view, x, y);
    if (isDrawing())
        return editShape([&](const PageContent& page) { return m_drafter.addPoint(page, point); });

    m_document = AVPageViewGetAVDoc(view);
    m_pageNumber = AVPageViewGetPageNum(view);
    return editShape([&](const PageContent& page) {
        m_undoOperation.emplace(m_document);
        m_drafter.beginPath(page, point);
        return true;
    });
}

bool OCMFreeDesigner::removeLastPoint()
{
    return !isDrawing() || editShape([this](const PageContent& page) { return m_drafter.removeLastPoint(page); });
}

bool OCMFreeDesigner::removeAllPoints()
{
    return !isDrawing() || editShape([this](const PageContent& page) { return m_drafter.removePath(page); });
}

bool OCMFreeDesigner::closeShape()
{
    if (!canClose())
        return true;

    return editShape([this](const PageContent& page) {
        const Ref container = m_drafter.closePath(page);
        if (!container)
            return false;
        finish(page, container);
        return true;
    });
}

void OCMFreeDesigner::finish(const PageContent& page, const Ref<PDEContainer>& object)
{
    const int index = PDEContentGetNumElems(page.content()) - 1;
    registerUndoRecord(m_document, UNDO_TYPE_FREE,
                       {{.newElement = object, .index = index, .pageNumber = m_pageNumber}});
}

void OCMFreeDesigner::clear()
{
    m_undoOperation.reset();
    m_document = nullptr;
    m_pageNumber = 0;
}

bool OCMFreeDesigner::showsShapePage(AVPageView view) const
{
    return AVPageViewGetAVDoc(view) == m_document && AVPageViewGetPageNum(view) == m_pageNumber;
}
