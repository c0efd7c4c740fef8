/*
 * Caches an element's page-space box and spreads word of its changes. A setter calls willChange()
 * first, which refuses a frozen element, renews the stamp, drops the box and notifies each holder;
 * only then does it assign. The next box() call measures again.
 */
#include "model/element.h"

#include "model/content.h"

namespace host::pdf {

namespace {

std::uint64_t newStamp()
{
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

Element::Element(Placement placement) : m_placement(std::move(placement)), m_stamp(newStamp()) {}

// The copy keeps the stamp but starts unfrozen, with no holders and no measured box.
Element::Element(const Element& other)
    : Object(other), m_placement(other.m_placement), m_stamp(other.m_stamp), m_isVisible(other.m_isVisible)
{
}

const Rect& Element::box() const
{
    if (!m_box)
        m_box = measure();
    return *m_box;
}

void Element::setClip(ClipPtr clip)
{
    // Setting the same clip again keeps the stamp, and does not raise even when frozen.
    if (clip == m_placement.clip)
        return;
    if (type() == ElementType::Container)
        throw HostError("A container has no clip of its own.");
    willChange();
    m_placement.clip = std::move(clip);
}

void Element::willChange()
{
    if (m_isFrozen)
        throw HostError("The elements of a clip cannot be changed.");
    m_stamp = newStamp();
    notifyHolders();
}

void Element::notifyHolders()
{
    m_box.reset();
    for (Content* holder : m_holders)
        holder->noteChange();
}

Verbatim::Verbatim(ElementType type, Placement placement, StatePtr state, Snippet snippet, const Rect& extent,
                   const Matrix& extentToPage)
    : StatefulElement(std::move(placement), std::move(state)), m_type(type), m_snippet(std::move(snippet)),
      m_extent(extent), m_extentToPage(extentToPage)
{
}

bool Verbatim::paints(Point point) const
{
    const auto pageToExtent = m_extentToPage.inverse();
    // The caller isAt() has already tested the grown box, so a hairline accepts whatever point
    // gets here.
    const bool isHairline = std::min(box().width(), box().height()) < HIT_SLACK;
    return isHairline || (pageToExtent && m_extent.contains(pageToExtent->apply(point)));
}

Rect withStroke(const Rect& box, const GraphicState& state, const Matrix& matrix)
{
    // The round pen becomes an ellipse: width 2 under a = 3, d = 1, b = c = 0 needs 3 sideways and
    // 1 upwards.
    const double radius = std::abs(state.lineWidth) / 2;
    return box.grown(radius * std::hypot(matrix.a, matrix.c), radius * std::hypot(matrix.b, matrix.d));
}

} // namespace host::pdf
