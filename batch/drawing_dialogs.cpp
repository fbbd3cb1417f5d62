#include "batch/drawing_dialogs.h"

#include <algorithm>
#include <cstring>

#include "shell/TESSORAL.h"
#include "base/UTILITYS.h"
#include "views/PAINTCON_levels.h"

namespace batch {

int ContourLinesOK(const ContourRequest& request) {
    if (GridGeneratedOK == 0) {
        NotifyUser(25);
        return 0;
    }
    const float za = ScatterData.zAdjust();
    if (request.levels && *request.levels != NumberOfContours) {
        NumberOfContours = std::int16_t(std::clamp(*request.levels, 1, 100));
        ContourLinesSet();
    } else if (request.step) {
        const ContourStep& step = *request.step;
        if (!(step.increment > 0)) {
            NotifyUser(19);
            return 0;
        }
        if (step.end < step.start) {
            NotifyUser(22);
            return 0;
        }
        float start = float(step.start + za), increment = float(step.increment), end = float(step.end + za);
        ContourLinesSet(start, increment, end);
    }
    if (request.highlight) PenHighLite = std::int16_t(std::clamp(*request.highlight, 1, 100));
    return 1;
}

void TitleOK(const std::string& title) {
    const std::size_t kept = std::min<std::size_t>(title.size(), 254);
    std::memcpy(szTitle, title.data(), kept);
    szTitle[kept] = '\0';
}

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
    if (request.noMarks) o.PointMarks = 0;
    if (request.labelXY) o.LabelXY = 1;
    if (request.labelZ) o.LabelZ = 1;
    if (request.labelComments) o.LabelComments = 1;
    if (request.connect) o.ConnectPoints = 1;
}

}  // namespace batch
