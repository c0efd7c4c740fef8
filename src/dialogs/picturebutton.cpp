/*
 * Builds buttons that consist of a picture, with a delayed tip, and rows of such buttons of which
 * one is selected. Pointer events drive a single timer per button: entering starts it, leaving or
 * clicking stops it and hides the tip. In a row, a click first changes the selection and then
 * tells the listener, and each change of selection hands every button its pictures again.
 */
#include "picturebutton.h"

#include "controls.h"
#include "nativewindow.h"
#include "pictures.h"

namespace {

constexpr char PLAIN_SUFFIX[] = "n.png";
constexpr char HOVER_SUFFIX[] = "r.png";

constexpr int TIP_DELAY_MS = 1000;
constexpr RGBColor TIP_BACKGROUND{255, 255, 240};
/// From the button's bottom left corner.
const wxPoint TIP_OFFSET(10, 6);
/// Keeps a button whose picture is missing large enough to be clicked.
const wxSize MIN_BUTTON_SIZE(23, 20);

wxPopupWindow* createTip(wxWindow* button, const wxString& text)
{
    auto* tip = new wxPopupWindow(button, wxBORDER_SIMPLE);
    tip->SetBackgroundColour(toColour(TIP_BACKGROUND));
    wxStaticText* label = createLabel(tip, text);
    label->SetForegroundColour(*wxBLACK);
    setContent(*tip, createRow({label}), CONTROL_BORDER);
    tip->Layout();
    return tip;
}

} // namespace

PictureButton::PictureButton(wxWindow* parent, const wxBitmap& picture, const wxString& tip,
                             std::function<void()> onClick)
    : wxBitmapButton(parent, wxID_ANY, picture, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE), m_tipText(tip)
{
    if (!tip.empty()) {
        SetName(tip);
        platform::setAccessibleName(*this, tip);
    }
    platform::removeButtonPadding(*this);
    wxSize size = GetBestSize();
    // Raises width and height separately: a best size of 16 by 30 becomes 23 by 30.
    size.IncTo(MIN_BUTTON_SIZE);
    SetMinSize(size);

    m_tipTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { onTipTimer(); });
    Bind(wxEVT_ENTER_WINDOW, [this](wxMouseEvent& event) {
        event.Skip();
        scheduleTip();
    });
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& event) {
        event.Skip();
        hideTip();
    });
    Bind(wxEVT_BUTTON, [this, onClick = std::move(onClick)](wxCommandEvent&) {
        // The tip goes first because the handler may open a dialog, and a timer still running
        // would show the tip over it. The handler is called unchecked, so it must not be empty.
        hideTip();
        onClick();
    });
}

void PictureButton::setPictures(const wxBitmap& plain, const wxBitmap& underPointer)
{
    if (!plain.IsOk())
        return;
    SetBitmapLabel(plain);
    // Without a valid second picture the plain one is set here too, so that no hover picture of
    // the former state remains.
    SetBitmapCurrent(underPointer.IsOk() ? underPointer : plain);
}

void PictureButton::scheduleTip()
{
    if (!m_tipText.empty())
        m_tipTimer.StartOnce(TIP_DELAY_MS);
}

void PictureButton::onTipTimer()
{
    // The button may have been hidden while the timer ran.
    if (!IsShownOnScreen())
        return;
    // Made when first needed and kept, since the text does not change. As a child of the button it
    // is destroyed with it.
    if (!m_tip)
        m_tip = createTip(this, m_tipText);
    m_tip->Move(GetScreenRect().GetBottomLeft() + TIP_OFFSET);
    m_tip->Show();
}

void PictureButton::hideTip()
{
    m_tipTimer.Stop();
    if (m_tip)
        m_tip->Hide();
}

PictureChoice::PictureChoice(wxWindow* parent, const std::vector<Option>& options, std::function<void(int)> onChosen)
    : wxBoxSizer(wxHORIZONTAL), m_onChosen(std::move(onChosen))
{
    for (const Option& option : options) {
        // The index is the size of the vector before this entry is added, so the first button gets
        // 0.
        const auto choose = [this, index = static_cast<int>(m_imageButtons.size())] {
            setSelection(index);
            m_onChosen(index);
        };
        const wxBitmap normal = loadPicture(option.normal + PLAIN_SUFFIX);
        auto* button = new PictureButton(parent, normal, option.tip, choose);
        m_imageButtons.push_back({button, normal, loadPicture(option.selected + PLAIN_SUFFIX),
                                  loadPicture(option.normal + HOVER_SUFFIX),
                                  loadPicture(option.selected + HOVER_SUFFIX)});
        Add(button, rowItem(0));
    }
    // Needs at least one option: with none, the lookup in refreshImageButtons throws
    // std::out_of_range.
    setSelection(0);
}

void PictureChoice::setSelection(int index)
{
    m_selection = index;
    refreshImageButtons();
}

void PictureChoice::refreshImageButtons()
{
    const Entry* selected = &m_imageButtons.at(m_selection);
    for (const Entry& entry : m_imageButtons) {
        if (&entry == selected)
            entry.button->setPictures(entry.pictureSelected, entry.pictureHoverSelected);
        else
            entry.button->setPictures(entry.pictureNormal, entry.pictureHover);
    }
}

void PictureChoice::enable(bool enable)
{
    for (const Entry& entry : m_imageButtons)
        entry.button->Enable(enable);
}
