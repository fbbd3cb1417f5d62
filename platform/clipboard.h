// The clipboard: the program places one picture, a metafile with its
// METAFILEPICT header.  The platform turns it into the forms other programs
// take (an SVG picture and a PNG image of the size the header suggests) and
// hands them to the window system; the clipboard then owns the header block
// and the metafile.
#pragma once

#include <string>

#include "platform/gdi.h"
#include "platform/gdi_metafile.h"
#include "platform/kernel.h"

constexpr UINT CF_METAFILEPICT = 3;

struct METAFILEPICT {
    std::int16_t mm = 0;    // mapping mode: MM_ISOTROPIC
    std::int16_t xExt = 0;  // suggested size in 1/100 mm (MM_ISOTROPIC: the box the picture fits in)
    std::int16_t yExt = 0;
    HMETAFILE hMF = nullptr;
};

// What reaches the window system's clipboard.
struct ClipboardPicture {
    METAFILEPICT header;          // as placed (hMF valid during the hand-over only)
    MetafileRecording recording;  // the picture's calls
    double widthMm = 0;           // the picture fitted into the header's box
    double heightMm = 0;
    std::string svg;   // image/svg+xml
    int pngWidth = 0;  // image/png is rendered by the backend at this size
    int pngHeight = 0;
};

// Resolution of the PNG form: print resolution.
constexpr int ClipboardPngUnitsPerInch = 300;

BOOL OpenClipboard(HWND window);
BOOL EmptyClipboard();
// Only CF_METAFILEPICT is taken; returns the block, nullptr when refused.
HGLOBAL SetClipboardData(UINT format, HGLOBAL data);
BOOL CloseClipboard();
