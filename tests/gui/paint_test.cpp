// The window shows the map: painted from the program's picture of the
// client area, with the title of the visible range; a repaint replays the
// saved contours instead of tracing them again.
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <cstdlib>

#include "gui/program_fixture.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"
#include "views/PAINTCON_levels.h"

namespace {

QImage ClientPicture(QWidget* main) {
    QWidget* client = main->findChild<QWidget*>("client");
    return client ? client->grab().toImage() : QImage();
}

// Pixels that are neither white nor the background (blue grid, black contours).
int ColouredPixels(const QImage& image) {
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) ++coloured;
    return coloured;
}

}  // namespace

using PaintTest = ProgramTest;

TEST_F(PaintTest, TestDataShowsTheMapAndARepaintReplaysIt) {
    const QImage empty = ClientPicture(MainWidget());
    EXPECT_EQ(ColouredPixels(empty), 0);

    Choose(CmdLoadTestData);
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_EQ(GridGeneratedOK, 1);
    const QImage shown = ClientPicture(MainWidget());
    ASSERT_FALSE(shown.isNull());
    if (const char* keep = std::getenv("TESSORAL_KEEP_PICTURES")) shown.save(QString(keep) + "/window_map.png");
    EXPECT_GT(ColouredPixels(shown), 1000);
    // The margin of the picture stays white, and the grid lines are blue.
    EXPECT_EQ(shown.pixel(1, shown.height() / 2), qRgb(255, 255, 255));
    bool blue = false;
    for (int y = 0; y < shown.height() && !blue; ++y)
        for (int x = 0; x < shown.width() && !blue; ++x) blue = shown.pixel(x, y) == qRgb(0, 0, 255);
    EXPECT_TRUE(blue);
    EXPECT_EQ(MainWidget()->windowTitle().toStdString().substr(0, 34), "Tessoral - Internal test data - x(")
        << MainWidget()->windowTitle().toStdString();

    const long saved = SavedLines2d.Size();
    EXPECT_GT(saved, 0);
    InvalidateRect(main, nullptr, 0);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(SavedLines2d.Size(), saved);  // a trace would have added its points again
    EXPECT_EQ(ClientPicture(MainWidget()), shown);
}

TEST_F(PaintTest, CtrlCPutsTheMapOnTheClipboardAsSvgAndPng) {
    Choose(CmdLoadTestData);
    ASSERT_TRUE(RunUntilIdle());
    QApplication::clipboard()->clear();
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QString(QChar(3)));
    QApplication::sendEvent(MainWidget()->findChild<QWidget*>("client"), &copy);
    ASSERT_TRUE(RunUntilIdle());
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasFormat("image/svg+xml"));
    ASSERT_TRUE(data->hasFormat("image/png"));
    const QByteArray svg = data->data("image/svg+xml");
    EXPECT_TRUE(svg.contains("width=\"100mm\""));  // the test data's view is square
    EXPECT_TRUE(svg.contains("<path d=\"M"));
    QImage png;
    ASSERT_TRUE(png.loadFromData(data->data("image/png"), "PNG"));
    EXPECT_EQ(png.width(), 1181);  // 100 mm at 300 per inch
    EXPECT_GT(ColouredPixels(png), 1000);
    if (const char* keep = std::getenv("TESSORAL_KEEP_PICTURES")) {
        png.save(QString(keep) + "/clipboard.png");
        QFile file(QString(keep) + "/clipboard.svg");
        if (file.open(QIODevice::WriteOnly)) file.write(svg);
    }
}

TEST_F(PaintTest, PrintShowsThePrintDialogAndCancelPrintsNothing) {
    Choose(CmdLoadTestData);
    ASSERT_TRUE(RunUntilIdle());
    bool shown = false;
    WhenModalShows([&shown](QWidget* dialog) {
        shown = dialog->inherits("QPrintDialog") || dialog->inherits("QAbstractPrintDialog");
        static_cast<QDialog*>(dialog)->reject();
    });
    Choose(CmdPrint);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(shown);
    EXPECT_EQ(WindowsTitled("Write failure"), 0);
}
