// Grid generation as the "Generate grid now" command runs it, with the idle
// steps of the main loop run back to back and the progress dialog's finish.
#pragma once

#include "platform/types.h"

namespace batch {

// Returns 1 when a grid was generated, 0 when there were fewer than 3 points
// (message 9).
int GenerateGridNow(HWND& window);

}  // namespace batch
