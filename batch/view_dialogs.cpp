// "3d Rotation Parameters" and "Change Surface Z-Ratio" OK, as the dialogs
// store what was typed, followed by what the main window does when the
// rotation dialog closes.
#include <cstdint>

#include "batch/dialog_actions.h"
#include "shell/TESSORAL.h"
#include "views/PAINTCON_levels.h"
#include "views/ROTATE.h"

namespace batch {

void RotationParametersOK(std::optional<int> turn, std::optional<int> tilt, std::optional<int> projection) {
    // The fields open with the angles truncated toward zero; tilt and
    // projection are read back unsigned, the turn signed.
    Tilt = float(tilt.value_or(int(std::uint16_t(long(Tilt)))));
    Turn = float(turn.value_or(int(std::int16_t(long(Turn)))));
    Projection = float(projection.value_or(int(std::uint16_t(long(Projection)))));
    RotateInitialize(Turn, Tilt, Aspect);
    PaintContourReset();
    RotateReset();
}

void SurfaceZRatioOK(int percent) {
    if (percent != PaintSurfaceRatio()) PaintSurfaceRatio(percent);
}

}  // namespace batch
