// The Qt drawing surfaces: an image drawn through a context, its PNG file,
// a PDF page, and a recording rendered for the clipboard.
#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QImage>
#include <QRawFont>
#include <algorithm>
#include <string>

#include "platform/gdi.h"
#include "platform/qt/qt_surfaces.h"
#include "platform/text_advance.h"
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
    const std::string png = ImageDevicePng(*device);
    QImage image;
    ASSERT_TRUE(image.loadFromData(QByteArray(png.data(), qsizetype(png.size())), "PNG"));
    ASSERT_EQ(image.width(), 100);
    EXPECT_LT(qGray(image.pixel(70, 50)), 128);  // the horizontal hairline
    EXPECT_LT(qGray(image.pixel(50, 80)), 128);  // the vertical one
    EXPECT_EQ(qGray(image.pixel(80, 80)), 255);
    EXPECT_GT(DarkPixels(image.copy(0, 0, 45, 45)), 10);  // the text
}

// The core lays labels out with the font's advances it knows: they are the
// ones of the font the surfaces draw with.  Turned text is drawn along its
// direction, centred on its point.
TEST(QtSurfaces, TextAdvancesAreTheFontsAndTurnedTextStandsAlongItsDirection) {
    QFont font("DejaVu Sans");
    font.setPixelSize(2048);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QRawFont raw = QRawFont::fromFont(font);
    ASSERT_TRUE(raw.isValid());
    for (char c = ' '; c <= '~'; ++c) {
        const QList<quint32> glyphs = raw.glyphIndexesForString(QString(QChar(c)));
        const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
        ASSERT_EQ(advances.size(), 1);
        EXPECT_NEAR(advances[0].x(), TextAdvanceEm(std::string_view(&c, 1)) * 2048, 1.0) << c;
    }

    auto device = CreateImageDevice(200, 200, 1.0);
    HDC dc = CreateDeviceContext(device.get(), false);
    RotatedTextOut(dc, 100, 100, 900, "-12.345", 7);
    DeleteDC(dc);
    const std::string png = ImageDevicePng(*device);
    QImage image;
    ASSERT_TRUE(image.loadFromData(QByteArray(png.data(), qsizetype(png.size())), "PNG"));
    int left = 200, right = 0, top = 200, bottom = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    ASSERT_LT(left, right);
    EXPECT_GT(bottom - top, 3 * (right - left));  // upright: the text runs up the picture
    EXPECT_NEAR((top + bottom) / 2.0, 100, 3);
    EXPECT_NEAR((left + right) / 2.0, 100, 3);
}

// The PDF goes to the sink it is given; a sink that stops taking bytes, or
// none at all, fails the document.
TEST(QtSurfaces, PdfPageGoesToItsSinkOrReportsFailure) {
    HDC dc = CreateDeviceContext(CreatePdfDevice("page.pdf", 210, 297, 300).release(), true);
    EXPECT_EQ(ContextDevice(dc)->OutputFile(), "page.pdf");
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 2480);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 3508);
    std::string bytes;
    ASSERT_TRUE(ContextDevice(dc)->SendDocumentTo([&bytes](const char* data, std::size_t size) {
        bytes.append(data, size);
        return true;
    }));
    EXPECT_EQ(Escape(dc, STARTDOC, 8, "Tessoral", nullptr), 1);
    DrawCross(dc, 2480);
    EXPECT_EQ(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 1);
    EXPECT_EQ(Escape(dc, ENDDOC, 0, nullptr, nullptr), 1);
    DeleteDC(dc);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_NE(bytes.find("%%EOF", bytes.size() - 8), std::string::npos);

    for (const std::size_t taken : {std::size_t(0), std::size_t(1000), bytes.size() - 10}) {
        HDC bad = CreateDeviceContext(CreatePdfDevice("page.pdf", 210, 297, 300).release(), true);
        std::size_t left = taken;
        ContextDevice(bad)->SendDocumentTo([&left](const char*, std::size_t size) {
            if (size > left) return false;
            left -= size;
            return true;
        });
        Escape(bad, STARTDOC, 8, "Tessoral", nullptr);
        DrawCross(bad, 2480);
        Escape(bad, NEWFRAME, 0, nullptr, nullptr);
        EXPECT_EQ(Escape(bad, ENDDOC, 0, nullptr, nullptr), SP_ERROR) << taken;
        DeleteDC(bad);
    }
    HDC unsent = CreateDeviceContext(CreatePdfDevice("page.pdf", 210, 297, 300).release(), true);
    EXPECT_EQ(Escape(unsent, STARTDOC, 8, "Tessoral", nullptr), SP_ERROR);
    DeleteDC(unsent);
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

#include <QApplication>
#include <QPageSize>
#include <QPrinter>
#include <QTimer>
#include <filesystem>

#include "platform/qt/qt_parts.h"
#include "shell/TESSORAL_paint.h"
#include "support/file_size_limit.h"

namespace {

// "Print..." to a PDF file prints the whole sheet, written as every output
// is: a file size limit that cuts it short leaves the old file as it was.
TEST(QtSurfaces, PrinterPageOfAPdfFileIsTheWholeSheetWrittenThroughATemporaryFile) {
    const std::string folder = ScratchFolder();
    const std::string path = folder + "/printed.pdf";
    const auto printer = [&path] {
        auto chosen = std::make_unique<QPrinter>(QPrinter::HighResolution);
        chosen->setOutputFormat(QPrinter::PdfFormat);
        chosen->setOutputFileName(QString::fromStdString(path));
        chosen->setPageSize(QPageSize(QPageSize::A4));
        return CreateDeviceContext(PrinterPage(std::move(chosen)).release(), true);
    };
    HDC dc = printer();
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 2480);  // 210 mm at 300 per inch, no border
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 3508);
    EXPECT_EQ(PrintView(dc, ShownLevels), 1);
    DeleteDC(dc);
    const std::string printed = ReadWholeFile(path);
    EXPECT_EQ(printed.substr(0, 5), "%PDF-");

    ASSERT_TRUE(WriteWholeFile(path, "earlier print"));
    auto limit = std::make_unique<FileSizeLimit>(printed.size() / 2);
    QTimer closer;  // answers the write failure's box
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    closer.start(50);
    dc = printer();
    const int written = PrintView(dc, ShownLevels);
    DeleteDC(dc);
    limit.reset();
    EXPECT_EQ(written, 0);
    EXPECT_EQ(ReadWholeFile(path), "earlier print");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

}  // namespace
