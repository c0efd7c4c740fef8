#pragma once

#include "pageview.h"
#include "undolist.h"

struct AVDocRec
{
};

namespace host {

/// An open file with what the viewer keeps for it.
struct Document : AVDocRec
{
    using ViewListener = std::function<void(Document& document, std::uint32_t flags)>;

    /// Raises pdf::OpenError.
    Document(const std::filesystem::path& path, AVTool tool, Size viewport, const ViewListener& listener)
        : file(std::filesystem::absolute(path)), pdf(path),
          view(pdf, viewport, [this, listener](std::uint32_t flags) { listener(*this, flags); }), activeTool(tool)
    {
    }

    std::filesystem::path file; ///< where it was opened from or last saved to
    pdf::Document pdf;
    PageView view;
    UndoList undoList;
    AVTool activeTool;
    bool saveRefused = false; ///< by a plug-in, since the tools were last asked to finish their work
};

} // namespace host
