/*
 * Walks through the open documents and describes the first thing still held, so the caller gets
 * one cause and its file name even if there are more. Within a document, contents come before
 * pages, undo and view.
 */
#include "atrest.h"

namespace test {

std::optional<std::string> findUnfinished(const host::Application& application)
{
    for (const auto& document : application.documents()) {
        const std::string name = document->file.filename();
        if (document->pdf.acquisitions().contents != 0)
            return "a page's content is still acquired in " + name;
        if (document->pdf.acquisitions().pages != 0)
            return "a page is still acquired in " + name;
        if (document->undoList.isOperationOpen())
            return "an undo operation is still open in " + name;
        if (document->view.isHeld())
            return "a view operation is still open in " + name;
    }
    return std::nullopt;
}

} // namespace test
