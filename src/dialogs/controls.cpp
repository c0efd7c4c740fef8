/*
 * Creates the labels, buttons, rows and framed groups of the dialogs with common borders and
 * minimum sizes. The sizers it returns are for the caller to add to a layout, which setContent()
 * finally fits to its window. createLabel() also serves the wrapped labels, the measuring of text
 * and the titles of group boxes. GroupBox works in the sizer's two passes: CalcMin() asks for
 * extra room at the edges, and RepositionChildren() must leave out the same amount.
 */
#include "controls.h"

#include "comenvironment.h"
#include "nativewindow.h"

#include <wx/statbox.h>

#include <memory>

wxSizerFlags rowItem(int border)
{
    return wxSizerFlags().CentreVertical().Border(wxALL, border);
}

wxSizerFlags columnItem(int border)
{
    return wxSizerFlags().Border(wxALL, border);
}

wxBoxSizer* createRow(std::initializer_list<wxWindow*> controls)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (wxWindow* control : controls)
        row->Add(control, rowItem());
    return row;
}

wxStaticText* createLabel(wxWindow* parent, const wxString& text)
{
    // Without the escape an ampersand would mark a shortcut key and vanish: "R&D" has to stay
    // "R&D".
    return new wxStaticText(parent, wxID_ANY, wxControl::EscapeMnemonics(text));
}

wxStaticText* createWrappedLabel(wxWindow* parent, const wxString& text, int width)
{
    wxStaticText* label = createLabel(parent, text);
    label->SetMinSize({width, platform::wrappedTextHeight(*label, width)});
    return label;
}

wxSizer* createEndLabels(wxWindow* parent, const wxString& left, const wxString& right)
{
    wxBoxSizer* row = createRow({createLabel(parent, left), createLabel(parent, right)});
    // Index 1 lies between the two labels. The spacer takes all spare width and so pushes them to
    // the ends.
    row->InsertStretchSpacer(1);
    return row;
}

wxButton* createButton(wxWindow* parent, const wxString& label, std::function<void()> onClick, int minWidth)
{
    auto* button = new wxButton(parent, wxID_ANY, label);
    // A long translation may exceed `minWidth`; the best width then wins. The height is left to
    // the toolkit.
    button->SetMinSize({std::max(minWidth, button->GetBestSize().x), wxDefaultCoord});
    button->Bind(wxEVT_BUTTON, [onClick = std::move(onClick)](wxCommandEvent&) { onClick(); });
    return button;
}

wxCheckBox* createCheckBox(wxWindow* parent, const wxString& label, std::function<void()> onClick)
{
    auto* box = new wxCheckBox(parent, wxID_ANY, label);
    box->Bind(wxEVT_CHECKBOX, [onClick = std::move(onClick)](wxCommandEvent&) { onClick(); });
    return box;
}

void setContent(wxWindow& window, wxSizer* content, int border)
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    // The content grows in both directions with the window.
    outer->Add(content, columnItem(border).Proportion(1).Expand());
    window.SetSizerAndFit(outer);
}

wxFont windowFont()
{
    // Only the point size comes from the system's normal font; the other properties are the
    // defaults of wxFontInfo.
    return wxFont(wxFontInfo(wxNORMAL_FONT->GetFractionalPointSize()));
}

wxString withProductName(wxString text)
{
    text.Replace("%ProductName", PRODUCT_NAME);
    return text;
}

wxSize measureControlWidth(wxWindow* parent, const wxString& label, ControlKind kind)
{
    // A real control is made so that the font and theme of `parent` count. It is destroyed on
    // return.
    std::unique_ptr<wxWindow> control;
    if (kind == ControlKind::Button)
        control = std::make_unique<wxButton>(parent, wxID_ANY, label);
    else
        control.reset(createLabel(parent, label));
    return control->GetBestSize();
}

int getMaxControlWidth(wxWindow* parent, const std::vector<wxString>& labels, ControlKind kind)
{
    int width = 0;
    for (const wxString& label : labels)
        width = std::max(width, measureControlWidth(parent, label, kind).x);
    return width;
}

GroupBox::GroupBox(wxWindow* parent, const wxString& title) : GroupBox(parent, createLabel(parent, title))
{
    platform::setSideMargins(*m_title, BLOCK_BORDER);
}

GroupBox::GroupBox(wxWindow* parent, wxWindow* title)
    : wxStaticBoxSizer(new wxStaticBox(parent, wxID_ANY, title), wxVERTICAL), m_title(title)
{
    AddSpacer(BLOCK_BORDER);
}

void GroupBox::enableTitle(bool enable)
{
    m_title->Enable(enable);
}

wxSize GroupBox::CalcMin()
{
    // The gap at the top is the spacer added by the constructor, so this adds just the two sides
    // and the bottom: 8 by 4 pixels.
    return wxStaticBoxSizer::CalcMin() + wxSize(2 * BLOCK_BORDER, BLOCK_BORDER);
}

// The base class takes the title for a sign that all controls are children of the frame, and would misplace them.
void GroupBox::RepositionChildren(const wxSize& minSize)
{
    const wxRect frame(m_position, m_size);
    m_staticBox->SetSize(frame);

    int top = 0;
    int side = 0;
    m_staticBox->GetBordersForSizer(&top, &side);
    side += BLOCK_BORDER;
    // With a top border of 20 and a side border of 5, `side` is now 9, and the controls lose 18
    // pixels of width and 29 of height. This matches what CalcMin() added, so a change to one
    // needs the other.
    const wxSize borders(2 * side, top + side);
    m_position += wxPoint(side, top);
    m_size -= borders;
    wxBoxSizer::RepositionChildren(minSize - borders);

    // The sizer must go on reporting the whole frame, not the smaller area lent to the controls.
    m_position = frame.GetPosition();
    m_size = frame.GetSize();
}
