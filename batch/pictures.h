// The pictures a run writes: the view with the contour `levels` as a window
// paint of a W x H client area draws it (SVG, PNG), and as command 19 prints
// it (PDF).  Each returns 1 when written, 0 after a "Write failure" report
// naming the file.
#pragma once

#include <string>

#include "views/PAINTCON_levels.h"

namespace batch {

int WriteWindowSvg(const std::string& path, int width, int height, const ContourLevels& levels);
int WriteWindowPng(const std::string& path, int width, int height, const ContourLevels& levels);
int WritePrintedPdf(const std::string& path, double pageWidthMm, double pageHeightMm, const ContourLevels& levels);

}  // namespace batch
