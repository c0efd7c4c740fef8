#pragma once

#include "engine/fileobject.h"

namespace host::pdf {

/// The pages under `root`, numbered as MuPDF numbers them; a page that is lost is null. A count that promises too
/// many is mended. Raises for a tree that loops, repeats a branch or is absurdly deep.
std::vector<FileObject> collectPages(const Engine& engine, const FileObject& root);

} // namespace host::pdf
