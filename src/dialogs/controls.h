#pragma once

// The small parts from which all windows are laid out. Controls belong to their parent, sizers to the sizer or
// window that they are added to. Sizes in pixels are minimums: a control is never made smaller than it needs to be.

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <functional>
#include <vector>

/// The usual gaps, in pixels: around a control, around a block of controls, and around a window's content.
inline constexpr int CONTROL_BORDER = 2;
inline constexpr int BLOCK_BORDER = 4;
inline constexpr int WINDOW_BORDER = 8;

/// For an item of a horizontal sizer: centred vertically, with a border all round.
wxSizerFlags rowItem(int border = CONTROL_BORDER);
/// For an item of a vertical sizer: at the left, with a border all round.
wxSizerFlags columnItem(int border = CONTROL_BORDER);

/// The controls side by side, each a rowItem.
wxBoxSizer* createRow(std::initializer_list<wxWindow*> controls);

wxStaticText* createLabel(wxWindow* parent, const wxString& text);
/// A text of that width, as high as its lines need.
wxStaticText* createWrappedLabel(wxWindow* parent, const wxString& text, int width);
/// The names of a slider's two ends, as far apart as the row is wide.
wxSizer* createEndLabels(wxWindow* parent, const wxString& left, const wxString& right);
wxButton* createButton(wxWindow* parent, const wxString& label, std::function<void()> onClick, int minWidth = 0);
wxCheckBox* createCheckBox(wxWindow* parent, const wxString& label, std::function<void()> onClick);

/// Gives the window its content, with a border all round, and makes the window just that large.
void setContent(wxWindow& window, wxSizer* content, int border = WINDOW_BORDER);

/// The font of all the plug-in's windows. Set it before the controls are created.
wxFont windowFont();

/// Puts the product's name for every "%ProductName" of a translated text.
wxString withProductName(wxString text);

enum class ControlKind
{
    StaticText = 0,
    Button = 1,
};

/// The size that a control with this label would need in `parent`.
wxSize measureControlWidth(wxWindow* parent, const wxString& label, ControlKind kind);
/// 0 without labels.
int getMaxControlWidth(wxWindow* parent, const std::vector<wxString>& labels, ControlKind kind);

/// A frame with a title around a column of controls. The controls are children of `parent`, like the frame.
class GroupBox : public wxStaticBoxSizer
{
public:
    GroupBox(wxWindow* parent, const wxString& title);
    /// With a control, itself a child of `parent`, in the title's place.
    GroupBox(wxWindow* parent, wxWindow* title);

    /// Greys the title alone.
    void enableTitle(bool enable);

    wxSize CalcMin() override;
    void RepositionChildren(const wxSize& minSize) override;

private:
    wxWindow* m_title;
};
