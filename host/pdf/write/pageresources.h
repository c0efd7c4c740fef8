#pragma once

#include "engine/pdffile.h"

#include <map>
#include <optional>
#include <set>
#include <unordered_map>

namespace host::pdf {

/// The names by which newly written content knows its resources.
///
/// The page keeps the resources that it had, under their names, since forms, patterns and fonts may use them too.
/// Only those that an earlier save of ours added are dropped when the content no longer needs them.
class PageResources
{
public:
    PageResources(PdfFile& file, PageId page) : m_file(file), m_page(page) {}

    /// Raises for a resource of another document.
    const std::string& nameOf(const ResourcePtr& resource);

    /// A form of our own making, whose content was written with names of this page between `startForm` and now. It
    /// is given those resources.
    void startForm();
    ResourcePtr finishForm(std::string content, const Rect& box);

    /// Whether every engine clips alike by the glyphs of the font: it is a font of this document's pages, and not of
    /// Type 3.
    bool clipsAlikeEverywhere(const ResourcePtr& font) const;

    /// A new resource dictionary for the page in `target`, which holds the same bytes as the file being named for.
    FileObject makeDictionary(PdfFile& target) const;

private:
    bool isAtHome(const Resource& resource) const { return resource.home == m_page && !resource.name.empty(); }
    std::string chooseName(const ResourcePtr& resource);

    PdfFile& m_file;
    PageId m_page;
    std::unordered_map<ResourcePtr, std::string> m_names;
    std::set<std::string> m_ownNamesInUse;
    std::vector<ResourcePtr> m_added;
    int m_lastNumber = 0;
    std::optional<std::vector<ResourcePtr>> m_namedInForm;
    std::map<ResourcePtr, std::vector<ResourcePtr>> m_formResources;
};

} // namespace host::pdf
