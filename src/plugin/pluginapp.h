#pragma once

#include "nativewindow.h"

#include <wx/app.h>

/// The toolkit's application object. The host's loop drives it; it has none of its own.
class PluginApp : public wxApp
{
public:
    PluginApp();

    /// The base class would start GTK as if the process were ours, and GTK warns of that.
    bool Initialize(int& argumentCount, wxChar** arguments) override;

    /// Every handler of every window is called from here, and so inside the guard.
    void CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor, wxEvent& event) const override;
};

/// The host's main window as the toolkit's top window.
class AcrobatFrame : public platform::ForeignFrame
{
public:
    AcrobatFrame();
};
