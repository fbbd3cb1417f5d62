/*
 * Carries a run's drawing request over to the program's own View switches and dialog action. Apart
 * from the view, which is set on every call, whatever the request does not ask for keeps its
 * present state, so the outcome also depends on the settings before the call.
 */
#include "batch/drawing_dialogs.h"

#include "base/TESSORAL.h"
#include "dialogs/DIALOGBX.h"
#include "shell/TESSORAL_actions.h"

namespace batch {

void ApplyDrawingRequest(const DrawingRequest& request) {
    // The switches first, in the 2d view the program starts in, then the view.
    if (request.grid == GridStyle::Hidden) SetDrawingSwitch(nullptr, DrawingSwitch::HiddenGrid, true);
    if (request.grid == GridStyle::Transparent) SetDrawingSwitch(nullptr, DrawingSwitch::TransparentGrid, true);
    // None turns both grids off explicitly; a style that matches none of these three tests leaves
    // both as they are.
    if (request.grid == GridStyle::None) {
        SetDrawingSwitch(nullptr, DrawingSwitch::HiddenGrid, false);
        SetDrawingSwitch(nullptr, DrawingSwitch::TransparentGrid, false);
    }
    if (request.points) SetDrawingSwitch(nullptr, DrawingSwitch::DataPoints, true);
    if (request.contours3d) SetDrawingSwitch(nullptr, DrawingSwitch::Contours3d, true);
    if (request.cornerCoords) SetDrawingSwitch(nullptr, DrawingSwitch::CornerCoords, true);
    if (request.blackWhite) SetDrawingSwitch(nullptr, DrawingSwitch::BlackWhite, true);
    if (request.contourLabels) SetDrawingSwitch(nullptr, DrawingSwitch::ContourLabels, true);
    ShowView(nullptr, request.view3d ? PaintState3d : PaintState2d);

    // DataPointOptionsOK takes the whole set of fields, so the present ones are fetched first and
    // only those requested are changed.
    DataPointFields points = DataPointOptionsFields();
    if (request.noMarks) points.marks = false;
    if (request.labelXY) points.labelXY = true;
    if (request.labelZ) points.labelZ = true;
    if (request.labelComments) points.labelComments = true;
    if (request.connect) points.connect = true;
    DataPointOptionsOK(nullptr, points);
}

}  // namespace batch
