/*
 * Paints the backdrop, the page's shadow, an image of the page's visible part and the tools'
 * feedback, in that order. paint() works out which rendering the view needs and calls render()
 * only when the kept one differs and may be replaced. m_rendered describes what m_image holds, so
 * the two must change together. Feedback stays out of the image, and can therefore change without
 * the page being rendered again.
 */
#include "viewpainter.h"

namespace host::ui {
namespace {

using Context = Cairo::RefPtr<Cairo::Context>;

constexpr double BACKDROP_COLOR[] = {0.40, 0.42, 0.45};
constexpr int SHADOW_WIDTH = 5;
constexpr double SHADOW_LAYER_OPACITY = 0.06;
constexpr double PIXEL_CENTRE = 0.5;

pdf::Rect toRect(const AVDevRect& rect)
{
    return {double(rect.left), double(rect.top), double(rect.right), double(rect.bottom)};
}

void fill(const Context& context, const pdf::Rect& rect)
{
    context->rectangle(rect.x0, rect.y0, rect.width(), rect.height());
    context->fill();
}

void paintShadow(const Context& context, const pdf::Rect& page)
{
    context->set_source_rgba(0, 0, 0, SHADOW_LAYER_OPACITY);
    // Each layer is a pixel larger on every side than the last, and all lie one pixel lower than
    // the page. Just below the page five overlap, for an opacity of about 0.27; the outermost
    // pixel has only 0.06.
    for (int width = 1; width <= SHADOW_WIDTH; ++width)
        fill(context, {page.x0 - width + 1, page.y0 - width + 2, page.x1 + width - 1, page.y1 + width});
}

void paintFeedback(const Context& context, const Feedback& feedback)
{
    const AVColor& color = feedback.color;
    context->set_source_rgb(ASFixedToFloat(color.red), ASFixedToFloat(color.green), ASFixedToFloat(color.blue));
    if (const auto* rect = std::get_if<AVDevRect>(&feedback.shape))
        return fill(context, toRect(*rect));

    // Without a current point, the first line_to acts as move_to. The half pixel puts a line at x
    // = 10 on 10.5, where its width of 1 fills one column instead of blurring over two.
    for (const AVDevPoint& point : std::get<Feedback::Line>(feedback.shape))
        context->line_to(point.x + PIXEL_CENTRE, point.y + PIXEL_CENTRE);
    context->set_line_width(1);
    context->stroke();
}

} // namespace

void ViewPainter::paintBackdrop(const Context& context)
{
    const auto [red, green, blue] = BACKDROP_COLOR;
    context->set_source_rgb(red, green, blue);
    context->paint();
}

void ViewPainter::paint(const Context& context, Document& document, int pixelScale)
{
    const PageView& view = document.view;
    const pdf::Rect aperture = toRect(view.aperture());
    const Source wanted{view.revision(), aperture.intersected(toRect(view.pageRect())), pixelScale};

    paintBackdrop(context);
    // A page that is out of sight or only touches the aperture's edge would need an image without
    // pixels.
    if (wanted.region.isEmpty() || wanted.region.width() == 0 || wanted.region.height() == 0)
        return;
    // A held view keeps its old image, even an outdated one, but needs a first one. That is why
    // the code below places the image by m_rendered.region and not by wanted.region.
    if (wanted != m_rendered && !(view.isHeld() && m_image))
        render(document, wanted);

    // From here on, device space coordinates can be used as they are.
    context->translate(-aperture.x0, -aperture.y0);
    paintShadow(context, m_rendered.region);
    context->set_source(m_image, m_rendered.region.x0, m_rendered.region.y0);
    fill(context, m_rendered.region);
    for (const Feedback& feedback : view.feedback())
        paintFeedback(context, feedback);
}

void ViewPainter::render(Document& document, const Source& source)
{
    const int width = static_cast<int>(source.region.width()) * source.pixelScale;
    const int height = static_cast<int>(source.region.height()) * source.pixelScale;
    if (!m_image || m_image->get_width() != width || m_image->get_height() != height)
        m_image = Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, width, height);
    // Lets cairo measure the image in units of the region: 600 pixels at scale 2 cover 300 units,
    // one for one on the screen.
    cairo_surface_set_device_scale(m_image->cobj(), source.pixelScale, source.pixelScale);

    // The region's corner goes to the origin before scaling, because its coordinates are in
    // unscaled device units.
    const pdf::Matrix pageToImage = document.view.pageToDevice()
                                        .then(pdf::Matrix::translation(-source.region.x0, -source.region.y0))
                                        .then(pdf::Matrix::scaling(source.pixelScale, source.pixelScale));
    // If draw throws, the empty record matches no request, so a half-drawn image is not taken for
    // a finished one.
    m_rendered = {};
    // Cairo requires flush before its pixels are written directly, and mark_dirty afterwards.
    m_image->flush();
    document.pdf.draw(document.view.pageNumber(), pageToImage,
                      {width, height, static_cast<std::size_t>(m_image->get_stride()), m_image->get_data()});
    m_image->mark_dirty();
    m_rendered = source;
}

} // namespace host::ui
