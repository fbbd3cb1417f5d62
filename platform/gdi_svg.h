// SVG pictures of a recording, written by our own code: every call in
// drawing order and in logical units, under the transform of the mapping in
// force (one group per mapping), so the file keeps the program's own
// coordinates.
#pragma once

#include <string>

#include "platform/gdi_metafile.h"

struct SvgFrame {
    double width = 0;  // the picture, in frame units
    double height = 0;
    // Frame units per screen pixel: 1 for a picture measured in pixels;
    // for a picture in hundredths of a millimetre, 2540 / 96.
    double pixel = 1;
    // Width and height attributes in millimetres (frame units of 1/100 mm)
    // instead of pixels.
    bool millimetres = false;
    // How the recording's mapping starts: false, as a fresh context (MM_TEXT,
    // the frame's own units: a recorded window paint sets its own mapping);
    // true, MM_ISOTROPIC with the frame as viewport (a picture recorded with
    // its window only, fitted into the frame as a receiver of a clipboard
    // picture fits it).
    bool fitWindow = false;
};

std::string MetafileToSvg(const MetafileRecording& recording, const SvgFrame& frame);

// Where a picture recorded with window extents (wx, wy) sits when fitted
// into a square of `side` frame units keeping its aspect ratio.
void FitIntoSquare(int wx, int wy, double side, double& width, double& height);
