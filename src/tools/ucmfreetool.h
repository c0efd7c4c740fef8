#pragma once

#include "ucmeventtool.h"

/// The Free Shape tool. Whenever its work has to end, a shape of three points or more becomes a spot object and a
/// lesser one leaves the page.
class UCMFreeTool final : public UCMEventTool
{
public:
    explicit UCMFreeTool(std::string_view name) : UCMEventTool(name, Input::PointerAndKeys) {}

private:
    UCMDialog* createDialog(wxWindow* parent) override;
    void startWork() override;
    void finishWork() override;
    void resetWork() override;
    void onDrag(const MouseDrag& drag) override;
};
