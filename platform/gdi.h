// Drawing services: device contexts, pens and brushes, the window/viewport
// mapping, lines, polygons, text, regions, metafiles and print jobs.
//
// A device context (HDC) is core state: mapping mode, window and viewport
// extents and origins, the current position, the selected pen and brush, the
// text alignment and the clip region.  Every drawing call is mapped from
// logical to device units here, once, and handed to the context's drawing
// device (platform/gdi_device.h) as a device-space primitive.  A metafile
// context records the logical calls instead (platform/gdi_metafile.h).
//
// Logical coordinates are 16-bit: values beyond stop at the limits.
#pragma once

#include <cstdint>

#include "platform/types.h"

struct DeviceContextObject;
struct GdiObject;
struct MetafileObject;

using HDC = DeviceContextObject*;
using HGDIOBJ = GdiObject*;
using HPEN = GdiObject*;
using HBRUSH = GdiObject*;
using HRGN = GdiObject*;
using HMETAFILE = MetafileObject*;
using COLORREF = std::uint32_t;
using DWORD = std::uint32_t;

constexpr COLORREF RGB(int red, int green, int blue) {
    return COLORREF(red & 0xFF) | (COLORREF(green & 0xFF) << 8) | (COLORREF(blue & 0xFF) << 16);
}
constexpr int GetRValue(COLORREF colour) { return int(colour & 0xFF); }
constexpr int GetGValue(COLORREF colour) { return int((colour >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF colour) { return int((colour >> 16) & 0xFF); }

// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_DOT = 2;

// Stock objects.
constexpr int WHITE_BRUSH = 0;
constexpr int BLACK_PEN = 7;

// Mapping modes.  MM_TEXT: one logical unit is one device unit, y downwards.
// MM_ISOTROPIC: equal logical units on both axes; see platform/isotropic_mapping.h.
constexpr int MM_TEXT = 1;
constexpr int MM_ISOTROPIC = 7;

// Text alignment: the TextOut point is the top or bottom, left or right
// corner of the text's box.
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_RIGHT = 2;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_BOTTOM = 8;

// Device capabilities.
constexpr int HORZRES = 8;      // width of the surface in device units
constexpr int VERTRES = 10;     // height
constexpr int LOGPIXELSX = 88;  // device units per inch
constexpr int LOGPIXELSY = 90;

// Printer escapes and their failure result.
constexpr int NEWFRAME = 1;
constexpr int STARTDOC = 10;
constexpr int ENDDOC = 11;
constexpr int SP_ERROR = -1;

// Objects.
HPEN CreatePen(int style, int width, COLORREF colour);
HGDIOBJ GetStockObject(int object);
// Selects a pen or brush (a region: as SelectClipRgn) and returns the object
// it replaced; nullptr when dc or object is not valid.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Deletes a pen, brush or region; stock objects are never deleted.  A
// context that still has the object selected falls back to its default.
BOOL DeleteObject(HGDIOBJ object);

// Mapping.  Each returns the previous value packed as low x, high y (the
// mode itself for SetMapMode).
int SetMapMode(HDC dc, int mode);
int GetMapMode(HDC dc);
DWORD SetWindowExt(HDC dc, int x, int y);
DWORD SetWindowOrg(HDC dc, int x, int y);
DWORD SetViewportExt(HDC dc, int x, int y);
DWORD SetViewportOrg(HDC dc, int x, int y);
BOOL DPtoLP(HDC dc, POINT* points, int count);
BOOL LPtoDP(HDC dc, POINT* points, int count);

// Lines: the current position carries from one call to the next.  MoveTo
// returns the previous position packed as low x, high y.
DWORD MoveTo(HDC dc, int x, int y);
BOOL LineTo(HDC dc, int x, int y);
// A closed figure filled with the current brush and outlined with the current pen.
BOOL Polygon(HDC dc, const POINT* points, int count);
// Returns the previous alignment.
UINT SetTextAlign(HDC dc, UINT align);
// Text in the surface's default font and colours at a logical point.
BOOL TextOut(HDC dc, int x, int y, const char* text, int length);
// Our own call: text centred on logical point (x, y), in the font and size of
// TextOut, its baseline turned `escapement` tenths of a degree
// counter-clockwise from the surface's x axis, as the surface shows it.  The
// alignment of SetTextAlign does not apply.
BOOL RotatedTextOut(HDC dc, int x, int y, int escapement, const char* text, int length);
// The height of a line of text (the font's ascent and descent) in logical
// units, whatever the mapping: text then keeps its size relative to the
// picture on every surface.  0, the default, is the surface's default font
// at its own device size.  Returns the previous height.
int SetTextHeight(HDC dc, int height);
struct TEXTMETRIC {
    int tmHeight = 0;  // a line of text in logical units, under the mapping in force
};
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
struct SIZE {
    int cx = 0;  // width
    int cy = 0;  // height: a line, as tmHeight
};
// The box a line of `text` takes in the font and size of TextOut, in logical
// units under the mapping in force.
BOOL GetTextExtentPoint(HDC dc, const char* text, int length, SIZE* size);
// Fills a logical rectangle (right and bottom edges excluded) with a brush.
int FillRect(HDC dc, const RECT* area, HBRUSH brush);
int lstrlen(const char* text);

// Regions, in device units.
HRGN CreateRectRgnIndirect(const RECT* area);
// Limits drawing to the region (nullptr: no limit); the context keeps its
// own copy.  Returns 1, or 0 for an invalid context.
int SelectClipRgn(HDC dc, HRGN region);

// Metafiles: a memory metafile (file nullptr) records the drawing calls in
// logical units; closing it gives the recording.
HDC CreateMetaFile(const char* file);
HMETAFILE CloseMetaFile(HDC dc);
// Replays a recording onto a context; the context's mapping calls in the
// recording apply to it, its pen, brush and alignment are restored after.
BOOL PlayMetaFile(HDC dc, HMETAFILE metafile);
BOOL DeleteMetaFile(HMETAFILE metafile);

// Surfaces and print jobs.
int GetDeviceCaps(HDC dc, int index);
// STARTDOC (in: the document name, count its length), NEWFRAME (ends the
// page), ENDDOC.  Returns a positive value, or SP_ERROR when the device
// failed (for a file, when it could not be written).
int Escape(HDC dc, int escape, int count, const char* in, void* out);
// Deletes a context made by PrintDlg or a surface constructor.
BOOL DeleteDC(HDC dc);
// A context hands a run of LineTo calls to its device when something else is
// drawn, the pen or the mapping changes, or the context ends; this hands
// over what every context holds now.
BOOL GdiFlush();

// Window painting.
struct PAINTSTRUCT {
    HDC hdc = nullptr;
    BOOL fErase = 0;
    RECT rcPaint;
};
// A context for the whole client area, in its default state; the window is
// no longer waiting for WM_PAINT.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
// Shows what was drawn and deletes the context.
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
// A context for the client area outside of WM_PAINT.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
