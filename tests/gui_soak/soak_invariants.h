// What must hold between any two user actions, whatever they were: the
// grid's range covers its defined nodes and nothing in it is non-finite,
// the view transform is off, the saved line stores hold only points of the
// logical drawing space (the perspective 3d view may reach beyond it), the
// contour levels are finite and in order, a grid shown as generated is a
// real one (a failed read leaves the one before), and the generation state
// agrees with its progress dialog.  Each check returns what
// it found broken, or "" when all holds.
#pragma once

#include <string>

std::string BrokenGridInvariant();
std::string BrokenShownGridInvariant();
std::string BrokenSavedLinesInvariant();
std::string BrokenViewStateInvariant();
