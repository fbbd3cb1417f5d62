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
    const auto write = [&svg](OutputFile& out) {
        out.Buffer() = svg;
        return out.Good();
    };
    return WriteOutputFiles({{path.c_str(), write}}, OutputTerminated, "Error writing SVG output to the file ");
}

int WriteWindowPng(const std::string& path, int width, int height) {
    std::unique_ptr<DrawingDevice> image = CreateImageDevice(width, height, 1.0);
    HDC dc = CreateDeviceContext(image.get(), false);
    RECT client{0, 0, std::int16_t(width), std::int16_t(height)};
    PaintClientArea(dc, client);
    DeleteDC(dc);
    const auto write = [&image](OutputFile& out) { return SaveImageDevicePng(*image, out.TemporaryPath()); };
    return WriteOutputFiles({{path.c_str(), write}}, OutputTerminated, "Error writing PNG output to the file ");
}

// The print writes the file, and reports its own failure (naming the final
// name); the file is then put in place as every output is.
int WritePrintedPdf(const std::string& path, double pageWidthMm, double pageHeightMm) {
    OutputFile out;
    if (!out.Open(path.c_str())) {
        NotifyFileError(11, FileFailure::Write, LastFileError());
        return 0;
    }
    HDC printer = CreateDeviceContext(
        CreatePdfDevice(out.TemporaryPath(), pageWidthMm, pageHeightMm, PdfUnitsPerInch, path).release(), true);
    const int printed = PrintView(printer);
    DeleteDC(printer);
    if (!printed) return 0;  // the temporary file goes with `out`
    if (out.Close() && out.Commit()) return 1;
    ReportFileFailure(FileFailure::Write, "Error writing Print output to the file " + path + OutputTerminated);
    return 0;
}

}  // namespace batch
