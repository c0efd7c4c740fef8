#include "engine/drawing.h"

#include "engine/dashguard.h"
#include "engine/pdffile.h"
#include "engine/picturefit.h"
#include "engine/textclip.h"

#include <cstring>
#include <future>
#include <thread>

namespace host::pdf {

namespace {

constexpr int COLOR_BYTES = 3;
constexpr std::chrono::seconds LONGEST_DRAWING{20};

using RunPage = void (*)(fz_context*, pdf_page*, fz_device*, fz_matrix, fz_cookie*);

float toFloat(double value)
{
    constexpr double LARGEST = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -LARGEST, LARGEST));
}

fz_matrix toEngine(const Matrix& m)
{
    return {toFloat(m.a), toFloat(m.b), toFloat(m.c), toFloat(m.d), toFloat(m.e), toFloat(m.f)};
}

/// Wraps the caller's pixels, a ViewBuffer's or a PDBitmap's, and makes them white.
template <class Pixels>
Owned<fz_pixmap> blankPixmap(const Engine& engine, const Pixels& target, bool hasAlpha)
{
    const std::size_t rowBytes = static_cast<std::size_t>(target.width) * (COLOR_BYTES + hasAlpha);
    if (!target.pixels || target.width <= 0 || target.height <= 0 || target.bytesPerRow < rowBytes ||
        target.bytesPerRow > std::numeric_limits<int>::max())
        throw HostError("A page cannot be drawn into that bitmap.");
    for (int row = 0; row < target.height; ++row)
        std::memset(target.pixels + row * target.bytesPerRow, 0xFF, rowBytes);
    return engine.make(fz_drop_pixmap, fz_new_pixmap_with_data, engine.call(fz_device_bgr), target.width, target.height,
                       nullptr, hasAlpha, static_cast<int>(target.bytesPerRow), target.pixels);
}

/// MuPDF turns, flips and shifts a page before it applies the caller's matrix. This takes that back.
Matrix engineToPage(const Engine& engine, pdf_page* page)
{
    fz_matrix m = fz_identity;
    engine.call(pdf_page_transform, page, nullptr, &m);
    return Matrix{m.a, m.b, m.c, m.d, m.e, m.f}.inverse().value_or(Matrix{});
}

/// Stops a drawing that takes too long. A few forms that each paint the next one twice would never end.
class Watchdog
{
public:
    fz_cookie* cookie() { return &m_cookie; }
    bool hasStruck() const { return m_cookie.abort != 0; }

    ~Watchdog() { m_finished.set_value(); }

private:
    void watch(std::future<void> finished)
    {
        if (finished.wait_for(LONGEST_DRAWING) == std::future_status::timeout)
            m_cookie.abort = 1;
    }

    fz_cookie m_cookie{};
    std::promise<void> m_finished;
    std::jthread m_thread{&Watchdog::watch, this, m_finished.get_future()};
};

/// False when it was stopped for taking too long.
bool paint(const PdfFile& file, int pageNumber, RunPage run, const Matrix& pageToPixels, fz_pixmap* pixmap,
           fz_irect area, int hints = 0)
{
    const Engine& engine = file.engine();
    const auto device = engine.make(fz_drop_device, fz_new_draw_device_with_bbox, fz_identity, pixmap, &area);
    engine.call(fz_enable_device_hints, device.get(), hints);
    guardAgainstEndlessDashes(*device);
    fitPicturesToNearestPixels(*device);
    clipTextByItsOutlines(*device);
    Watchdog watchdog;
    try {
        const auto page = file.loadPage(pageNumber);
        const fz_matrix matrix = toEngine(engineToPage(engine, page.get()).then(pageToPixels));
        engine.call(run, page.get(), device.get(), matrix, watchdog.cookie());
        engine.call(fz_close_device, device.get());
    } catch (const HostError&) {
        // What was drawn up to the damage is more use than a message at every redraw.
    }
    return !watchdog.hasStruck();
}

} // namespace

void drawView(const PdfFile& file, int pageNumber, const Matrix& pageToBuffer, const ViewBuffer& buffer)
{
    const auto pixmap = blankPixmap(file.engine(), buffer, true);
    const Rect crop = pageToBuffer.bounds(file.geometry(pageNumber).cropBox);
    const fz_irect area = fz_round_rect({toFloat(crop.x0), toFloat(crop.y0), toFloat(crop.x1), toFloat(crop.y1)});
    paint(file, pageNumber, pdf_run_page, pageToBuffer, pixmap.get(), area);
}

void drawContents(const PdfFile& file, int pageNumber, const Matrix& pageToBitmap, const PDBitmap& bitmap)
{
    const auto pixmap = blankPixmap(file.engine(), bitmap, false);
    const fz_irect area{0, 0, bitmap.width, bitmap.height};
    // This drawing is measured, not looked at, and smoothing would spread every edge in a picture by a pixel.
    if (!paint(file, pageNumber, pdf_run_page_contents, pageToBitmap, pixmap.get(), area, FZ_DONT_INTERPOLATE_IMAGES))
        throw HostError("The page takes too long to draw.");
}

} // namespace host::pdf
