#pragma once

#include "document.h"

#include <set>

namespace scenario {

inline constexpr std::string_view OBJECT_TAG = "ZQJObject";

/// Visits the page's containers with that tag, however deep they lie. A page that cannot be read has none.
void forEachTagged(const host::Document& document, int pageNumber, std::string_view tag,
                   const std::function<void(PDEContainer)>& visit);

/// On all pages.
int countTagged(const host::Document& document, std::string_view tag);

/// Of the paths of the spot objects on the page on view.
int countAnchors(const host::Document& document);

/// The elements on all pages, containers included, that are no spot objects and lie in none.
int countArtwork(const host::Document& document);

/// The paths directly inside the containers with that tag whose paint `accepts` takes, on all pages.
int countTaggedPaths(const host::Document& document, std::string_view tag, bool (*accepts)(PaintOp));

/// Appends an empty path to the page on view, as another plug-in might.
void appendForeignElement(const host::Document& document);

/// The plug-in's tags other than that of a finished object that qpdf finds in the file.
std::set<std::string> workMarksIn(const std::filesystem::path& pdf);

} // namespace scenario
