#include "batch/drawing_dialogs.h"

#include "dialogs/DIALOGBX.h"
#include "shell/TESSORAL.h"

namespace batch {

void ApplyDrawingRequest(const DrawingRequest& request) {
    PaintState = request.view3d ? PaintState3d : PaintState2d;
    ContourOptionsType& o = DrawingOptions;
    if (request.grid == GridStyle::Hidden) o.HiddenGrid = 1, o.TransparentGrid = 0;
    if (request.grid == GridStyle::Transparent) o.TransparentGrid = 1, o.HiddenGrid = 0;
    if (request.grid == GridStyle::None) o.TransparentGrid = 0, o.HiddenGrid = 0;
    if (request.points) o.DataPoints = 1;
    if (request.contours3d) o.Contours3d = 1;
    if (request.cornerCoords) o.CornerCoords = 1;
    if (request.blackWhite) o.BlackWhite = 1;

    DataPointFields points = DataPointOptionsFields();
    if (request.noMarks) points.marks = false;
    if (request.labelXY) points.labelXY = true;
    if (request.labelZ) points.labelZ = true;
    if (request.labelComments) points.labelComments = true;
    if (request.connect) points.connect = true;
    DataPointOptionsOK(nullptr, points);
}

}  // namespace batch
