// The View menu's switches as a run sets them, with the point display
// through "View Data Point Options".
#pragma once

#include "batch/options.h"

namespace batch {

// The drawing switches and the view as the View menu and "View Data Point
// Options" would leave them.
void ApplyDrawingRequest(const DrawingRequest& request);

}  // namespace batch
