#pragma once

// Real files in the real window, worked with the plug-in's tools.

#include "files.h"

/// Everything is covered and uncovered again, and the artwork prints as before.
void checkSoundWithTools(const test::Path& file);

/// The file is refused with a message, or can be worked on, saved and opened again.
void checkDamagedWithTools(const test::Path& file);

/// The file is refused, opened with the tools disabled, or edited and saved still encrypted, as it asks.
void checkProtectedWithTools(const test::Path& file);
