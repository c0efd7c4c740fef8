// The table Cos, and the colour spaces and extended graphic states that are made of such objects.

#include "model/overprint.h"
#include "model/syntax.h"
#include "openfile.h"
#include "sdkhost.h"

namespace host::calls {

using namespace pdf;

namespace {

using Kind = CosValue::Kind;

/// A CosValue that is still being put together, and shares its items with their handles.
struct CosObject final : Object
{
    // Numbers and names are both Kind::Text; a name's text begins with a slash.
    Kind kind = Kind::Text;
    std::string text;
    // The elements of an array, or the keys and values of a dictionary or stream in turn, each key
    // at an even index.
    std::vector<std::shared_ptr<CosObject>> items;

    // Copies the whole tree, so changes made later through the handles do not reach the result. An
    // object that is held in two places is copied twice.
    CosValue value() const
    {
        CosValue value{kind, text, {}};
        for (const auto& item : items)
            value.items.push_back(item->value());
        return value;
    }

    // Searches this object and everything below it. The search ends because shareAsItemOf lets no
    // cycle come about.
    bool holds(const CosObject& other) const
    {
        return this == &other || std::ranges::any_of(items, [&](const auto& item) { return item->holds(other); });
    }
};

std::shared_ptr<CosObject> makeObject(Kind kind, std::string text)
{
    auto object = std::make_shared<CosObject>();
    object->kind = kind;
    object->text = std::move(text);
    return object;
}

CosObj newObject(CosDoc document, Kind kind, std::string text = {})
{
    // Looked up only as a check on the handle; the object does not record its document.
    resolve<OpenFile>(document);
    return handOver<CosObj>(makeObject(kind, std::move(text)));
}

CosObject& resolveKind(CosObj handle, Kind kind)
{
    CosObject& object = resolve<CosObject>(handle);
    if (object.kind != kind)
        throw HostError("A PDF object is of the wrong kind.");
    return object;
}

std::shared_ptr<CosObject> shareAsItemOf(const CosObject& holder, CosObj handle)
{
    auto item = share<CosObject>(handle);
    // A cycle would send value() and holds() into endless recursion. If array A is already in
    // array B, putting B into A is refused, because B holds A; so is putting A into itself.
    if (item->holds(holder))
        throw HostError("A PDF object cannot be put inside itself.");
    return item;
}

CosValue nameOf(ASAtom atom)
{
    return CosValue::name(ASAtomGetString(atom));
}

PDEColorSpace newColorSpace(CosValue array)
{
    // A copy, because the array is moved away below. An empty array has no family and is refused
    // like an unknown one.
    const std::string family = array.items.empty() ? "" : array.items.front().text;
    auto space = std::make_shared<ColorSpace>();
    // Also bars the space from being the alternate of another spot colour, see
    // PDEColorSpaceCreate.
    space->isTint = family == "/Separation";
    if (family == "/Lab")
        space->components = 3;
    else if (family == "/Separation")
        space->components = 1;
    else
        throw HostError("A colour space of that family cannot be made.");
    space->resource = internResource(category::COLOR_SPACE, std::move(array));
    return handOver<PDEColorSpace>(space);
}

} // namespace

CosObj CosNewInteger(CosDoc document, int value)
{
    return newObject(document, Kind::Text, std::to_string(value));
}

CosObj CosNewFloat(CosDoc document, float value)
{
    std::string text;
    appendNumber(text, value);
    return newObject(document, Kind::Text, std::move(text));
}

CosObj CosNewName(CosDoc document, ASAtom name)
{
    return newObject(document, Kind::Text, nameOf(name).text);
}

CosObj CosNewArray(CosDoc document)
{
    return newObject(document, Kind::Array);
}

CosObj CosNewDict(CosDoc document)
{
    return newObject(document, Kind::Dictionary);
}

CosObj CosNewStream(CosDoc document, std::string_view data, CosObj attributes)
{
    // Checked before the stream is made, so attributes of the wrong kind raise without leaving a
    // new handle behind.
    const CosObject& dictionary = resolveKind(attributes, Kind::Dictionary);
    const CosObj stream = newObject(document, Kind::Stream, std::string(data));
    // Copies the list but shares the items: a key put into the dictionary later does not reach the
    // stream, while an element appended to an array in it does. CosDictPut refuses streams, so the
    // attributes must be complete by now.
    resolve<CosObject>(stream).items = dictionary.items;
    return stream;
}

void CosArrayAppend(CosObj array, CosObj value)
{
    CosObject& holder = resolveKind(array, Kind::Array);
    // The array shares the object, so later changes through the value's own handle show up in it.
    holder.items.push_back(shareAsItemOf(holder, value));
}

void CosDictPut(CosObj dictionary, ASAtom key, CosObj value)
{
    CosObject& holder = resolveKind(dictionary, Kind::Dictionary);
    // Done before the list is touched, so a value that is refused leaves the dictionary unchanged.
    const auto item = shareAsItemOf(holder, value);
    const std::string name = nameOf(key).text;
    // Steps over the keys alone and replaces the value of one that exists, so no key occurs twice.
    // In /A 1 /B 2, putting /B matches at index 2 and replaces index 3.
    for (std::size_t i = 0; i < holder.items.size(); i += 2) {
        if (holder.items[i]->text == name) {
            holder.items[i + 1] = item;
            return;
        }
    }
    holder.items.insert(holder.items.end(), {makeObject(Kind::Text, name), item});
}

PDEColorSpace PDEColorSpaceCreateFromName(ASAtom name)
{
    const auto space = ColorSpace::device(ASAtomGetString(name));
    if (!space)
        throw HostError("There is no device colour space of that name.");
    return handOver<PDEColorSpace>(space);
}

PDEColorSpace PDEColorSpaceCreateFromCosObj(CosObj array)
{
    // The colour space gets a snapshot; appending to the array afterwards does not alter it.
    return newColorSpace(resolveKind(array, Kind::Array).value());
}

PDEColorSpace PDEColorSpaceCreate(const PDESeparationColorData& separation)
{
    const ColorSpace& alternate = resolve<ColorSpace>(separation.alternate);
    // Patterns, other tints and spaces whose resource has a home other than the default PageId are
    // refused, since the alternate's value is copied into the new array on its own.
    if (alternate.isPattern || alternate.isTint || (alternate.resource && alternate.resource->home != PageId{}))
        throw HostError("That colour space cannot stand in for a spot colour.");
    // The order is that of the PDF format: family, name of the spot colour, alternate space, tint
    // transform. The leading name also steers newColorSpace to its branch for one component.
    return newColorSpace({Kind::Array,
                          {},
                          {CosValue::name("Separation"), nameOf(separation.name),
                           alternate.resource ? alternate.resource->value : CosValue::name(alternate.family),
                           resolve<CosObject>(separation.tintTransform).value()}});
}

PDEExtGState PDEExtGStateCreateNew(CosDoc document)
{
    resolve<OpenFile>(document);
    const auto state = std::make_shared<ExtGState>();
    // A new state says explicitly that overprint is off, until PDEExtGStateSetOverprint says
    // otherwise.
    state->dictionaries = {overprintDictionary(false)};
    return handOver<PDEExtGState>(state);
}

void PDEExtGStateSetOverprint(PDEExtGState handle, bool overprint)
{
    ExtGState& state = resolve<ExtGState>(handle);
    if (state.isInUse)
        throw HostError("An extended graphic state cannot be changed once it is in use.");
    // Replaces the list instead of adding to it, so only the last setting counts.
    state.dictionaries = {overprintDictionary(overprint)};
}

} // namespace host::calls
