// The batch options handed to the dialogs' OK functions, with every field the
// user did not give as the dialog shows it when it opens.  A refused value is
// reported with the program's own message and leaves the setting as it was.
#pragma once

#include "batch/options.h"

namespace batch {

// "Data Input Options" and the automatic grid size ratio, which the next input uses.
void ApplyInputSettings(const BatchOptions& options);
// "Grid Line Coordinates", "Grid Generation Options", "Angle..." and
// "Surface z-ratio..." after an input.
void ApplyGridSettings(const BatchOptions& options);
// "Contour Intervals...": message 25 without a grid, else the dialog's OK.
// Returns 1 when the levels were applied.
int ContourIntervals(const ContourRequest& request);

}  // namespace batch
