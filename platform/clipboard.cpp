#include "platform/clipboard.h"

#include <cmath>

#include "platform/backend.h"
#include "platform/gdi_svg.h"

namespace {
bool clipboardOpen = false;  // by this program, between OpenClipboard and CloseClipboard
}

BOOL OpenClipboard(HWND) {
    if (clipboardOpen) return 0;
    clipboardOpen = true;
    return 1;
}

BOOL EmptyClipboard() { return clipboardOpen ? 1 : 0; }

BOOL CloseClipboard() {
    if (!clipboardOpen) return 0;
    clipboardOpen = false;
    return 1;
}

HGLOBAL SetClipboardData(UINT format, HGLOBAL data) {
    if (!clipboardOpen || format != CF_METAFILEPICT) return nullptr;
    auto* header = static_cast<METAFILEPICT*>(GlobalLock(data));
    if (header == nullptr || GlobalSize(data) < sizeof(METAFILEPICT)) {
        GlobalUnlock(data);
        return nullptr;
    }
    const MetafileRecording* recording = MetafileCalls(header->hMF);
    if (recording == nullptr) {
        GlobalUnlock(data);
        return nullptr;
    }
    ClipboardPicture picture;
    picture.header = *header;
    picture.recording = *recording;
    // The window the picture was recorded with gives its aspect ratio; with
    // MM_ISOTROPIC the header's extents are the box it is fitted into.
    int wx = 1, wy = 1;
    for (const MetafileCall& call : recording->calls)
        if (call.kind == MetafileCall::Kind::SetWindowExt && call.a != 0 && call.b != 0) wx = call.a, wy = call.b;
    const double box = std::fabs(double(header->xExt)) > 0 ? std::fabs(double(header->xExt)) : 10000.0;
    double width = box, height = box;
    if (header->mm == MM_ISOTROPIC) FitIntoSquare(wx, wy, box, width, height);
    picture.widthMm = width / 100.0;
    picture.heightMm = height / 100.0;
    SvgFrame frame;
    frame.width = width;
    frame.height = height;
    frame.pixel = 2540.0 / 96.0;
    frame.millimetres = true;
    frame.fitWindow = true;
    picture.svg = MetafileToSvg(*recording, frame);
    picture.pngWidth = std::max(1, int(std::lround(picture.widthMm / 25.4 * ClipboardPngUnitsPerInch)));
    picture.pngHeight = std::max(1, int(std::lround(picture.heightMm / 25.4 * ClipboardPngUnitsPerInch)));
    const bool placed = Backend().PlaceClipboardPicture(picture);
    // The clipboard owns what it was given: the picture now lives in the
    // window system's forms.
    const HMETAFILE metafile = header->hMF;
    GlobalUnlock(data);
    DeleteMetaFile(metafile);
    GlobalFree(data);
    return placed ? data : nullptr;
}
