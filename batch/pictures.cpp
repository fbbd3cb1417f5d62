/*
 * Draws the view into a device context and saves the picture: recorded calls turned into SVG, an
 * image encoded as PNG, or a print to PDF. The first two paint a window's client area and pass
 * WriteOutputFiles a callback that fills the file's buffer; the print gives its path to the
 * device.
 */
#include "batch/pictures.h"

#include "base/UTILITYS.h"
#include "files/output_file.h"
#include "platform/gdi_device.h"
#include "platform/gdi_metafile.h"
#include "platform/gdi_svg.h"
#include "platform/qt/qt_surfaces.h"
#include "platform/user.h"
#include "shell/TESSORAL_paint.h"

namespace batch {

namespace {
constexpr int PdfUnitsPerInch = 300;
}  // namespace

int WriteWindowSvg(const std::string& path, int width, int height, const ContourLevels& levels) {
    HDC dc = CreateMetaFile(nullptr);
    // The rectangle holds 16-bit coordinates, so width and height must not exceed 32767.
    RECT client{0, 0, std::int16_t(width), std::int16_t(height)};
    PaintClientArea(dc, client, levels);
    HMETAFILE metafile = CloseMetaFile(dc);
    SvgFrame frame;
    frame.width = width;
    frame.height = height;
    // The text is made before DeleteMetaFile, as it is built from the metafile's calls.
    const std::string svg = MetafileToSvg(*MetafileCalls(metafile), frame);
    DeleteMetaFile(metafile);
    const auto write = [&svg](OutputFile& out) {
        out.Buffer() = svg;
        return out.Good();
    };
    return WriteOutputFiles({{path.c_str(), write}}, OutputTerminated, "Error writing SVG output to the file ");
}

int WriteWindowPng(const std::string& path, int width, int height, const ContourLevels& levels) {
    // `image` keeps the device, because the PNG is encoded from it after DeleteDC.
    std::unique_ptr<DrawingDevice> image = CreateImageDevice(width, height, 1.0);
    HDC dc = CreateDeviceContext(image.get(), false);
    RECT client{0, 0, std::int16_t(width), std::int16_t(height)};
    PaintClientArea(dc, client, levels);
    DeleteDC(dc);
    const auto write = [&image](OutputFile& out) {
        out.Buffer() = ImageDevicePng(*image);
        // An empty buffer means no PNG was made, and counts as a failed write.
        return !out.Buffer().empty() && out.Good();
    };
    return WriteOutputFiles({{path.c_str(), write}}, OutputTerminated, "Error writing PNG output to the file ");
}

// The print, as "Print... " to a PDF file writes it.
int WritePrintedPdf(const std::string& path, double pageWidthMm, double pageHeightMm, const ContourLevels& levels) {
    // release() gives the device up to the context; nothing here deletes it.
    HDC printer =
        CreateDeviceContext(CreatePdfDevice(path, pageWidthMm, pageHeightMm, PdfUnitsPerInch).release(), true);
    const int printed = PrintView(printer, levels);
    DeleteDC(printer);
    return printed;
}

}  // namespace batch
