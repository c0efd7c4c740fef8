/*
 * Maps the operators of a content stream to the operand signature each expects and to a handler
 * that runs it. Handlers read their operands by position, so the signature has to be matched
 * before one runs; an operator without a signature leaves the checking to the method it calls.
 * Graphics and text parameters are written through changeState, text positions go to the cursor,
 * and larger work is passed on to methods of ContentReader. Five group functions each build a part
 * of the table, and operators() joins the parts into one that is kept for the life of the program.
 */
#include "read/contentreader.h"

namespace host::pdf {

namespace {

using Reader = ContentReader&;
using Args = const Operands&;

// Pointers to members let one method serve both colours: a lower-case colour operator passes FILL
// and its upper-case twin passes STROKE.
constexpr auto FILL = &GraphicState::fill;
constexpr auto STROKE = &GraphicState::stroke;

// Takes six operands without checking, so it suits only operators with the signature "nnnnnn". For
// example, `1 0 0 1 72 720 cm` gives a matrix that moves by (72, 720).
Matrix toMatrix(Args a)
{
    return {a[0].number, a[1].number, a[2].number, a[3].number, a[4].number, a[5].number};
}

} // namespace

const ContentReader::OperatorTable& ContentReader::operators()
{
    // Built on the first call, once even if several threads arrive together, and only read
    // afterwards. The keys are views of string literals, which outlive the table.
    static const OperatorTable all = [] {
        OperatorTable table;
        // A merge leaves out a key that the table already holds. An operator entered in two groups
        // would therefore keep the handler of the earlier group, without any error.
        for (const auto group : {stateOperators, colorOperators, pathOperators, textOperators, objectOperators})
            table.merge(group());
        return table;
    }();
    return all;
}

ContentReader::OperatorTable ContentReader::stateOperators()
{
    // Parameters are set through changeState so that a frame saved by `q` keeps its old values.
    // The signature of `d` covers only the outer array and the phase; setDash checks what is
    // inside the array. `BX` and `EX` may nest, and a stray `EX` stops at zero, so the next `BX`
    // still counts as one.
    return {
        {"q", {"", [](Reader r, Args) { r.save(); }}},
        {"Q", {"", [](Reader r, Args) { r.restore(); }}},
        {"cm", {"nnnnnn", [](Reader r, Args a) { r.transform(toMatrix(a)); }}},
        {"w", {"n", [](Reader r, Args a) { r.changeState().lineWidth = a[0].number; }}},
        {"J", {"n", [](Reader r, Args a) { r.changeState().lineCap = toEnum(a[0].number, LineCap::Square); }}},
        {"j", {"n", [](Reader r, Args a) { r.changeState().lineJoin = toEnum(a[0].number, LineJoin::Bevel); }}},
        {"M", {"n", [](Reader r, Args a) { r.changeState().miterLimit = a[0].number; }}},
        {"d", {"an", [](Reader r, Args a) { r.setDash(a); }}},
        {"ri", {"/", [](Reader r, Args a) { r.changeState().renderIntent = a[0].text; }}},
        {"i", {"n", [](Reader r, Args a) { r.changeState().flatness = a[0].number; }}},
        {"gs", {"/", [](Reader r, Args a) { r.applyStateDictionary(a[0].text); }}},
        {"BX", {"", [](Reader r, Args) { ++r.m_compatibilityDepth; }}},
        {"EX", {"", [](Reader r, Args) { r.m_compatibilityDepth = std::max(r.m_compatibilityDepth - 1, 0); }}},
    };
}

ContentReader::OperatorTable ContentReader::colorOperators()
{
    // How many operands `sc` and `scn` take depends on the current colour space, and a pattern
    // adds a name at the end, so no fixed signature fits and setColor checks them. `g`, `rg` and
    // `k` choose the space themselves, so their count is fixed at one, three and four.
    return {
        {"cs", {"/", [](Reader r, Args a) { r.setColorSpace(FILL, a[0].text); }}},
        {"CS", {"/", [](Reader r, Args a) { r.setColorSpace(STROKE, a[0].text); }}},
        {"sc", {std::nullopt, [](Reader r, Args a) { r.setColor(FILL, a); }}},
        {"SC", {std::nullopt, [](Reader r, Args a) { r.setColor(STROKE, a); }}},
        {"scn", {std::nullopt, [](Reader r, Args a) { r.setColor(FILL, a); }}},
        {"SCN", {std::nullopt, [](Reader r, Args a) { r.setColor(STROKE, a); }}},
        {"g", {"n", [](Reader r, Args a) { r.setDeviceColor(FILL, "DeviceGray", a); }}},
        {"G", {"n", [](Reader r, Args a) { r.setDeviceColor(STROKE, "DeviceGray", a); }}},
        {"rg", {"nnn", [](Reader r, Args a) { r.setDeviceColor(FILL, "DeviceRGB", a); }}},
        {"RG", {"nnn", [](Reader r, Args a) { r.setDeviceColor(STROKE, "DeviceRGB", a); }}},
        {"k", {"nnnn", [](Reader r, Args a) { r.setDeviceColor(FILL, "DeviceCMYK", a); }}},
        {"K", {"nnnn", [](Reader r, Args a) { r.setDeviceColor(STROKE, "DeviceCMYK", a); }}},
    };
}

ContentReader::OperatorTable ContentReader::pathOperators()
{
    // `v` and `y` carry four numbers instead of six because one control point coincides with an
    // end of the curve: the start for `v`, the finish for `y`. `W` and `W*` only note the rule,
    // since the path still awaits its painting operator; that is how `W n` clips without painting.
    return {
        {"m", {"nn", [](Reader r, Args a) { r.addSegment(PathOp::MoveTo, a); }}},
        {"l", {"nn", [](Reader r, Args a) { r.addSegment(PathOp::LineTo, a); }}},
        {"c", {"nnnnnn", [](Reader r, Args a) { r.addSegment(PathOp::CurveTo, a); }}},
        {"v", {"nnnn", [](Reader r, Args a) { r.addSegment(PathOp::CurveToV, a); }}},
        {"y", {"nnnn", [](Reader r, Args a) { r.addSegment(PathOp::CurveToY, a); }}},
        {"re", {"nnnn", [](Reader r, Args a) { r.addSegment(PathOp::Rectangle, a); }}},
        {"h", {"", [](Reader r, Args a) { r.addSegment(PathOp::ClosePath, a); }}},
        {"W", {"", [](Reader r, Args) { r.m_clipRule = PaintOp::Fill; }}},
        {"W*", {"", [](Reader r, Args) { r.m_clipRule = PaintOp::EvenOddFill; }}},
        {"n", {"", [](Reader r, Args) { r.paintPath(PaintOp::None); }}},
        {"S", {"", [](Reader r, Args) { r.paintPath(PaintOp::Stroke); }}},
        {"f", {"", [](Reader r, Args) { r.paintPath(PaintOp::Fill); }}},
        {"F", {"", [](Reader r, Args) { r.paintPath(PaintOp::Fill); }}},
        {"f*", {"", [](Reader r, Args) { r.paintPath(PaintOp::EvenOddFill); }}},
        {"B", {"", [](Reader r, Args) { r.paintPath(PaintOp::FillAndStroke); }}},
        {"B*", {"", [](Reader r, Args) { r.paintPath(PaintOp::EvenOddFillAndStroke); }}},
        {"s", {"", [](Reader r, Args) { r.closeAndPaintPath(PaintOp::Stroke); }}},
        {"b", {"", [](Reader r, Args) { r.closeAndPaintPath(PaintOp::FillAndStroke); }}},
        {"b*", {"", [](Reader r, Args) { r.closeAndPaintPath(PaintOp::EvenOddFillAndStroke); }}},
    };
}

// Text parameters belong to the graphics state, so they outlast `ET` and come back with `Q`. The
// cursor is no part of a frame, so `Q` leaves it where it is.
ContentReader::OperatorTable ContentReader::textOperators()
{
    // Pending runs are flushed before the cursor returns to the identity matrix, which keeps them
    // apart from the runs of the new text object.
    const auto begin = [](Reader r, Args) {
        r.flushText();
        r.m_cursor.setMatrix({});
    };
    const auto setFont = [](Reader r, Args a) {
        r.changeState().text.font = {r.m_resources.resource(category::FONT, a[0].text), a[1].number};
    };
    const auto setRenderMode = [](Reader r, Args a) {
        r.changeState().text.renderMode = toEnum(a[0].number, TextRenderMode::Clip);
    };
    // The leading is the downward distance, hence the sign: `0 -14 TD` sets a leading of 14 and
    // moves the line by -14, so a following `T*` steps by the same amount.
    const auto moveAndSetLeading = [](Reader r, Args a) {
        r.changeState().text.leading = -a[1].number;
        r.m_cursor.nextLine({a[0].number, a[1].number});
    };
    // Serves both quote operators, told apart by their operand count. `2 0.5 (Hi) "` sets word
    // spacing 2 and character spacing 0.5 before showing the string; `'` has only the string and
    // keeps the spacing in force. The string comes last in both.
    const auto showOnNextLine = [](Reader r, Args a) {
        if (a.size() > 1) {
            r.changeState().text.wordSpacing = a[0].number;
            r.changeState().text.characterSpacing = a[1].number;
        }
        r.startNextLine();
        r.showText(a.back());
    };
    return {
        {"BT", {"", begin}},
        {"ET", {"", [](Reader r, Args) { r.endTextObject(); }}},
        {"Tc", {"n", [](Reader r, Args a) { r.changeState().text.characterSpacing = a[0].number; }}},
        {"Tw", {"n", [](Reader r, Args a) { r.changeState().text.wordSpacing = a[0].number; }}},
        {"Tz", {"n", [](Reader r, Args a) { r.changeState().text.horizontalScale = a[0].number; }}},
        {"TL", {"n", [](Reader r, Args a) { r.changeState().text.leading = a[0].number; }}},
        {"Ts", {"n", [](Reader r, Args a) { r.changeState().text.rise = a[0].number; }}},
        {"Tf", {"/n", setFont}},
        {"Tr", {"n", setRenderMode}},
        {"Td",
         {"nn",
          [](Reader r, Args a) {
              // The offset counts from the start of the current line, not from the end of the
              // shown text: after `72 700 Td` and a word, `0 -14 Td` leads to (72, 686).
              r.m_cursor.nextLine({a[0].number, a[1].number});
          }}},
        {"TD", {"nn", moveAndSetLeading}},
        {"Tm", {"nnnnnn", [](Reader r, Args a) { r.m_cursor.setMatrix(toMatrix(a)); }}},
        {"T*", {"", [](Reader r, Args) { r.startNextLine(); }}},
        {"Tj", {"s", [](Reader r, Args a) { r.showText(a[0]); }}},
        {"TJ", {"a", [](Reader r, Args a) { r.showText(a[0]); }}},
        {"'", {"s", showOnNextLine}},
        {"\"", {"nns", showOnNextLine}},
    };
}

ContentReader::OperatorTable ContentReader::objectOperators()
{
    // The tag is written back from its source spelling, not from its text, so it stays as the page
    // had it.
    const auto markPlainPoint = [](Reader r, Args a) {
        r.addVerbatim(ElementType::Other, {std::string(a[0].source) + " MP", nullptr, {}});
    };
    // The `*` lets `DP` and `BDC` take their properties either as a name or as a dictionary. A
    // null pointer tells beginContainer that `BMC` has none; for `BDC` it points into the operand
    // list, so it holds only during the call.
    return {
        {"Do", {"/", [](Reader r, Args a) { r.paintXObject(a[0].text); }}},
        {"sh", {"/", [](Reader r, Args a) { r.paintShading(a[0].text); }}},
        {"BI", {"", [](Reader r, Args) { r.paintInlineImage(); }}},
        {"MP", {"/", markPlainPoint}},
        {"DP", {"/*", [](Reader r, Args a) { r.markPoint(a[0], a[1]); }}},
        {"BMC", {"/", [](Reader r, Args a) { r.beginContainer(a[0], nullptr); }}},
        {"BDC", {"/*", [](Reader r, Args a) { r.beginContainer(a[0], &a[1]); }}},
        {"EMC", {"", [](Reader r, Args) { r.endContainer(); }}},
    };
}

} // namespace host::pdf
