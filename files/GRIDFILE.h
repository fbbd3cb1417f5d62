// The program's own grid file and the x,y,z triplet export.
//
// Grid file (text, CR LF line ends, every real in the scientific file
// notation, each value followed by one blank):
//   nx ny zAdjust                      header line
//   x(0)+xNormalization ... x(nx-1)    a line end after every 10th value, then one more
//   y(0)+yNormalization ... y(ny-1)    laid out like the x block
//   z(0,0) z(0,1) ... z(nx-1,ny-1)     x outer, y inner; a line end after every
//                                      10th value counted over the whole block
// Node values are stored values (zAdjust included); undefined nodes keep their
// negative marker.  The reader accepts LF or CR LF and a header without zAdjust.
//
// In large surveys the file starts with a line of its own, LargeGridMarker,
// which a reader of the layout above refuses (it is no dimension), and
// writes the grid lines with the digits that give them back
// (model/coordinate_text.h); the reader takes the marked layout while large
// surveys are on, up to their dimensions, reading the lines in double.
//
// x,y,z file: one line "x y z " per defined node, x outer and y inner, map
// coordinates and input-unit heights (zAdjust taken back out), no header.
#pragma once

#include "platform/types.h"

constexpr const char* LargeGridMarker = "TESSORAL-LARGE-GRID";

// Writes the current grid to `path`; 1 when the file was written completely
// and put in place, 0 when a failure was reported (the file of that name, if
// any, is left as it was).
int WriteGridFile(const char* path);
// Prompts for a file, then WriteGridFile; 0 also when cancelled.
int SaveGridData(HWND& window);
// Reads a grid file into Zgrid; 1 on success.  On failure the grid, the point
// store, zAdjust, the normalization offsets and NOSData are left as they were.
int LoadGridData(HWND& window, const char* fileName);
// Writes every defined node of the current grid as x, y, z to `path`; as WriteGridFile.
int WriteXYZfile(const char* path);
// Prompts for a file, then WriteXYZfile; 0 also when cancelled.
int OutputXYZfile(HWND& window);
