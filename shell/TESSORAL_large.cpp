// Large surveys on or off.
#include "gridgen/XPAND.h"
#include "model/survey_mode.h"
#include "shell/TESSORAL_actions.h"

void SetLargeSurveys(HWND window, bool on) {
    SurveyMode mode;
    mode.large = on;
    SetSurveyMode(mode);
    XpandLarge(on);
    (void)window;
}
