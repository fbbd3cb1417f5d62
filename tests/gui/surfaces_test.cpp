// The Qt drawing surfaces: an image drawn through a context, its PNG file,
// a PDF page, and a recording rendered for the clipboard.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <string>

#include "platform/gdi.h"
#include "platform/qt/qt_surfaces.h"
#include "support/test_paths.h"

namespace {

int DarkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++dark;
    return dark;
}

void DrawCross(HDC dc, int size) {
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowExt(dc, 1000, 1000);
    SetViewportExt(dc, size, size);
    MoveTo(dc, 0, 500);
    LineTo(dc, 1000, 500);
    MoveTo(dc, 500, 0);
    LineTo(dc, 500, 1000);
    TextOut(dc, 10, 10, "Tessoral", 8);
}

TEST(QtSurfaces, ImageDrawsHairlinesAndTextAndWritesPng) {
    auto device = CreateImageDevice(100, 100, 1.0);
    HDC dc = CreateDeviceContext(device.get(), false);
    DrawCross(dc, 100);
    DeleteDC(dc);
    const std::string path = ScratchFolder() + "/cross.png";
    ASSERT_TRUE(SaveImageDevicePng(*device, path));
    QImage image(QString::fromStdString(path));
    ASSERT_EQ(image.width(), 100);
    EXPECT_LT(qGray(image.pixel(70, 50)), 128);  // the horizontal hairline
    EXPECT_LT(qGray(image.pixel(50, 80)), 128);  // the vertical one
    EXPECT_EQ(qGray(image.pixel(80, 80)), 255);
    EXPECT_GT(DarkPixels(image.copy(0, 0, 45, 45)), 10);  // the text
    EXPECT_FALSE(SaveImageDevicePng(*device, "/nonexistent-folder/x.png"));
}

TEST(QtSurfaces, PdfPageIsWrittenOrReportsFailure) {
    const std::string path = ScratchFolder() + "/page.pdf";
    QFile::remove(QString::fromStdString(path));
    HDC dc = CreateDeviceContext(CreatePdfDevice(path, 210, 297, 300).release(), true);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 2480);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 3508);
    EXPECT_EQ(Escape(dc, STARTDOC, 8, "Tessoral", nullptr), 1);
    DrawCross(dc, 2480);
    EXPECT_EQ(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 1);
    EXPECT_EQ(Escape(dc, ENDDOC, 0, nullptr, nullptr), 1);
    DeleteDC(dc);
    QFile written(QString::fromStdString(path));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5) == "%PDF-");

    HDC bad = CreateDeviceContext(CreatePdfDevice("/nonexistent-folder/x.pdf", 210, 297, 300).release(), true);
    EXPECT_EQ(Escape(bad, STARTDOC, 8, "Tessoral", nullptr), SP_ERROR);
    EXPECT_EQ(Escape(bad, ENDDOC, 0, nullptr, nullptr), SP_ERROR);
    DeleteDC(bad);
}

TEST(QtSurfaces, RecordingRendersIntoPngOfTheGivenSize) {
    HDC recorder = CreateMetaFile(nullptr);
    SetWindowExt(recorder, 1000, 500);
    MoveTo(recorder, 0, 250);
    LineTo(recorder, 1000, 250);
    HMETAFILE metafile = CloseMetaFile(recorder);
    const std::string png = RenderMetafilePng(metafile, 200, 100, 96);
    DeleteMetaFile(metafile);
    QImage image;
    ASSERT_TRUE(image.loadFromData(QByteArray(png.data(), qsizetype(png.size())), "PNG"));
    EXPECT_EQ(image.width(), 200);
    EXPECT_EQ(image.height(), 100);
    EXPECT_LT(qGray(image.pixel(100, 50)), 128);
}

}  // namespace

#include <QPageSize>
#include <QPrinter>

#include "platform/qt/qt_parts.h"

namespace {

TEST(QtSurfaces, PrinterPageOfAPdfFileIsTheWholeSheet) {
    const std::string path = ScratchFolder() + "/printed.pdf";
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(path));
    printer->setPageSize(QPageSize(QPageSize::A4));
    HDC dc = CreateDeviceContext(PrinterPage(std::move(printer)).release(), true);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 2480);  // 210 mm at 300 per inch, no border
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 3508);
    EXPECT_EQ(Escape(dc, STARTDOC, 8, "Tessoral", nullptr), 1);
    DrawCross(dc, 2480);
    EXPECT_EQ(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 1);
    EXPECT_EQ(Escape(dc, ENDDOC, 0, nullptr, nullptr), 1);
    DeleteDC(dc);
    EXPECT_EQ(ReadWholeFile(path).substr(0, 5), "%PDF-");
}

}  // namespace
