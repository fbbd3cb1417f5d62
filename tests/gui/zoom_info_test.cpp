// The mouse on the Qt window: real button presses at pixel positions zoom
// the map and open the point information dialog beside the main window.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>

#include "gui/program_fixture.h"
#include "platform/isotropic_mapping.h"
#include "platform/user.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"
#include "views/PAINTCON_info.h"
#include "views/PAINTCON_mapping.h"

// Adds a loaded and gridded map in a window of fixed size, and mouse clicks given in the map's own
// coordinates. Tests turn a user point into a pixel with PixelOf and pass it to Press, which
// returns once the program is idle.
class ZoomInfoTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // The size is set before the data is loaded, so that the map is painted for it and the
        // ports PixelOf reads belong to it.
        MainWidget()->resize(700, 560);
        Choose(CmdLoadTestData);
        ASSERT_TRUE(RunUntilIdle());
        ASSERT_EQ(GridGeneratedOK, 1);
    }
    QWidget* Client() const { return MainWidget()->findChild<QWidget*>("client"); }
    // The client pixel that shows user point (x, y) in the view last painted.
    static QPoint PixelOf(float x, float y) {
        // The point goes from user units through ScaleX and ScaleY to logical units, then through
        // the window and viewport ports to pixels. The ports change with each zoom or pan, so a
        // pixel worked out earlier no longer shows the same point and has to be computed again.
        IsotropicMapping mapping;
        mapping.windowOriginX = WindowPort().xOrigin;
        mapping.windowOriginY = WindowPort().yOrigin;
        mapping.windowExtentX = WindowPort().xExtent;
        mapping.windowExtentY = WindowPort().yExtent;
        mapping.viewportOriginX = ViewportPort().xOrigin;
        mapping.viewportOriginY = ViewportPort().yOrigin;
        mapping.viewportExtentX = ViewportPort().xExtent;
        mapping.viewportExtentY = ViewportPort().yExtent;
        // Logical coordinates are narrowed to 16 bits, so the scaled values have to lie between
        // -32768 and 32767.
        const POINT device = mapping.LogicalToDevice(POINT{std::int16_t(ScaleX(x)), std::int16_t(ScaleY(y))});
        return QPoint(device.x, device.y);
    }
    // This overload hides ProgramTest::Press for dialog buttons, which is why the tests call that
    // one by its qualified name.
    void Press(Qt::MouseButton button, QPoint at) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), Client()->mapToGlobal(QPointF(at)), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(Client(), &press);
        // The last button argument is the set still held down: the button itself during the press,
        // none at the release.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), Client()->mapToGlobal(QPointF(at)), button,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Client(), &release);
        ASSERT_TRUE(RunUntilIdle());
    }
    std::string Title() const { return MainWidget()->windowTitle().toStdString(); }
};

TEST_F(ZoomInfoTest, LeftClicksZoomInOutAndPanAroundThePressedPixel) {
    const std::string whole = Title();
    EXPECT_EQ(whole, "Tessoral - Internal test data - x(1,10) y(1,10)");
    const PORT before = WindowPort();
    Press(Qt::LeftButton, PixelOf(3, 7));
    EXPECT_EQ(Zooming, 1);
    // ZoomFactor is 2 after the reset, so one click halves the extent; the click with negative
    // zoom below doubles it back to its first value.
    EXPECT_EQ(WindowPort().xExtent, before.xExtent / 2);
    // A click can only hit whole pixels. The y range of 9 units over at most 560 pixels makes a
    // pixel at least 9/560, about 0.016 units, hence a tolerance instead of equality.
    EXPECT_NEAR(unScaleX(ZoomPoint.x), 3, 0.05);
    EXPECT_NEAR(unScaleY(ZoomPoint.y), 7, 0.05);
    EXPECT_NE(Title(), whole);  // the title names the visible range

    Choose(CmdNegativeZoom);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(MenuAction(CmdNegativeZoom)->isChecked());
    Press(Qt::LeftButton, PixelOf(5, 5));
    EXPECT_EQ(WindowPort().xExtent, before.xExtent);

    Choose(CmdFreezeZoom);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(MenuAction(CmdFreezeZoom)->isChecked());
    Press(Qt::LeftButton, PixelOf(6, 5));
    EXPECT_EQ(WindowPort().xExtent, before.xExtent);  // panned only
    // The middle of the window, its origin plus half its extent, must now lie at the x that was
    // clicked.
    EXPECT_NEAR(unScaleX(WindowPort().xOrigin + WindowPort().xExtent / 2), 6, 0.05);

    Choose(CmdUnzoom);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Zooming, 0);
    EXPECT_EQ(Title(), whole);
}

TEST_F(ZoomInfoTest, RightClickOnPointTenShowsItAndUncheckingRegenerates) {
    // The data points have to be shown for the click to find one; the next test clicks the same
    // place without them and gets a grid location.
    Choose(CmdDataPoints);
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_EQ(DrawingOptions.DataPoints, 1);
    Press(Qt::RightButton, PixelOf(2.2f, 1.8f));
    HWND dialog = hGridLocationDlgBox;
    ASSERT_NE(dialog, nullptr);
    // QPointer turns null when the widget is deleted, so the check after OK holds whether the
    // dialog was destroyed or merely hidden.
    QPointer<QWidget> box = NativeWidget(dialog);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowTitle().toStdString(), "Information for");
    EXPECT_EQ(ControlText(dialog, IdInfoKind), "Data Point:");
    // The dialog counts points from 1, while ScatterData counts from 0: point 10 is index 9 in the
    // check at the end.
    EXPECT_EQ(ControlText(dialog, IdInfoFirst), "10");
    EXPECT_EQ(ControlText(dialog, IdInfoX), "2.2");
    EXPECT_EQ(ControlText(dialog, IdInfoY), "1.8");
    EXPECT_EQ(ControlText(dialog, IdInfoZ), "7");
    auto* comment = qobject_cast<QPlainTextEdit*>(NativeControl(dialog, IdInfoComment));
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(comment->toPlainText().toStdString(), "Ten - initially ignored");
    auto* doNotUse = qobject_cast<QCheckBox*>(NativeControl(dialog, IdInfoDoNotUse));
    ASSERT_NE(doNotUse, nullptr);
    EXPECT_TRUE(doNotUse->isChecked());

    // The main window keeps working beside the dialog.
    Press(Qt::LeftButton, PixelOf(5, 5));
    EXPECT_EQ(Zooming, 1);
    EXPECT_EQ(hGridLocationDlgBox, dialog);

    doNotUse->click();
    // Unchecking alone is not the end of it: the test presses OK and then expects both a new
    // generation and a cleared flag.
    ProgramTest::Press(dialog, IDOK);
    // An open generation dialog is taken as the sign that the grid is being made again; the idle
    // wait then sees it through.
    ASSERT_TRUE(RunUntil([] { return hGridgenDlgBox != nullptr; }));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(hGridLocationDlgBox, nullptr);
    EXPECT_TRUE(box.isNull() || !box->isVisible());
    EXPECT_EQ(ScatterData.flags(9), 0);
}

TEST_F(ZoomInfoTest, ASecondRightClickReusesTheDialogForAGridLocation) {
    Press(Qt::RightButton, PixelOf(2.2f, 1.8f));
    HWND dialog = hGridLocationDlgBox;
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ControlText(dialog, IdInfoKind), "Grid Location:");
    // The location is the nearest whole one: the click at (2.2, 1.8) gives 2 and 2, the later one
    // at (9.1, 8.2) gives 9 and 8.
    EXPECT_EQ(ControlText(dialog, IdInfoFirst), "2");
    EXPECT_EQ(ControlText(dialog, IdInfoSecond), "2");
    Press(Qt::RightButton, PixelOf(9.1f, 8.2f));
    // The same handle and a single visible window with the title show that the dialog was filled
    // anew, not opened twice.
    EXPECT_EQ(hGridLocationDlgBox, dialog);
    EXPECT_EQ(WindowsTitled("Information for"), 1);
    EXPECT_EQ(ControlText(dialog, IdInfoFirst), "9");
    EXPECT_EQ(ControlText(dialog, IdInfoSecond), "8");
    ProgramTest::Press(dialog, IDCANCEL);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(hGridLocationDlgBox, nullptr);
}

// The information dialog is modeless, and answers the keyboard as a modal
// one does: Tab moves along its controls, Enter presses OK, Escape Cancel.
// It stands beside the clicked point, not over it.
TEST_F(ZoomInfoTest, TheDialogStandsBesideTheClickAndAnswersTheKeyboard) {
    Choose(CmdDataPoints);
    ASSERT_TRUE(RunUntilIdle());
    auto key = [](QWidget* target, int code) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    };
    // The points lie in the middle and near either end of the x range, so no single fixed place
    // for the dialog is bound to suit them all. It stays open between the clicks.
    for (const QPoint at : {PixelOf(5, 5), PixelOf(9.5f, 5), PixelOf(1.2f, 9)}) {
        Press(Qt::RightButton, at);
        QWidget* box = NativeWidget(hGridLocationDlgBox);
        // The frame is in screen coordinates, so the clicked pixel is converted from the client's
        // before the comparison.
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->frameGeometry().contains(Client()->mapToGlobal(at)))
            << box->frameGeometry().x() << "," << box->frameGeometry().y() << " " << at.x() << "," << at.y();
    }
    HWND dialog = hGridLocationDlgBox;
    QWidget* box = NativeWidget(dialog);
    key(box, Qt::Key_Escape);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(hGridLocationDlgBox, nullptr);

    Press(Qt::RightButton, PixelOf(2.2f, 1.8f));
    // Escape has cleared the handle, so the one of the newly opened dialog is read again.
    dialog = hGridLocationDlgBox;
    ASSERT_NE(dialog, nullptr);
    box = NativeWidget(dialog);
    // Qt reports a focus widget only within the active window, and the keys below are sent to that
    // widget.
    QApplication::setActiveWindow(box);
    auto* comment = qobject_cast<QPlainTextEdit*>(NativeControl(dialog, IdInfoComment));
    comment->setFocus();
    comment->setPlainText("Ten - seen on site");
    // A plain text edit would by default take Tab as text, so moving on to the check box has to
    // come from the dialog's keyboard handling.
    key(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), NativeControl(dialog, IdInfoDoNotUse));
    // Enter is sent while the check box has the focus, and must still press OK, which stores the
    // new comment for index 9.
    key(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(hGridLocationDlgBox, nullptr);
    EXPECT_EQ(std::string(ScatterData.comment(9)), "Ten - seen on site");
}
