#pragma once

// What the tools share with each other and with the document notifications.

#include "sdk.h"

#include <memory>
#include <utility>
#include <vector>

class UCMTool;

/// The host's tool to return to when one of the plug-in's is given up.
inline AVTool gPreviousTool = nullptr;

/// While it is false, the host's request to finish all work on the pages is ignored.
inline bool gRefreshEnabled = true;

/// Clears gRefreshEnabled while it lives, so that work which changes a page is not reset halfway through.
class RefreshPause
{
public:
    RefreshPause() = default;
    ~RefreshPause() { gRefreshEnabled = m_wasEnabled; }

    RefreshPause(const RefreshPause&) = delete;
    RefreshPause& operator=(const RefreshPause&) = delete;

private:
    bool m_wasEnabled = std::exchange(gRefreshEnabled, false);
};

/// Keeps the tool for as long as the plug-in is loaded.
UCMTool& addTool(std::unique_ptr<UCMTool> tool);
/// In the order in which they were added.
const std::vector<std::unique_ptr<UCMTool>>& pluginTools();
/// The plug-in's tool behind a tool of the host; null for one of the host's own, and for null.
UCMTool* findPluginTool(AVTool tool);

/// Whether there is a document and it grants the PERMISSION_* bit.
bool documentPermits(AVDoc document, std::uint32_t permission);
/// The compute-enabled procedure of buttons and menu items, whose client value is the permission that they need.
bool activeDocumentPermits(std::intptr_t permission);
