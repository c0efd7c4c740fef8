#pragma once

#include "pagecontent.h"
#include "ucmeventtool.h"

/// Reshape Object: edits the anchors and handles of a spot object, on one page at a time.
class UCMReshapeTool : public UCMEventTool
{
public:
    explicit UCMReshapeTool(std::string_view name) : UCMEventTool(name, Input::Pointer) {}

private:
    UCMDialog* createDialog(wxWindow* parent) override;
    void startWork() override;
    void finishWork() override;
    void resetWork() override;
    void onZoomChanged() override;

    /// A click on another page than the last only ends the work on that one.
    void trackMouse(AVPageView pageView, int x, int y, UCMModifierFlags modifiers) override;
    void onDrag(const MouseDrag& drag) override;

    /// The page of the last click.
    int m_pageNumber = NO_PAGE;
};
