/*
 * Keeps a tree of elements linked both ways: a content lists its elements, and an element lists
 * the contents that hold it. Insertion and removal must update both sides and then note the
 * change, which travels upwards through the owning container to its holders. Elements are shared,
 * so one may have several holders.
 */
#include "model/content.h"

namespace host::pdf {

namespace {

/// How many containers deep the element is, itself included.
int heightOf(const Element& element)
{
    // A plain element has height 0, an empty container 1, and a container around that one 2.
    const Container* container = asContainer(element);
    if (!container)
        return 0;
    int inner = 0;
    for (const Element& child : container->content().elements())
        inner = std::max(inner, heightOf(child));
    return inner + 1;
}

void checkIndex(int index, int end)
{
    if (index < 0 || index >= end)
        throw HostError("The content has no element at that position.");
}

} // namespace

// Shared elements may outlive this content, and would otherwise keep a dangling pointer to it
// among their holders.
Content::~Content()
{
    for (int index = 0; index < size(); ++index)
        letGo(at(index));
}

Element& Content::at(int index) const
{
    checkIndex(index, size());
    return *m_elements[index];
}

void Content::insert(int index, std::shared_ptr<Element> element)
{
    // An index equal to the size appends. All checks come before the first change, so a refused
    // element leaves the content as it was.
    checkIndex(index, size() + 1);
    if (const Container* container = asContainer(*element))
        checkRoomFor(*container, heightOf(*container));
    m_elements.insert(index, element);
    element->m_holders.push_back(this);
    noteChange();
}

void Content::remove(int index)
{
    // The element must be released first, as erasing may destroy it.
    letGo(at(index));
    m_elements.erase(index);
    noteChange();
}

std::vector<std::uint64_t> Content::fingerprint() const
{
    std::vector<std::uint64_t> stamps;
    appendFingerprint(stamps);
    return stamps;
}

void Content::noteChange()
{
    ++m_revision;
    if (m_owner)
        m_owner->notifyHolders();
}

void Content::letGo(Element& element)
{
    // Removes one entry only, so an element that lies here twice stays registered for its other
    // place.
    element.m_holders.erase(std::ranges::find(element.m_holders, this));
}

// Climbs through every holder up to the outermost contents. Meeting `container` on the way means
// it would enclose itself. The height grows by one per level: a container of height 3 put into one
// at the top level is checked as 3, then as 4.
void Content::checkRoomFor(const Container& container, int height) const
{
    if (m_owner == &container)
        throw HostError("A container cannot be put inside itself.");
    if (height > DEEPEST_NESTING)
        throw HostError("The containers are nested too deeply.");
    if (m_owner)
        for (const Content* holder : m_owner->m_holders)
            holder->checkRoomFor(container, height + 1);
}

void Content::appendFingerprint(std::vector<std::uint64_t>& stamps) const
{
    // The size marks where each level ends. A container around x gives 1, c, 1, x, but an empty
    // container followed by x gives 2, c, 0, x.
    stamps.push_back(m_elements.size());
    for (const Element& element : elements()) {
        stamps.push_back(element.stamp());
        if (const Container* container = asContainer(element))
            container->content().appendFingerprint(stamps);
    }
}

Container::Container(ASAtom tag, Snippet properties)
    : Element(Placement{}), m_tag(tag), m_properties(std::move(properties))
{
    m_content->m_owner = this;
}

Container::Container(const Container& other) : Element(other), m_tag(other.m_tag), m_properties(other.m_properties)
{
    for (const Element& element : other.content().elements())
        m_content->append(element.copy());
    // Set only after the copies are in, so that filling the content does not send notices through
    // a container still being built.
    m_content->m_owner = this;
}

Container::~Container()
{
    // The content is held by a shared pointer and may live on, so it must not keep pointing here.
    m_content->m_owner = nullptr;
}

Rect Container::measure() const
{
    Rect all;
    for (const Element& element : m_content->elements())
        all.include(element.box());
    return all;
}

bool Container::paints(Point point) const
{
    return std::ranges::any_of(m_content->elements(), [point](const Element& element) { return element.isAt(point); });
}

} // namespace host::pdf
