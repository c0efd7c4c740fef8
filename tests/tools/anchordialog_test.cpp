// The anchor-count dialog, run as the Spot window runs it and answered from inside its loop.

#include "designerhost.h"
#include "intercepted.h"
#include "pagecontent.h"
#include "pathsegments.h"
#include "pdffixture.h"
#include "tags.h"
#include "ucmsimplepathdialog.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/init.h>
#include <wx/slider.h>

#include <gmock/gmock.h>

namespace {

// Searches the direct children only and gives the first of the wanted type; an empty label matches
// any. It throws rather than return null, so callers use the reference at once.
template <class Control>
Control& childOf(wxWindow& window, const wxString& label = {})
{
    for (wxWindow* child : window.GetChildren()) {
        if (auto* control = dynamic_cast<Control*>(child); control && (label.empty() || child->GetLabel() == label))
            return *control;
    }
    throw std::runtime_error("the dialog has no such control");
}

// Setting a wxSlider's value from code sends no event, so the event of a finished slide is sent by
// hand.
void slideToFew(wxSlider& slider)
{
    slider.SetValue(slider.GetMin());
    wxScrollEvent event(wxEVT_SCROLL_CHANGED, slider.GetId(), slider.GetMin(), wxHORIZONTAL);
    event.SetEventObject(&slider);
    slider.ProcessWindowEvent(event);
}

void press(wxButton& button)
{
    wxCommandEvent event(wxEVT_BUTTON, button.GetId());
    event.SetEventObject(&button);
    button.ProcessWindowEvent(event);
}

// The event goes straight to the dialog's handlers, so what they throw comes back to the caller.
void clickCloseBox(wxDialog& dialog)
{
    wxCloseEvent event(wxEVT_CLOSE_WINDOW, dialog.GetId());
    event.SetEventObject(&dialog);
    dialog.ProcessWindowEvent(event);
}

// Reads the first element of page 0 afresh on each call, so counts taken around a step show what
// it changed.
std::size_t anchorCount()
{
    const PageContent page(activeDocument(), 0);
    return readPageSegments(pathInContainer(PDEContentGetElem(page.content(), 0))).size();
}

TEST(AnchorCountDialog, StaysOpenWhileTheOriginalsCannotBePutBack)
{
    ASSERT_TRUE(wxInitialize());
    {
        // The inner scope destroys the dialog and the host before wxUninitialize runs.
        test::DesignerHost host(test::makeOnePagePdf("/ZQJObject BMC " + test::tracedCircle(300, 400, 100) + " f EMC"));
        const std::size_t original = anchorCount();
        // The temporary PageContent is gone after this statement, so the element is retained to
        // outlast it.
        const TargetPathElementStruct target{
            .element = retain(pathInContainer(PDEContentGetElem(PageContent(host.document(), 0).content(), 0))),
            .containerIndex = 0,
            .pageNumber = 0};

        UCMSimplePathDialog dialog(nullptr);
        dialog.setTargets({target}, host.pageView());
        std::size_t previewed = 0;
        bool staysAfterCancel = false;
        bool staysAfterCloseBox = false;
        // Queued before ShowModal, which blocks; the steps then run inside the dialog's own loop.
        wxTheApp->CallAfter([&] {
            slideToFew(childOf<wxSlider>(dialog));
            previewed = anchorCount();
            {
                // Putting elements back fails only within this block, after the preview has been
                // made.
                const Intercepted<PDEContentAddElem> refusing(
                    [](auto, PDEContent, int, PDEElement) { throw HostError("Busy."); });
                EXPECT_THROW(press(childOf<wxButton>(dialog, "Cancel")), HostError);
                staysAfterCancel = dialog.IsModal() && dialog.IsShown();
                if (staysAfterCancel) {
                    EXPECT_THROW(clickCloseBox(dialog), HostError);
                    staysAfterCloseBox = dialog.IsModal() && dialog.IsShown();
                }
            }
            EXPECT_EQ(anchorCount(), previewed) << "the preview is still what the page shows";
            // With the refusal lifted, Cancel can end the loop and let ShowModal return. It is
            // skipped if the dialog has already ended.
            if (dialog.IsModal())
                press(childOf<wxButton>(dialog, "Cancel"));
        });
        dialog.ShowModal();

        EXPECT_LT(previewed, original / 4);
        // Otherwise the preview would stay on the page with nothing to undo it.
        EXPECT_TRUE(staysAfterCancel);
        EXPECT_TRUE(staysAfterCloseBox);
        EXPECT_EQ(anchorCount(), original);
        EXPECT_FALSE(host.canUndo());
    }
    wxUninitialize();
}

} // namespace
