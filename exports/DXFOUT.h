// DXF output: what the current view shows, as a drawing for CAD.
//
// The file (CR LF line ends; every item a group-code line, right-aligned in
// three characters, and a value line; reals in the scientific file notation):
//   999 / "DXF output created by Tessoral."
//   0 SECTION / 2 ENTITIES
//   grid lines       LINEs on layer GRID between neighbouring defined nodes
//                    (transparent or hidden grid on)
//   data points      a POINT on layer SCATDATA per point, each followed by a
//                    TEXT with its label when a label switch is on (data
//                    points on and more than two points in the store)
//   contour lines    LINEs on layer "CONTOUR" + LevelLayerSuffix(level), one
//                    per traced segment (2d view, or contours on the 3d view)
//   0 ENDSEC / 0 EOF
// x and y are map coordinates (normalization added back), z is in input
// units (the z offset taken back out).
#pragma once

#include <string>

#include "platform/types.h"
#include "views/PAINTCON_levels.h"
#include "views/PAINTCON_options.h"

// Prompts for a file and writes the drawing for `options`, the view
// `paintState` (18 the 2d map, 17 the 3d surface) and the contour `levels`;
// 1 when the file was written completely, 0 when cancelled or when a failure
// was reported.
int OutputDXFfile(HWND& window, ContourOptionsType options, unsigned paintState, const ContourLevels& levels);
// Writes the drawing to `path`; 1 when written completely, 0 when a failure
// was reported ("Cannot open output file", or the DXF write failure).  The
// labels are those of FormatDataPointText, which reads DrawingOptions.
int WriteDXFfile(const char* path, ContourOptionsType options, unsigned paintState, const ContourLevels& levels);

// The layer suffix of a level given in input units: its scientific notation,
// cut at "e+00", with "." as "_", up to two "-" as "m" and "+" as "_"
// (150 gives 1_5e_02, -2.5 gives m2_5, -0.05 gives m5em02).
std::string LevelLayerSuffix(float level);
