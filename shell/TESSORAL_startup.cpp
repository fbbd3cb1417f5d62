// The empty state the program starts in and returns to when data are rejected.
#include "model/SCATDATA.h"
#include "platform/window.h"
#include "shell/TESSORAL.h"
#include "views/PAINTCON_levels.h"

void SetStartupState(HWND& hwnd) {
    Zgrid.New(2, 2);
    ScatterData.Reset();
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) Zgrid.zset(i, j, -99.0f);
    Zgrid.xset(0, 0.0f);
    Zgrid.xset(1, 1.0f);
    Zgrid.yset(0, 0.0f);
    Zgrid.yset(1, 1.0f);
    // Level i gets height i, so three contours stand at 0, 1 and 2; the second bound ends the
    // filling at MaxContourLines even when NumberOfContours is larger.
    for (int i = 0; i < ShownLevels.NumberOfContours && i < ContourLevels::MaxContourLines; ++i)
        ShownLevels.ContourLines[i] = float(i);
    NewGridInstalled(NewGridLevels::Kept);
    szTitle[0] = '\0';
    xNormalization = 0.0;
    yNormalization = 0.0;
    // Runs after the reset above, because PointLimit is taken from ScatterData.
    ResetTitleAndLimit(hwnd);
    InvalidateRect(hwnd, nullptr, 0);
}
