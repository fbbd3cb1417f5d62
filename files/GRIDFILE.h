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
// x,y,z file: one line "x y z " per defined node, x outer and y inner, map
// coordinates and input-unit heights (zAdjust taken back out), no header.
#pragma once

#include "platform/types.h"

// Prompts for a file and writes the current grid; 1 when the file was written
// completely, 0 when cancelled or when a failure was reported.
int SaveGridData(HWND& window);
// Reads a grid file into Zgrid; 1 on success.  On failure the grid, the point
// store, zAdjust, the normalization offsets and NOSData are left as they were.
int LoadGridData(HWND& window, const char* fileName);
// Prompts for a file and writes every defined node as x, y, z; 1 when written completely.
int OutputXYZfile(HWND& window);

// The "Write failure" report shared by the grid and x,y,z writers; restores the cursor.
void ReportGridWriteFailure(const char* fileName);
