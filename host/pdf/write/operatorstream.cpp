/*
 * Spells PDF operators as text, operands first, by appending to one growing string. Callers pass
 * the state in force and the state wanted; the change functions compare the two field by field and
 * write only what differs, so `from` must match what the stream has really set. Numbers and names
 * end with a space, which keeps them apart from the next operand and from the operator that
 * `write` puts last.
 */
#include "write/operatorstream.h"

#include "model/syntax.h"

namespace host::pdf {

// The operators that differ between filling and stroking, so that `changeColor` can serve both.
struct OperatorStream::ColorOperators
{
    std::string_view space;
    std::string_view color;
    std::array<std::string_view, 5> deviceColor; ///< by the number of components
};

void OperatorStream::writeOutline(const Outline& outline)
{
    // Indexed by the enumerator's value, so the order must stay that of the outline's operators.
    constexpr std::string_view OPERATORS[] = {"m", "l", "c", "v", "y", "re", "h"};
    for (const auto& [op, points] : outline) {
        for (int i = 0; i < pointCount(op); ++i)
            put(points[i]);
        write(OPERATORS[static_cast<int>(op)]);
    }
}

template <class Value>
void OperatorStream::change(std::string_view op, const Value& from, const Value& to)
{
    if (from == to)
        return;
    // Enumerators go out as integers, so their values must be those of the PDF operator, such as 1
    // for a round line cap.
    if constexpr (std::is_enum_v<Value>)
        write(op, static_cast<int>(to));
    else
        write(op, to);
}

void OperatorStream::changePaint(const GraphicState& from, const GraphicState& to)
{
    static constexpr ColorOperators FILL{"cs", "scn", {"", "g", "", "rg", "k"}};
    static constexpr ColorOperators STROKE{"CS", "SCN", {"", "G", "", "RG", "K"}};

    if (from.renderIntent != to.renderIntent)
        write("ri", Name{to.renderIntent});
    changeColor(FILL, from.fill, to.fill);
    changeColor(STROKE, from.stroke, to.stroke);
    change("w", from.lineWidth, to.lineWidth);
    change("M", from.miterLimit, to.miterLimit);
    change("i", from.flatness, to.flatness);
    change("J", from.lineCap, to.lineCap);
    change("j", from.lineJoin, to.lineJoin);
    change("d", from.dash, to.dash);
}

void OperatorStream::changeText(const TextState& from, const TextState& to)
{
    // Without a font there is nothing to name, so no `Tf` is written and the font in force stays.
    if (to.font.font && from.font != to.font)
        write("Tf", to.font.font, to.font.size);
    change("Tc", from.characterSpacing, to.characterSpacing);
    change("Tw", from.wordSpacing, to.wordSpacing);
    change("Tz", from.horizontalScale, to.horizontalScale);
    change("TL", from.leading, to.leading);
    change("Ts", from.rise, to.rise);
    change("Tr", from.renderMode, to.renderMode);
}

void OperatorStream::changeColor(const ColorOperators& operators, const Color& from, const Color& to)
{
    if (from == to)
        return;
    const ColorSpace& space = *to.space;
    // A device space needs no resource, and its short operator sets space and colour at once.
    // Three components pick index 3, so pure red as a fill becomes `1 0 0 rg`.
    if (!space.resource && !space.isPattern && !to.values.empty())
        return write(operators.deviceColor[space.components], to.values);

    // Setting a space resets the colour to that space's initial one, so the space must go out
    // before the values.
    if (space.resource)
        write(operators.space, space.resource);
    else
        write(operators.space, Name{space.family});
    if (space.pattern)
        write(operators.color, to.values, space.pattern);
    else if (!to.values.empty())
        write(operators.color, to.values);
}

void OperatorStream::put(double number)
{
    appendNumber(m_text, number);
    m_text += ' ';
}

void OperatorStream::put(Point point)
{
    put(point.x);
    put(point.y);
}

void OperatorStream::put(const Matrix& matrix)
{
    for (const double number : {matrix.a, matrix.b, matrix.c, matrix.d, matrix.e, matrix.f})
        put(number);
}

void OperatorStream::put(const ColorValues& values)
{
    for (const double value : values)
        put(value);
}

void OperatorStream::put(const Dash& dash)
{
    m_text += '[';
    for (const double length : dash.lengths)
        put(length);
    m_text += "] ";
    put(dash.phase);
}

void OperatorStream::put(Name name)
{
    appendName(m_text, name.text);
    m_text += ' ';
}

void OperatorStream::put(const ResourcePtr& resource)
{
    put(Name{m_resources.nameOf(resource)});
}

void OperatorStream::put(const Snippet& snippet)
{
    // The text around the resource is copied as it stands, spacing included; only the name is
    // looked up anew.
    m_text += snippet.before;
    if (snippet.resource)
        put(snippet.resource);
    m_text += snippet.after;
}

} // namespace host::pdf
