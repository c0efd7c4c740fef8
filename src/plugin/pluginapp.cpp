#include "pluginapp.h"

#include "guard.h"
#include "sdk.h"

wxIMPLEMENT_APP_NO_MAIN(PluginApp);

PluginApp::PluginApp()
{
    // The loop is the host's, and must go on when the last tool window is destroyed.
    SetExitOnFrameDelete(false);
}

bool PluginApp::Initialize(int& argumentCount, wxChar** arguments)
{
    if (!wxAppBase::Initialize(argumentCount, arguments) || !platform::joinNativeToolkit())
        return false;
    WakeUpIdle();
    return true;
}

void PluginApp::CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor, wxEvent& event) const
{
    guarded([&] { wxApp::CallEventHandler(handler, functor, event); });
}

AcrobatFrame::AcrobatFrame() : ForeignFrame(WinAppGetModalParent(nullptr)) {}
