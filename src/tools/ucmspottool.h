#pragma once

#include "ucmeventtool.h"

/// The tool with which the user draws around an object to have its outline found.
class UCMSpotTool : public UCMEventTool
{
public:
    explicit UCMSpotTool(std::string_view name) : UCMEventTool(name, Input::PointerAndKeys) {}

private:
    UCMDialog* createDialog(wxWindow* parent) override;
    void startWork() override;
    void finishWork() override;
    void resetWork() override;
    void onDrag(const MouseDrag& drag) override;
};
