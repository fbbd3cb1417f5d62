// The painters: the 2d contour map and the 3d surface, on any prepared
// surface, and the text builders and grid-line search they share with the
// DXF writer and the point lookup.  Also the drawing state the views share:
// options, levels, mapping and line sinks.
#pragma once

#include <string>

#include "platform/gdi.h"
#include "views/PAINTCON_3d.h"
#include "views/PAINTCON_levels.h"
#include "views/PAINTCON_mapping.h"
#include "views/PAINTCON_options.h"
#include "views/PAINTCON_point_text.h"
#include "views/PAINTCON_sink.h"
#include "views/ROTATE.h"

// Draws the plan view of Zgrid: grid lines, the contours of `levels` (traced
// once, then replayed from SavedLines2d; zoomed in on a large survey, the
// visible cells traced again finer, views/PAINTCON_zoomed_contours.h), data
// points, title and corner labels.  The caller has run Scale2dRectangle
// and, for window and printer, CentreDisplay.
void Paint2dSurface(HDC& dc, ContourOptionsType& options, const ContourLevels& levels);

// Cross and label of data point k at logical (X, Y), when it is visible.
void MarkDataPoint(HDC& dc, int X, int Y, long k);
// The nearest visible x and y grid lines to user point (x, y); returns the
// sum of the squared distances, in double as the lookup measures a data
// point's distance, so that a point exactly as far as the node ties with it.
// Directions without a visible line keep index 0 and twice the grid's
// extent as distance.
double NearestGridLines(float x, float y, long& ix, long& iy);
// The four corners of the visible map labelled with their nearest grid nodes.
void LabelCorners2d(HDC& dc);
// The corner label of grid node (ix, iy): "(x,y,z)" as shown (normalization
// added back, packed degrees for NOS data, z as read, precision 3), without
// the z part for an undefined node.  Reads the grid as it is: the painters
// call it with the view transform off.
std::string GridNodeLabel(long ix, long iy);
// A corner label: `text` at logical (X, Y + textDrop) with `alignment`, and
// a cross at (X, Y).
void LabelNodeAt(HDC& dc, int X, int Y, const std::string& text, UINT alignment, int textDrop = 0);
