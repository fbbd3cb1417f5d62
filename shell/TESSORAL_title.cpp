// The main window's title: the bare program name while nothing is shown,
// else the subject with the visible range (2d) or the viewing angles (3d).
#include <string>

#include "model/number_format.h"
#include "model/coordinate_text.h"
#include "model/survey_mode.h"
#include "model/packed_degrees.h"
#include "platform/user.h"
#include "shell/TESSORAL.h"
#include "views/PAINTCON_mapping.h"

namespace {
// The program's name, and the mode when large surveys are on.
const char* ProgramName() { return CurrentSurveyMode().large ? "Tessoral (large surveys)" : "Tessoral"; }
}  // namespace

void ResetTitleAndLimit(HWND& hwnd) {
    PointLimit = std::int32_t(ScatterData.MaximumPoints());
    SetWindowText(hwnd, ProgramName());
}

namespace {
// One coordinate of the visible range (an offset from `origin`), in degree
// notation for NOS data.
std::string RangeValue(float offset, double origin) {
    if (NOSData) return std::to_string(ConvertDecDeg(offset + origin));
    return ModeCoordinate(CurrentSurveyMode().large, offset, origin,
                          [](double value) { return FormatGeneral(value, 3); });
}
}  // namespace

void SetSurfaceTitle(HWND& hwnd, const char* name) {
    std::string title = std::string(ProgramName()) + " - ";
    title += name;
    if (PaintState == PaintState2d) {
        float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
        GetZoomedUser(xmin, xmax, ymin, ymax);
        title += " - x(" + RangeValue(xmin, xNormalization) + "," + RangeValue(xmax, xNormalization) + ") y(" +
                 RangeValue(ymin, yNormalization) + "," + RangeValue(ymax, yNormalization) + ")";
    } else {
        title += " - Angle about: " + FormatGeneral(Turn, 3) + " above: " + FormatGeneral(Tilt, 3);
    }
    SetWindowText(hwnd, title.c_str());
}
