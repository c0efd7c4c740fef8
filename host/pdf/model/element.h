#pragma once

// An element carries all that is needed to paint it, so it can stand anywhere in any content.

#include "model/graphicstate.h"

#include <boost/container/small_vector.hpp>

namespace host::pdf {

class Content;
class Element;

/// A clip is its parent's, narrowed by one more shape. It never changes.
struct Clip : Object
{
    std::shared_ptr<Clip> parent;
    std::shared_ptr<Element> shape; ///< a path or a text
    int depth = 1;
    /// Whether the source saved its state between the parent and this, which hints that the parent is needed again.
    bool followsSave = true;
};

using ClipPtr = std::shared_ptr<Clip>;

/// Where on the page an element's own space lies, and how much of it shows.
struct Placement
{
    TransformPtr transform;
    ClipPtr clip;
};

/// How far beside a hairline a point still counts as on it, in page space.
inline constexpr double HIT_SLACK = 0.75;

class Element : public Object
{
public:
    bool isElement() const final { return true; }
    virtual ElementType type() const = 0;
    virtual std::shared_ptr<Element> copy() const = 0;

    /// In page space, regardless of the clip.
    const Rect& box() const;
    bool isAt(Point point) const { return box().grown(HIT_SLACK, HIT_SLACK).contains(point) && paints(point); }

    const Placement& placement() const { return m_placement; }
    const Matrix& matrix() const { return matrixOf(m_placement.transform); }
    void setClip(ClipPtr clip);

    bool isVisible() const { return m_isVisible; }
    void hide() { m_isVisible = false; }

    /// From now on every change raises.
    void freeze() { m_isFrozen = true; }

    /// Shared only with copies, and renewed by every change to the element itself.
    std::uint64_t stamp() const { return m_stamp; }

protected:
    explicit Element(Placement placement);
    Element(const Element& other);

    /// To be called before every change.
    void willChange();

private:
    friend class Content;

    virtual Rect measure() const = 0;
    virtual bool paints(Point point) const = 0;

    void notifyHolders();

    mutable std::optional<Rect> m_box;
    Placement m_placement;
    boost::container::small_vector<Content*, 1> m_holders; ///< once for each place in which it sits
    std::uint64_t m_stamp;
    bool m_isVisible = true;
    bool m_isFrozen = false;
};

/// An element that is painted in one graphic state.
class StatefulElement : public Element
{
public:
    const StatePtr& state() const { return m_state; }

protected:
    StatefulElement(Placement placement, StatePtr state) : Element(std::move(placement)), m_state(std::move(state)) {}

    StatePtr m_state;
};

/// Content-stream text that may name one resource, whose name depends on the page on which it is written.
struct Snippet
{
    std::string before;
    ResourcePtr resource;
    std::string after;
};

/// An image, a form, or anything else that is written back as it was read.
class Verbatim final : public StatefulElement
{
public:
    /// It fills the rectangle `extent`, which `extentToPage` maps to page space.
    Verbatim(ElementType type, Placement placement, StatePtr state, Snippet snippet, const Rect& extent,
             const Matrix& extentToPage);

    ElementType type() const override { return m_type; }
    std::shared_ptr<Element> copy() const override { return std::make_shared<Verbatim>(*this); }

    const Snippet& snippet() const { return m_snippet; }

private:
    Rect measure() const override { return m_extentToPage.bounds(m_extent); }
    bool paints(Point point) const override;

    ElementType m_type;
    Snippet m_snippet;
    Rect m_extent;
    Matrix m_extentToPage;
};

/// `box`, in page space, with room for a line of that state drawn along its edge under `matrix`.
Rect withStroke(const Rect& box, const GraphicState& state, const Matrix& matrix);

} // namespace host::pdf
