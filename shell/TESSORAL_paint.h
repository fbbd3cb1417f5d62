// Painting, printing and the clipboard: the view drawn on the window's
// client area, a printer page or a metafile, each prepared as its surface
// needs.
#pragma once

#include "platform/gdi.h"
#include "platform/types.h"
#include "views/PAINTCON_levels.h"

// The current view (PaintState) with the contour `levels` drawn into area
// (device units) of dc: the view box, CentreDisplay with Zooming, then the
// painter.
void DrawView(HDC& dc, RECT& area, const ContourLevels& levels);
// What a window paint draws on a client area of `client` (device units):
// white while generating or without a grid, otherwise the view.  Returns
// whether the view was drawn.
bool PaintClientArea(HDC& dc, RECT& client, const ContourLevels& levels);
// WM_PAINT: white while generating or without a grid, otherwise the view
// with the levels the window shows, then the title of the visible range.
LRESULT PaintMainWindow(HWND hwnd);
// The view printed on a printer context as one page of the document
// "Tessoral", inside a margin of a twentieth of the page on every side.
// Returns 1, or 0 after reporting that the page could not be written.
int PrintView(HDC& printer, const ContourLevels& levels);
// Command 19: the print dialog, then PrintView of the levels the window shows.
void PrintCommand(HWND hwnd);
// The view recorded with its window only (no device area): the picture the
// clipboard receives, its text `textHeight` logical units a line (0: no
// height recorded).  The caller deletes the metafile.
HMETAFILE RecordView(int textHeight, const ContourLevels& levels);
// The height of a line of the window's text in the logical units of its
// last paint (its window shown in its client area); 0 without a client area.
int WindowTextHeight(HWND hwnd);
// Command 50: the recorded view placed on the clipboard as a picture of
// 100 mm square at most.
void CopyToClipboard(HWND hwnd);
