/*
 * Counts and visits tagged containers in the pages of an open document, and searches saved files
 * for leftover tags. The counts hand a visitor to walkPage, directly or through forEachTagged; it
 * acquires the page and its content, lets walkContent go through the tree, and releases both. The
 * visitor's answer decides whether a container is entered. appendForeignElement changes a page
 * instead, and workMarksIn reads the file itself with external programs.
 */
#include "taggedcontent.h"

#include "command.h"
#include "files.h"
#include "sdkhost.h"

#include <iterator>
#include <sstream>

namespace scenario {
namespace {

namespace calls = host::calls;

// The deleter is the host's release function; it runs at the end of the scope, unless the handle
// is null.
template <typename Handle>
using Acquired = std::unique_ptr<std::remove_pointer_t<Handle>, void (*)(Handle)>;

/// Says whether to look inside the element, if it is a container. `tag` is empty for other elements.
using Visitor = std::function<bool(PDEElement element, std::string_view tag)>;

// A container is visited before its contents. For other elements the visitor's answer has no
// effect.
void walkContent(PDEContent content, const Visitor& visit)
{
    for (int index = 0; index < calls::PDEContentGetNumElems(content); ++index) {
        const PDEElement element = calls::PDEContentGetElem(content, index);
        // Valid only if the type check below finds a container; it is not used otherwise.
        const auto container = static_cast<PDEContainer>(element);
        if (calls::PDEObjectGetType(element) != ElementType::Container)
            visit(element, {});
        else if (visit(element, calls::ASAtomGetString(calls::PDEContainerGetMCTag(container))))
            walkContent(calls::PDEContainerGetContent(container), visit);
    }
}

void walkPage(const host::Document& document, int pageNumber, const Visitor& visit)
{
    // Starts out empty with its deleter in place, so the page is released even if acquiring its
    // content throws.
    Acquired<PDPage> page(nullptr, calls::PDPageRelease);
    PDEContent content = nullptr;
    try {
        page.reset(calls::PDDocAcquirePage(document.pdf.handle(), pageNumber));
        content = calls::PDPageAcquirePDEContent(page.get());
    } catch (const HostError&) {
        // Only failures to acquire end here; an error during the walk reaches the caller.
        return;
    }
    // Declared after `page` and so destroyed before it: the content is released while the page is
    // still held.
    const Acquired<PDPage> contentHold(page.get(), calls::PDPageReleasePDEContent);
    walkContent(content, visit);
}

} // namespace

// `tag` must not be empty, because plain elements come with an empty tag and would be cast to
// containers.
void forEachTagged(const host::Document& document, int pageNumber, std::string_view tag,
                   const std::function<void(PDEContainer)>& visit)
{
    walkPage(document, pageNumber, [&](PDEElement element, std::string_view found) {
        if (found == tag)
            visit(static_cast<PDEContainer>(element));
        // A match is not entered, so a container of the same tag inside it is not visited.
        return found != tag;
    });
}

int countArtwork(const host::Document& document)
{
    int count = 0;
    for (int page = 0; page < document.pdf.pageCount(); ++page) {
        // A path, a foreign container with two paths and a spot object give 1 + (1 + 2) + 0 = 4.
        walkPage(document, page, [&](PDEElement, std::string_view tag) {
            count += tag != OBJECT_TAG;
            return tag != OBJECT_TAG;
        });
    }
    return count;
}

int countTagged(const host::Document& document, std::string_view tag)
{
    int count = 0;
    for (int page = 0; page < document.pdf.pageCount(); ++page)
        forEachTagged(document, page, tag, [&](PDEContainer) { ++count; });
    return count;
}

int countAnchors(const host::Document& document)
{
    int count = 0;
    forEachTagged(document, document.view.pageNumber(), OBJECT_TAG, [&](PDEContainer object) {
        // Only the first element of each object is read, and it has to be a path.
        const PDEPathData data =
            calls::PDEPathGetData(calls::PDEContentGetElem(calls::PDEContainerGetContent(object), 0));
        // Each operator is one word, followed by two for each of its points: 1 + 2 = 3 words with
        // one point, 1 + 6 = 7 with three. Whatever its points, an operator counts as one anchor,
        // but closing the path adds none.
        for (std::size_t word = 0; word < data.size();) {
            const auto op = static_cast<PathOp>(data[word]);
            count += op != PathOp::ClosePath;
            word += 1 + 2 * pointCount(op);
        }
    });
    return count;
}

int countTaggedPaths(const host::Document& document, std::string_view tag, bool (*accepts)(PaintOp))
{
    int count = 0;
    const auto countPaths = [&](PDEContainer container) {
        const PDEContent content = calls::PDEContainerGetContent(container);
        for (int index = 0; index < calls::PDEContentGetNumElems(content); ++index) {
            const PDEElement element = calls::PDEContentGetElem(content, index);
            // The type is tested first, so that only paths are asked for their paint.
            count +=
                calls::PDEObjectGetType(element) == ElementType::Path && accepts(calls::PDEPathGetPaintOp(element));
        }
    };
    for (int page = 0; page < document.pdf.pageCount(); ++page)
        forEachTagged(document, page, tag, countPaths);
    return count;
}

// Host errors are not caught here, unlike in walkPage.
void appendForeignElement(const host::Document& document)
{
    const Acquired<PDPage> page(calls::PDDocAcquirePage(document.pdf.handle(), document.view.pageNumber()),
                                calls::PDPageRelease);
    const PDEContent content = calls::PDPageAcquirePDEContent(page.get());
    const Acquired<PDPage> contentHold(page.get(), calls::PDPageReleasePDEContent);

    const PDEPath path = calls::PDEPathCreate();
    // Held until the content has been set on the page, then released before the content and the
    // page.
    const Acquired<PDEObject> pathHold(path, calls::PDERelease);
    calls::PDEContentAddElem(content, AFTER_LAST, path);
    calls::PDPageSetPDEContent(page.get());
}

std::set<std::string> workMarksIn(const std::filesystem::path& pdf)
{
    // A damaged file is searched as far as qpdf gets.
    const test::Path plain = test::scratchFile("plain.pdf");
    // Tags in compressed or encrypted streams would be hidden from grep. The exit status is not
    // looked at.
    test::runCommand({"qpdf", "--decrypt", "--stream-data=uncompress", std::filesystem::absolute(pdf), plain});
    // Only the name is printed, without slash or operator: "/ZQJScope BMC" gives "ZQJScope". The C
    // locale and -a let grep search binary data byte by byte.
    std::istringstream found(
        test::runCommand({"env", "LC_ALL=C", "grep", "-aoP", R"((?<=/)ZQJ\w+(?=\s+BMC))", plain}).output);
    std::filesystem::remove(plain);

    // Splits the output at white space; the set drops repeated tags.
    std::set<std::string> tags(std::istream_iterator<std::string>{found}, {});
    tags.erase(std::string(OBJECT_TAG));
    return tags;
}

} // namespace scenario
