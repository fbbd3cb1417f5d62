// The cross of a drawn data point, when it is visible.
#include "platform/gdi.h"
#include "views/PAINTCON_mapping.h"
#include "views/PAINTCON_options.h"

void MarkDataPoint(HDC& dc, int X, int Y, long) {
    if (!Visible(X, Y)) return;
    if (DrawingOptions.PointMarks) {
        MoveTo(dc, X - 30, Y);
        LineTo(dc, X + 30, Y);
        MoveTo(dc, X, Y - 30);
        LineTo(dc, X, Y + 30);
    }
}
