// What the OK button of each dialog the batch tool stands in for does, with
// the fields the user typed.  The dialogs' checks come in their own order and
// report with the program's messages; a refused field leaves the setting as
// it was (the dialog would stay open for the user to correct it).
#pragma once

#include <optional>

#include "batch/options.h"
#include "platform/types.h"

namespace batch {

// "Data Input Options" OK: the sampling of records and the zero-z rule of DCA input.
void DataInputOptionsOK(int keepEveryNth, bool ignoreZeroZ);

// "Grid Line Coordinates" OK.  Returns 1 when the grid lines were replaced
// (the dialog then asks the main window to regenerate), 0 when the request
// was refused with message 24, 20, 30 or 8.
int GridLineCoordinatesOK(HWND& window, const GridLineRequest& lines);

// "Grid Generation Options" OK with the fields in `fields` changed and the
// others as the dialog shows them.  Returns 1 when a setting that needs a new
// grid changed (the dialog then asks the main window to regenerate).
int GridGenerationOptionsOK(const GenerationOptionsRequest& fields);

// "3d Rotation Parameters" OK with the fields given (an empty one keeps the
// angle the dialog shows, truncated to a whole number).
void RotationParametersOK(std::optional<int> turn, std::optional<int> tilt, std::optional<int> projection);

// "Change Surface Z-Ratio" OK with the percent typed.
void SurfaceZRatioOK(int percent);

}  // namespace batch
