#pragma once

#include "model/element.h"
#include "model/gapbuffer.h"

#include <ranges>

namespace host::pdf {

/// How deep containers nest at most. Everything that walks them may recurse.
inline constexpr int DEEPEST_NESTING = 200;

class Container;

/// Elements in painting order.
class Content final : public Object
{
public:
    Content() = default;
    Content(const Content&) = delete;
    ~Content() override;

    int size() const { return static_cast<int>(m_elements.size()); }
    /// Raises for a bad index.
    Element& at(int index) const;

    auto elements() const
    {
        const auto element = [this](std::size_t index) -> const Element& { return *m_elements[index]; };
        return std::views::iota(std::size_t{0}, m_elements.size()) | std::views::transform(element);
    }

    /// Raises for a bad index, and when the element would come to lie inside itself or too deep.
    void insert(int index, std::shared_ptr<Element> element);
    void append(std::shared_ptr<Element> element) { insert(size(), std::move(element)); }
    void remove(int index);

    /// Grows with every change, at any depth.
    std::uint64_t revision() const { return m_revision; }

    /// Equal for contents that hold the same unchanged elements, or copies of them, in the same arrangement.
    std::vector<std::uint64_t> fingerprint() const;

private:
    friend class Container;
    friend class Element;

    void noteChange();
    void letGo(Element& element);
    void checkRoomFor(const Container& container, int height) const;
    void appendFingerprint(std::vector<std::uint64_t>& stamps) const;

    GapBuffer<std::shared_ptr<Element>> m_elements;
    Container* m_owner = nullptr;
    std::uint64_t m_revision = 0;
};

/// A marked-content sequence.
class Container final : public Element
{
public:
    /// `properties` is empty, or spells the property list.
    explicit Container(ASAtom tag, Snippet properties = {});
    Container(const Container& other);
    ~Container() override;

    ElementType type() const override { return ElementType::Container; }
    std::shared_ptr<Element> copy() const override { return std::make_shared<Container>(*this); }

    ASAtom tag() const { return m_tag; }
    const Snippet& properties() const { return m_properties; }
    Content& content() const { return *m_content; }

private:
    Rect measure() const override;
    bool paints(Point point) const override;

    ASAtom m_tag;
    std::shared_ptr<Content> m_content = std::make_shared<Content>();
    Snippet m_properties;
};

/// Null for another kind of element.
inline const Container* asContainer(const Element& element)
{
    return element.type() == ElementType::Container ? static_cast<const Container*>(&element) : nullptr;
}

} // namespace host::pdf
