/*
 * Gives the plug-in its toolbar: a constant table describes the tools, and start-up walks it from
 * top to bottom. For each row the tool is made by the row's factory, entered in the registry and
 * tied to a new button, which then gets its label in the user's language. The translations and the
 * resource path must therefore be ready before createToolButtons() runs.
 */
#include "zqjplugin.h"

#include "logutil/logutil.h"
#include "platformpaths.h"
#include "toolregistry.h"
#include "ucmdirecttools.h"
#include "ucmfreetool.h"
#include "ucmreshapetool.h"
#include "ucmspottool.h"

#include <wx/intl.h>

namespace {

struct ToolRow
{
    std::string_view toolName;
    std::string_view buttonName;
    // Kept untranslated, because wxTRANSLATE only marks the text for the catalogues;
    // createToolButton() looks up the translation.
    const char* label;
    int bitmapResource;
    std::unique_ptr<UCMTool> (*createTool)(std::string_view name);
};

// Gives the constructors one common signature, so that a plain function pointer in the table can
// stand for each tool class.
template <class Tool>
std::unique_ptr<UCMTool> create(std::string_view name)
{
    return std::make_unique<Tool>(name);
}

/// In the order of the buttons.
constexpr ToolRow TOOL_TABLE[] = {
    {"Spot", "R:Spot", wxTRANSLATE("Spot"), 142, create<UCMSpotTool>},
    {"Free", "R:Free", wxTRANSLATE("Free Shape"), 110, create<UCMFreeTool>},
    {"Object", "R:Object", wxTRANSLATE("Object"), 111, create<UCMObjectTool>},
    {"Frame", "R:Frame", wxTRANSLATE("Whole Page"), 112, create<UCMFrameTool>},
    {"Reshape", "R:Reshape", wxTRANSLATE("Reshape Object"), 114, create<UCMReshapeTool>},
    {"Edit", "R:Edit", wxTRANSLATE("Change Object Color"), 113, create<UCMEditTool>},
    {"Delete", "R:Delete", wxTRANSLATE("Delete All Added Objects"), 115, create<UCMDeleteTool>},
};

/// The host takes an icon as the name of its file.
std::string loadButtonBitmap(int resource)
{
    // Resource 142 becomes bitmaps/142.png under the resource path.
    return platform::joinPath(environment().getResourcePath(), "bitmaps/" + std::to_string(resource) + ".png");
}

AVToolBar findOrCreateToolBar()
{
    const AVToolBar existing = AVAppGetToolBarByName(PRODUCT_NAME);
    return existing ? existing : AVToolBarNew(PRODUCT_NAME, PRODUCT_NAME);
}

void createToolButton(AVToolBar toolBar, const ToolRow& row)
{
    const AVToolButton button = AVToolButtonNew(ASAtomFromString(row.buttonName), loadButtonBitmap(row.bitmapResource));
    addTool(row.createTool(row.toolName)).setupToolButton(button);

    const std::string label = wxGetTranslation(row.label).utf8_string();
    AVToolButtonSetHelpText(button, label);
    AVToolButtonSetLabelText(button, label);
    AVToolBarAddButton(toolBar, button, AVToolBarGetButtonByName(toolBar, ASAtomFromString(PRODUCT_NAME)));
}

} // namespace

void createToolButtons()
{
    const AVToolBar toolBar = findOrCreateToolBar();
    for (const ToolRow& row : TOOL_TABLE)
        logutil::reportingOutOfMemory([&] { createToolButton(toolBar, row); });
    AVToolBarUpdateButtonStates(toolBar);
}
