#include "toolregistry.h"

#include "ucmtool.h"

namespace {

std::vector<std::unique_ptr<UCMTool>> gTools;

} // namespace

UCMTool& addTool(std::unique_ptr<UCMTool> tool)
{
    return *gTools.emplace_back(std::move(tool));
}

const std::vector<std::unique_ptr<UCMTool>>& pluginTools()
{
    return gTools;
}

UCMTool* findPluginTool(AVTool tool)
{
    if (!tool)
        return nullptr;
    const auto found = std::ranges::find(gTools, AVToolGetType(tool), &UCMTool::getType);
    return found == gTools.end() ? nullptr : found->get();
}

bool documentPermits(AVDoc document, std::uint32_t permission)
{
    return document && (PDDocGetPermissions(AVDocGetPDDoc(document)) & permission) != 0;
}

bool activeDocumentPermits(std::intptr_t permission)
{
    return documentPermits(AVAppGetActiveDoc(), static_cast<std::uint32_t>(permission));
}
