#pragma once

// The extended graphic states of our own making: opaque paint that overprints, or knocks out.

#include "model/graphicstate.h"

namespace host::pdf {

const std::shared_ptr<const StateDictionary>& overprintDictionary(bool overprint);

/// Whether the state is nothing but our overprinting one, made just now or read back from a file that we saved.
bool isOwnOverprint(const ExtGState* state);

/// Overprint that also blends by Darken. A spot colour then leaves the process inks alone by either rule.
const std::shared_ptr<ExtGState>& darkeningOverprint();

} // namespace host::pdf
