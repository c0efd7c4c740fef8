#pragma once

#include "document.h"

#include <cairomm/context.h>

namespace host::ui {

/// Paints a view's aperture: the page on its backdrop, and what tools drew over it. Only the visible part of the
/// page is ever rendered, and it is kept until the page or that part changes.
class ViewPainter
{
public:
    /// The context's origin is the aperture's top left corner, and its unit is `pixelScale` pixels of the screen.
    /// Raises when the page cannot be rendered.
    void paint(const Cairo::RefPtr<Cairo::Context>& context, Document& document, int pixelScale);

    static void paintBackdrop(const Cairo::RefPtr<Cairo::Context>& context);

private:
    /// All that a rendering depends on.
    struct Source
    {
        std::uint64_t revision = 0;
        pdf::Rect region; ///< in device space
        int pixelScale = 1;

        bool operator==(const Source&) const = default;
    };

    void render(Document& document, const Source& source);

    Source m_rendered;
    Cairo::RefPtr<Cairo::ImageSurface> m_image;
};

} // namespace host::ui
