// Alt+3 after "Load test data " shows the grid as a surface seen from the
// default angles, with its hidden parts removed.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <cstdlib>

#include "gui/program_fixture.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"
#include "views/PAINTCON_levels.h"
#include "views/ROTATE.h"

namespace {

QImage ClientPicture(QWidget* main) {
    QWidget* client = main->findChild<QWidget*>("client");
    return client ? client->grab().toImage() : QImage();
}

int PixelsOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) ++count;
    return count;
}

}  // namespace

using Surface3dTest = ProgramTest;

TEST_F(Surface3dTest, AltThreeAfterTheTestDataShowsTheSurface) {
    // The angles of a fresh start (an earlier test may have turned the view).
    Turn = Tilt = 35;
    Projection = 5;
    RotateInitialize(Turn, Tilt, Aspect);
    PaintSurfaceRatio(60);
    Choose(CmdLoadTestData);
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_EQ(GridGeneratedOK, 1);
    const QImage map = ClientPicture(MainWidget());

    QKeyEvent alt3(QEvent::KeyPress, Qt::Key_3, Qt::AltModifier, "3");
    QApplication::sendEvent(MainWidget()->findChild<QWidget*>("client"), &alt3);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(PaintState, PaintState3d);
    EXPECT_EQ(MainWidget()->windowTitle().toStdString(), "Tessoral - Internal test data - Angle about: 35 above: 35");
    const QImage surface = ClientPicture(MainWidget());
    ASSERT_FALSE(surface.isNull());
    if (const char* keep = std::getenv("TESSORAL_KEEP_PICTURES")) surface.save(QString(keep) + "/window_surface.png");
    EXPECT_NE(surface, map);
    // The mesh is drawn in blue over the white cells; the margin stays white.
    EXPECT_GT(PixelsOf(surface, qRgb(0, 0, 255)), 1000);
    EXPECT_EQ(surface.pixel(1, surface.height() / 2), qRgb(255, 255, 255));

    // Back to the map with Alt+2.
    QKeyEvent alt2(QEvent::KeyPress, Qt::Key_2, Qt::AltModifier, "2");
    QApplication::sendEvent(MainWidget()->findChild<QWidget*>("client"), &alt2);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(PaintState, PaintState2d);
    EXPECT_EQ(ClientPicture(MainWidget()), map);
}
