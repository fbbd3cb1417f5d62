// What the OK buttons of "Contour Lines " and "Enter new title" do with the
// values given on the command line, and the View menu's switches as a run
// sets them.  Each reports with the program's own messages.
#pragma once

#include <optional>
#include <string>

#include "batch/options.h"

namespace batch {

// "Contour Lines " OK: a new number of lines (1 to 100) gives evenly spaced
// levels; otherwise start, increment and end (in input z units) give stepped
// levels; then the highlight period (1 to 100).  Message 25 without a grid;
// messages 19 and 22 refuse a step, and nothing is changed.  Returns 1 when
// the values were applied.
int ContourLinesOK(const ContourRequest& request);
// "Enter new title" OK: at most 254 characters are kept.
void TitleOK(const std::string& title);
// The drawing switches and the view as the View menu and "View Data Point
// Options" would leave them.
void ApplyDrawingRequest(const DrawingRequest& request);

}  // namespace batch
