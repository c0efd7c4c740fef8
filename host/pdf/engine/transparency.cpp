/*
 * Decides whether a page contains transparency, and whether its group asks for blending in RGB or
 * grey. The search keeps a list of pending objects, seeded with the page's resources and printed
 * annotations. Each object is tested and then adds what its own resources name, until one is
 * transparent or none are left.
 */
#include "engine/transparency.h"

#include <set>

namespace host::pdf {

namespace {

constexpr int PROCESS_INKS = 4;

bool isAdditive(const FileObject& space)
{
    // A profile is judged by its number of components: 3 counts as additive, 4 does not.
    const std::string_view family = familyOf(space);
    if (family == "ICCBased")
        return space.at(1)["N"].integer() < PROCESS_INKS;
    return family == "DeviceRGB" || family == "CalRGB" || family == "DeviceGray" || family == "CalGray";
}

/// Of an extended graphic state, an image, a form or an annotation: they spell it alike.
bool isTransparent(const FileObject& object)
{
    // A missing opacity is no number and so counts as opaque; 0.5 is transparent, 1 is not.
    // Likewise an SMask that is the name None is no dictionary and does not count.
    const auto isSeeThrough = [&](const char* key) { return object[key].isNumber() && object[key].number() < 1; };
    const std::string_view blendMode = object["BM"].name();
    return isSeeThrough("ca") || isSeeThrough("CA") || object["SMask"].isDictionary() ||
           object["Group"].isDictionary() || object["Subtype"].name() == "Highlight" ||
           (!blendMode.empty() && blendMode != "Normal" && blendMode != "Compatible");
}

} // namespace

bool usesTransparency(const PdfFile& file, int pageNumber)
{
    std::vector<FileObject> pending;
    std::set<pdf_obj*> seenTables;
    const auto addResources = [&](const FileObject& resources) {
        for (const char* kind : {category::EXT_GSTATE, category::XOBJECT, category::PATTERN}) {
            const FileObject table = resources[kind];
            // Forms may share a table or lead back to one another; opening each table once lets
            // the search end.
            if (seenTables.insert(table.get()).second)
                for (const std::string& name : table.keys())
                    pending.push_back(table[name]);
        }
    };

    addResources(file.sourceResources(pageNumber));
    const FileObject annotations = file.page(pageNumber)["Annots"];
    for (int index = 0; index < annotations.size(); ++index) {
        if (const FileObject annotation = annotations.at(index); annotation["F"].integer() & PDF_ANNOT_IS_PRINT) {
            pending.push_back(annotation);
            pending.push_back(annotation["AP"]["N"]);
        }
    }

    while (!pending.empty()) {
        const FileObject object = std::move(pending.back());
        pending.pop_back();
        if (isTransparent(object))
            return true;
        addResources(object["Resources"]);
    }
    return false;
}

bool isCompositedInLight(const PdfFile& file, int pageNumber)
{
    // The group is looked at first, so the resources are searched only when the answer depends on
    // them.
    return isAdditive(file.page(pageNumber)["Group"]["CS"]) && usesTransparency(file, pageNumber);
}

} // namespace host::pdf
