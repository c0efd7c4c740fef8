#pragma once

#include "application.h"

namespace host::ui {

/// Runs a handler's work. A failure is shown to the user and never reaches the toolkit.
template <typename Work>
void guarded(Application& application, Work&& work)
{
    try {
        work();
    } catch (...) {
        application.frontend().alert(currentErrorText());
    }
    application.frontend().stateChanged();
}

} // namespace host::ui
