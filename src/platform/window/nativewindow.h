#pragma once

// What the toolkit cannot do without reaching down to the desktop's own windows.

#include <wx/frame.h>

namespace platform {

/// The desktop's part of starting the toolkit, for a process in which the desktop's own toolkit is already running.
/// False without a display.
bool joinNativeToolkit();

/// Stands for a top-level window that belongs to someone else, so that toolkit windows can float and be centred
/// over it. It never shows, moves or destroys that window. Its children go when it goes.
class ForeignFrame : public wxFrame
{
public:
    /// `nativeWindow` may be null; children then have nothing to float over.
    explicit ForeignFrame(void* nativeWindow);
    ~ForeignFrame() override;

    void bringToTop();

    wxLayoutDirection GetLayoutDirection() const override;

protected:
    void DoGetPosition(int* x, int* y) const override;
    void DoGetScreenPosition(int* x, int* y) const override;
    void DoGetSize(int* width, int* height) const override;
};

/// While it lives, each message box that comes up is made wide enough for the desktop to show its whole title beside
/// the buttons of its title bar. A short message would otherwise leave a long title cut short.
class WholeMessageBoxTitles
{
public:
    WholeMessageBoxTitles();
    WholeMessageBoxTitles(const WholeMessageBoxTitles&) = delete;
    WholeMessageBoxTitles& operator=(const WholeMessageBoxTitles&) = delete;
    ~WholeMessageBoxTitles();

private:
    unsigned long m_hook;
};

/// The native window of the top-level window that holds `window`.
void* nativeWindowOf(wxWindow& window);

/// Takes the keyboard focus from the controls of a top-level window, shown or not, without raising that window.
void takeFocusFromControls(wxWindow& window);

/// The height of a static text's label when it is broken into lines of that width, also in scripts without spaces.
int wrappedTextHeight(const wxWindow& staticText, int width);

/// What assistive technology calls a control that shows no text.
void setAccessibleName(wxWindow& control, const wxString& name);

/// Room to the left and right of a control that no sizer places.
void setSideMargins(wxWindow& control, int pixels);

/// Room between the frame of a multi-line text field and its text.
void setTextMargins(wxWindow& textField, int pixels);

/// Has a combo box cut a text that is too long for it. It would otherwise push its picture out of sight.
void ellipsizeItems(wxWindow& comboBox);

/// Takes away the padding that the desktop's theme puts around a button's picture.
void removeButtonPadding(wxWindow& button);

} // namespace platform
