/*
 * Stacks a picture, a read-only notice and a Close button in a column of fixed width. The picture
 * depends on the interface language, and the height of the notice on how its translated text
 * wraps.
 */
#include "ucmversionpanel.h"

#include "comenvironment.h"
#include "comlocale.h"
#include "pictures.h"

#include <wx/intl.h>
#include <wx/textctrl.h>

namespace {

// In pixels.
constexpr int PICTURE_WIDTH = 446;
constexpr int PICTURE_HEIGHT = 260;
constexpr int MARGIN = 16;
// 446 less a margin of 16 on either side leaves 414.
constexpr int NOTICE_WIDTH = PICTURE_WIDTH - 2 * MARGIN;
constexpr int NOTICE_MARGIN = 7;
/// What the text field needs beside its lines, across and down: two margins and its frame.
constexpr int NOTICE_PADDING = 18;

const char* pictureName()
{
    return COMLocale::getInstance().getLanguage().toolkitLanguage == wxLANGUAGE_JAPANESE ? "UG0001.png" : "UG0002.png";
}

wxString noticeText()
{
    wxString text = _("Quorvane Version {0}") + "\n" + _("Copyright (C) The Quorvane authors") + "\n" +
                    _("Portions copyright (C) the authors of wxWidgets, OpenCV and Boost");
    // Filled in after translation, so that the catalogue key stays the same for each version.
    text.Replace("{0}", wxString::FromUTF8(environment().getVersion()));
    return text;
}

} // namespace

UCMVersionPanel::UCMVersionPanel(wxWindow* parent) : UCMModalDialog(parent, _("About"))
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(createPicture(this, pictureName(), {PICTURE_WIDTH, PICTURE_HEIGHT}));
    column->Add(createNotice(), columnItem(MARGIN));
    wxButton* closeButton = createCancelButton(_("Close"), [this] { finish(); });
    column->Add(closeButton, wxSizerFlags().Right().Border(wxRIGHT | wxBOTTOM, MARGIN));
    setContent(*this, column, 0);
    // Keeps the initial focus out of the text field.
    closeButton->SetFocus();
}

wxWindow* UCMVersionPanel::createNotice()
{
    const wxString text = noticeText();
    // A throwaway label, wrapped at 414 - 18 = 396 pixels, measures the height of the text. The
    // unique_ptr destroys it on return, which also takes it out of the dialog.
    const std::unique_ptr<wxWindow> sample(createWrappedLabel(this, text, NOTICE_WIDTH - NOTICE_PADDING));
    const wxSize size(NOTICE_WIDTH, sample->GetMinHeight() + NOTICE_PADDING);
    auto* notice =
        new wxTextCtrl(this, wxID_ANY, text, wxDefaultPosition, size, wxTE_MULTILINE | wxTE_READONLY | wxTE_NO_VSCROLL);
    platform::setTextMargins(*notice, NOTICE_MARGIN);
    return notice;
}
