// A new grid in Zgrid: the window's contour levels change as the caller
// asks, and the views drop what they kept of the previous grid.
#include "base/TESSORAL.h"
#include "views/PAINTCON_levels.h"
#include "views/ROTATE.h"

void NewGridInstalled(NewGridLevels levels) {
    if (levels == NewGridLevels::Ten || levels == NewGridLevels::TenSpread) ShownLevels.NumberOfContours = 10;
    if (levels == NewGridLevels::Spread || levels == NewGridLevels::TenSpread) ContourLinesSet(ShownLevels);
    PaintContourReset();
    RotateReset();
}
