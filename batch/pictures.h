// The pictures a run writes: the view as a window paint of a W x H client
// area draws it (SVG, PNG), and as command 19 prints it (PDF).  Each returns
// 1 when written, 0 after a "Write failure" report naming the file.
#pragma once

#include <string>

namespace batch {

int WriteWindowSvg(const std::string& path, int width, int height);
int WriteWindowPng(const std::string& path, int width, int height);
int WritePrintedPdf(const std::string& path, double pageWidthMm, double pageHeightMm);

}  // namespace batch
