/*
 * Replaces a draw device's text clip with one that joins the outlines of all the glyphs into a
 * single path and gives that to the device's own path clip. The choice is made for each text: one
 * span without outlines sends the whole text to the original procedure. Both original procedures
 * are kept in statics set by the first call, so later devices must use the same ones.
 */
#include "engine/textclip.h"

namespace host::pdf {

namespace {

// MuPDF calls what follows, and may jump out of it: nothing here has a destructor.

void moveTo(fz_context* context, void* path, float x, float y)
{
    fz_moveto(context, static_cast<fz_path*>(path), x, y);
}

void lineTo(fz_context* context, void* path, float x, float y)
{
    fz_lineto(context, static_cast<fz_path*>(path), x, y);
}

void curveTo(fz_context* context, void* path, float x1, float y1, float x2, float y2, float x3, float y3)
{
    fz_curveto(context, static_cast<fz_path*>(path), x1, y1, x2, y2, x3, y3);
}

void closePath(fz_context* context, void* path)
{
    fz_closepath(context, static_cast<fz_path*>(path));
}

// The empty slots are optional: MuPDF then expresses quadratic curves, shortened curves and
// rectangles through the four procedures given.
constexpr fz_path_walker APPENDING{moveTo, lineTo, curveTo, closePath, nullptr, nullptr, nullptr, nullptr};

/// A Type 3 glyph is drawn, not outlined.
bool hasOutlines(fz_context* context, const fz_text& text)
{
    for (const fz_text_span* span = text.head; span; span = span->next)
        if (!fz_font_ft_face(context, span->font))
            return false;
    return true;
}

// Takes ownership of `glyph` and drops it whether or not the walk fails. The pointers do not
// change after fz_try, so they are still good after a jump.
void appendAndDrop(fz_context* context, fz_path* const glyph, fz_path* const outlines)
{
    fz_try(context)
    {
        fz_walk_path(context, glyph, &APPENDING, outlines);
    }
    fz_always(context)
    {
        fz_drop_path(context, glyph);
    }
    fz_catch(context)
    {
        fz_rethrow(context);
    }
}

/// Adds the outlines of the glyphs, in device space, to `outlines`.
void appendOutlines(fz_context* context, const fz_text& text, fz_matrix ctm, fz_path* outlines)
{
    for (const fz_text_span* span = text.head; span; span = span->next) {
        for (int index = 0; index < span->len; ++index) {
            const fz_text_item& item = span->items[index];
            // A negative glyph number marks an item that only carries a character, as when one
            // glyph stands for several.
            if (item.gid < 0)
                continue;
            // The span's matrix gives size and slant, the item gives the position, and `ctm` is
            // applied last: an item at (10, 20) under a scale of 2 starts at (20, 40).
            fz_matrix placement = span->trm;
            placement.e = item.x;
            placement.f = item.y;
            // A glyph with no outline, such as a space, adds nothing.
            if (fz_path* const glyph = fz_outline_glyph(context, span->font, item.gid, fz_concat(placement, ctm)))
                appendAndDrop(context, glyph, outlines);
        }
    }
}

using ClipPath = void (*)(fz_context*, fz_device*, const fz_path*, int, fz_matrix, fz_rect);

void clipToOutlines(fz_context* context, fz_device* self, const fz_text& text, fz_matrix ctm, fz_rect scissor,
                    ClipPath clipPath)
{
    fz_path* const outlines = fz_new_path(context);
    fz_try(context)
    {
        appendOutlines(context, text, ctm, outlines);
        // The outlines are in device space already, hence the identity. The 0 asks for the nonzero
        // winding rule rather than even-odd.
        clipPath(context, self, outlines, 0, fz_identity, scissor);
    }
    fz_always(context)
    {
        fz_drop_path(context, outlines);
    }
    fz_catch(context)
    {
        fz_rethrow(context);
    }
}

} // namespace

void clipTextByItsOutlines(fz_device& drawDevice)
{
    static const auto clipText = drawDevice.clip_text;
    static const auto clipPath = drawDevice.clip_path;
    // Captures nothing, as it must to become a plain function pointer; the statics are reachable
    // without a capture.
    drawDevice.clip_text = [](fz_context* context, fz_device* self, const fz_text* text, fz_matrix ctm,
                              fz_rect scissor) {
        if (!hasOutlines(context, *text))
            return clipText(context, self, text, ctm, scissor);
        clipToOutlines(context, self, *text, ctm, scissor, clipPath);
    };
}

} // namespace host::pdf
