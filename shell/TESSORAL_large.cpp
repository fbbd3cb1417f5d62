// Large surveys on or off.  The data set shown stays as it is; the limits
// and the coordinates' digits apply from the next read, dialog or output.
#include "base/TESSORAL.h"
#include "gridgen/XPAND.h"
#include "model/SCATDATA.h"
#include "model/survey_mode.h"
#include "platform/menu.h"
#include "platform/profile.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL_actions.h"

namespace {
constexpr const char* LargeName = "Large/On";
}  // namespace

void SetLargeSurveys(HWND window, bool on) {
    SurveyMode mode;
    mode.large = on;
    SetSurveyMode(mode);
    XpandLarge(on);
    PointLimit = std::int32_t(ScatterData.MaximumPoints());
    if (window == nullptr) return;
    CheckMenuItem(GetMenu(window), CmdLargeSurveys, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
    // The title names the mode.
    if (GridGeneratedOK || ScatterData.Size() > 0)
        SetSurfaceTitle(window, FileName);
    else
        ResetTitleAndLimit(window);
}

bool LargeSurveys() { return CurrentSurveyMode().large; }

void LargeSurveysCommand(HWND window) {
    const bool on = !LargeSurveys();
    WriteProfileInt(LargeName, on ? 1 : 0);
    SetLargeSurveys(window, on);
}

void RestoreLargeSurveys(HWND window) {
    if (GetProfileInt(LargeName, 0) == 1) SetLargeSurveys(window, true);
}
