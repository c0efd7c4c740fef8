// The viewer's calls about page views.

#include "application.h"
#include "sdkhost.h"

namespace host::calls {
namespace {

// The handle is looked up among the open documents on every call, so one kept after its document
// was closed raises instead of being used.
Document& documentOf(AVPageView handle)
{
    return Application::current().documentOf(handle);
}

PageView& viewOf(AVPageView handle)
{
    return documentOf(handle).view;
}

} // namespace

AVDoc AVPageViewGetAVDoc(AVPageView view)
{
    return &documentOf(view);
}

int AVPageViewGetPageNum(AVPageView view)
{
    return viewOf(view).pageNumber();
}

void AVPageViewGoTo(AVPageView view, int pageNumber)
{
    viewOf(view).goTo(pageNumber);
}

ASFixedPoint AVPageViewDevicePointToPage(AVPageView view, int x, int y)
{
    // Device pixels become page coordinates first and fixed-point numbers last, so the view's own
    // arithmetic is not done in fixed point.
    return pdf::toFixed(viewOf(view).toPage({x, y}));
}

AVDevPoint AVPageViewPointToDevice(AVPageView view, ASFixedPoint point)
{
    return viewOf(view).toDevice(pdf::fromFixed(point));
}

AVDevRect AVPageViewRectToDevice(AVPageView view, const ASFixedRect& rect)
{
    return viewOf(view).toDevice(pdf::fromFixed(rect));
}

bool AVPageViewIsAnnotAtPoint(AVPageView view, int x, int y)
{
    const Document& document = documentOf(view);
    // Looks only at the page that the view is showing, and the point is converted with that same
    // view.
    return document.pdf.hasAnnotationAt(document.view.pageNumber(), document.view.toPage({x, y}));
}

ASFixed AVPageViewGetZoom(AVPageView view)
{
    // Zoom factors cross the interface as 16.16 fixed-point numbers: 1.5 becomes 98304, which is
    // 1.5 times 65536. AVPageViewZoomTo converts back.
    return FloatToASFixed(viewOf(view).zoom());
}

void AVPageViewZoomTo(AVPageView view, ASFixed zoom)
{
    viewOf(view).zoomTo(ASFixedToFloat(zoom));
}

AVDevRect AVPageViewGetAperture(AVPageView view)
{
    return viewOf(view).aperture();
}

void AVPageViewScrollTo(AVPageView view, int x, int y)
{
    viewOf(view).scrollTo({x, y});
}

void AVPageViewScrollToRect(AVPageView view, const AVDevRect& rect)
{
    viewOf(view).scrollIntoView(rect);
}

void AVPageViewBeginOperation(AVPageView view)
{
    // Has to be matched by AVPageViewEndOperation, on error paths of the caller too.
    viewOf(view).hold();
}

void AVPageViewEndOperation(AVPageView view)
{
    viewOf(view).letGo();
}

void AVPageViewDrawNow(AVPageView view)
{
    // Erased before drawing, so that marks added by AVPageViewDrawRect and
    // AVPageViewDrawPolygonOutline are gone from what is drawn. A tool adds its new marks after
    // this call.
    viewOf(view).eraseFeedback();
    Application::current().frontend().drawNow();
}

void AVPageViewSetColor(AVPageView view, AVColor color)
{
    viewOf(view).setFeedbackColor(color);
}

void AVPageViewDrawRect(AVPageView view, const AVDevRect& rect)
{
    viewOf(view).addFeedback(rect);
}

void AVPageViewDrawPolygonOutline(AVPageView view, std::span<const AVDevPoint> points)
{
    // Copies the points, so the caller's array need not outlive the call.
    viewOf(view).addFeedback(Feedback::Line(points.begin(), points.end()));
}

AVDevPoint AVPageViewGetMousePosition(AVPageView)
{
    // Does not poll: this is the position last stored by movePointer, click or pollPointer,
    // whichever view is passed.
    return Application::current().pointer();
}

} // namespace host::calls
