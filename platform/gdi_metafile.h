// The recording a memory metafile keeps: each drawing call with its logical
// arguments, in calling order.  Tests read it; PlayMetaFile replays it onto
// any context; the SVG writer (platform/gdi_svg.h) turns it into a picture.
#pragma once

#include <string>
#include <vector>

#include "platform/gdi.h"

struct MetafileCall {
    enum class Kind {
        SetMapMode,      // a: mode
        SetWindowExt,    // a, b
        SetWindowOrg,    // a, b
        SetViewportExt,  // a, b
        SetViewportOrg,  // a, b
        SelectPen,       // a: style, b: width, colour
        SelectBrush,     // colour
        MoveTo,          // a, b
        LineTo,          // a, b
        Polygon,         // points
        SetTextAlign,    // a: alignment
        SetTextHeight,   // a: logical height of a line of text, 0 the default
        TextOut,         // a, b, text
        RotatedTextOut,  // a, b: centre; c: escapement in tenths of a degree; text
        FillRect,        // a, b, c, d: left, top, right, bottom; colour
        SelectClipRgn,   // clipped; a, b, c, d: left, top, right, bottom in device units
    };
    Kind kind = Kind::MoveTo;
    int a = 0, b = 0, c = 0, d = 0;
    COLORREF colour = 0;
    bool clipped = false;  // SelectClipRgn: false lifts the clip
    std::vector<POINT> points;
    std::string text;
    bool operator==(const MetafileCall&) const = default;
};

struct MetafileRecording {
    std::vector<MetafileCall> calls;
};

// The calls a closed metafile holds; nullptr for an invalid handle.
const MetafileRecording* MetafileCalls(HMETAFILE metafile);
