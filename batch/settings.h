// The batch options handed to the dialogs' OK functions, with every field the
// user did not give as the dialog shows it when it opens.  A refused value is
// reported with the program's own message and leaves the setting as it was;
// the functions return false when a value the user gave was refused.
#pragma once

#include "batch/options.h"
#include "views/PAINTCON_levels.h"

namespace batch {

// "Data Input Options" and the automatic grid size ratio, which the next input uses.
bool ApplyInputSettings(const BatchOptions& options);
// "Grid Line Coordinates", "Grid Generation Options", "Angle..." and
// "Surface z-ratio..." after an input, each applied even when one before it
// was refused (so that every refusal is reported).
bool ApplyGridSettings(const BatchOptions& options);

enum class ContourOutcome { Applied, NoGrid, Refused };
// "Contour Intervals...": message 25 without a grid, else the dialog's OK on `levels`.
ContourOutcome ContourIntervals(const ContourRequest& request, ContourLevels& levels);

}  // namespace batch
