// The calls of PDFEditRead and PDFEditWrite for contents, clips, containers and elements of any kind.

#include "model/content.h"
#include "model/text.h"
#include "sdkhost.h"

namespace host::calls {

using namespace pdf;

void PDEAcquire(PDEObject object)
{
    resolve<Object>(object).acquire();
}

void PDERelease(PDEObject handle)
{
    // Goes through find, not resolve as PDEAcquire does, so a handle for which it yields null is
    // passed over in silence.
    if (Object* object = Object::find(handle))
        object->release();
}

int PDEContentGetNumElems(PDEContent content)
{
    return resolve<Content>(content).size();
}

PDEElement PDEContentGetElem(PDEContent content, int index)
{
    // The element remains part of the content, so it is lent; calls that make a new object, such
    // as PDEElementCopy, use handOver.
    return lend<PDEElement>(&resolve<Content>(content).at(index));
}

void PDEContentAddElem(PDEContent handle, int addAfter, PDEElement element)
{
    Content& content = resolve<Content>(handle);
    // Turns "after this index" into a position to insert at. With three elements, -1 gives 0, the
    // front; 1 gives 2; and 10 is cut to 2 and gives 3, the end. In empty content the cut gives
    // -1, so the position is 0.
    content.insert(std::min(addAfter, content.size() - 1) + 1, share<Element>(element));
}

void PDEContentRemoveElem(PDEContent content, int index)
{
    resolve<Content>(content).remove(index);
}

ElementType PDEObjectGetType(PDEElement element)
{
    return resolve<Element>(element).type();
}

PDEElement PDEElementCopy(PDEElement element)
{
    return handOver<PDEElement>(resolve<Element>(element).copy());
}

ASFixedRect PDEElementGetBBox(PDEElement element)
{
    return toFixed(resolve<Element>(element).box());
}

ASFixedMatrix PDEElementGetMatrix(PDEElement element)
{
    return toFixed(resolve<Element>(element).matrix());
}

bool PDEElementIsAtPoint(PDEElement element, ASFixedPoint point)
{
    // Callers speak in fixed-point numbers and the model in its own, so points are converted on
    // the way in and boxes and matrices on the way out.
    return resolve<Element>(element).isAt(fromFixed(point));
}

bool PDEElementIsCurrentlyVisible(PDEElement element)
{
    return resolve<Element>(element).isVisible();
}

PDEClip PDEElementGetClip(PDEElement element)
{
    return lend<PDEClip>(resolve<Element>(element).placement().clip.get());
}

void PDEElementSetClip(PDEElement element, PDEClip clip)
{
    resolve<Element>(element).setClip(shareOrNull<Clip>(clip));
}

int PDEClipGetNumElems(PDEClip clip)
{
    return resolve<Clip>(clip).depth;
}

PDEElement PDEClipGetElem(PDEClip handle, int index)
{
    const Clip* clip = &resolve<Clip>(handle);
    // Without this check a negative index would walk past the outermost clip to a null parent, and
    // one that is too large would quietly return the innermost shape.
    if (index < 0 || index >= clip->depth)
        throw HostError("The clip has no element at that position.");
    // Clips are linked from the innermost outwards, while index 0 means the outermost, whose depth
    // is 1. From a clip of depth 3, index 2 stays put and index 0 climbs two parents.
    while (clip->depth > index + 1)
        clip = clip->parent.get();
    return lend<PDEElement>(clip->shape.get());
}

PDEContainer PDEContainerCreate(ASAtom tag)
{
    // The null atom stands for the empty text, so it is refused here too; a number that is no atom
    // already raises in ASAtomGetString.
    if (ASAtomGetString(tag).empty())
        throw HostError("A container needs a tag.");
    return handOver<PDEContainer>(std::make_shared<Container>(tag));
}

ASAtom PDEContainerGetMCTag(PDEContainer container)
{
    return resolve<Container>(container).tag();
}

PDEContent PDEContainerGetContent(PDEContainer container)
{
    // Lent, not copied: adding or removing elements through this handle changes the container
    // itself.
    return lend<PDEContent>(&resolve<Container>(container).content());
}

ASFixedRect PDEFormGetBBox(PDEForm form)
{
    // Needed because PDEElementGetBBox answers for elements of any type.
    if (PDEObjectGetType(form) != ElementType::Form)
        throw HostError("The element is not a form.");
    return PDEElementGetBBox(form);
}

int PDETextGetNumRuns(PDEText text)
{
    return static_cast<int>(resolve<Text>(text).runs().size());
}

PDETextState PDETextGetTextState(PDEText text, int run)
{
    return {resolve<Text>(text).run(run).state->text.renderMode};
}

ASFixedRect PDETextGetBBox(PDEText handle, int run)
{
    const Text& text = resolve<Text>(handle);
    return toFixed(text.boxOf(text.run(run)));
}

bool PDETextIsAtPoint(PDEText handle, int run, ASFixedPoint point)
{
    const Text& text = resolve<Text>(handle);
    return text.isRunAt(text.run(run), fromFixed(point));
}

} // namespace host::calls
