#pragma once

#include "ocmreshapedesigner.h"
#include "ucmdialog.h"

#include <wx/timer.h>

#include <optional>

class PictureChoice;

/// The window of the Reshape Object tool: offers the three modes, and turns the tool's events into calls on the
/// designer. Events are posted to it only between createDesigner and destroyDesigner.
class UCMReshapeDialog : public UCMDialog
{
public:
    UCMReshapeDialog(wxWindow* parent, const wxString& title);

    void createDesigner();
    /// Ends the reshape first.
    void destroyDesigner();

    /// Deselects the object and takes the marks off its page.
    void endReshape();

    /// Selects the object again whose reshaping was undone or redone.
    void update(COMEnvironmentSubject* subject, int aspect) override;

private:
    void doSelectPhase() override;
    void enterErrorPhase() override;

    void createControls();
    void onModeButton(ReshapeMode mode);
    void applyMode(ReshapeMode mode);
    void syncReshapeMode();
    UCMCursorCode decideCursor() const;

    ReshapeTargetInfo hitTest() const;
    bool isInsidePage() const;
    void rememberDragPoint();
    void onMouseDown();
    void pressAnchor();
    void onMouseDrag();
    void dragAnchor(ASFixedPoint previous, ASFixedPoint current);
    void dragHandle(ASFixedPoint previous, ASFixedPoint current);
    void onMouseUp();

    void scheduleMarkRefresh();
    void onTimer();

    /// Present while the tool is active.
    std::optional<OCMReshapeDesigner> m_designer;
    /// In the order of ReshapeMode.
    PictureChoice* m_modeButtons = nullptr;
    wxTimer m_refreshTimer;
    /// While Ctrl is held, which makes any mode work as Move.
    bool m_temporaryMove = false;
};
