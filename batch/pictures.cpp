#include "batch/pictures.h"

#include <cstdio>

#include "batch/progress.h"
#include "platform/gdi_device.h"
#include "platform/gdi_metafile.h"
#include "platform/gdi_svg.h"
#include "platform/qt/qt_surfaces.h"
#include "platform/user.h"
#include "shell/TESSORAL_paint.h"

namespace batch {

namespace {

constexpr int PdfUnitsPerInch = 300;

void ReportWriteFailure(const char* kind, const std::string& path) {
    ProgressClear();
    const std::string text = std::string("Error writing ") + kind + " output to the file " + path + ". Output terminated. ";
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBox(nullptr, text.c_str(), "Write failure", MB_OK | MB_ICONHAND | MB_TASKMODAL);
}

bool WriteText(const std::string& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace

int WriteWindowSvg(const std::string& path, int width, int height) {
    HDC dc = CreateMetaFile(nullptr);
    RECT client{0, 0, std::int16_t(width), std::int16_t(height)};
    PaintClientArea(dc, client);
    HMETAFILE metafile = CloseMetaFile(dc);
    SvgFrame frame;
    frame.width = width;
    frame.height = height;
    const std::string svg = MetafileToSvg(*MetafileCalls(metafile), frame);
    DeleteMetaFile(metafile);
    if (WriteText(path, svg)) return 1;
    ReportWriteFailure("SVG", path);
    return 0;
}

int WriteWindowPng(const std::string& path, int width, int height) {
    std::unique_ptr<DrawingDevice> image = CreateImageDevice(width, height, 1.0);
    HDC dc = CreateDeviceContext(image.get(), false);
    RECT client{0, 0, std::int16_t(width), std::int16_t(height)};
    PaintClientArea(dc, client);
    DeleteDC(dc);
    if (SaveImageDevicePng(*image, path)) return 1;
    ReportWriteFailure("PNG", path);
    return 0;
}

int WritePrintedPdf(const std::string& path, double pageWidthMm, double pageHeightMm) {
    HDC printer = CreateDeviceContext(CreatePdfDevice(path, pageWidthMm, pageHeightMm, PdfUnitsPerInch).release(), true);
    const int printed = PrintView(printer);  // reports its own failure
    DeleteDC(printer);
    return printed;
}

}  // namespace batch
