#pragma once

#include "sdk.h"

/// `id` is ARROW_CURSOR or WAIT_CURSOR.
inline void showHostCursor(int id)
{
    AVSysSetCursor(AVSysGetStandardCursor(id));
}
