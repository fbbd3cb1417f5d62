// The Edit menu's dialogs as a user meets them: chosen from the menu, typed
// into, OK pressed, and the setting changed (or the mistake reported with
// the dialog still open).
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "files/LOADDATA.h"
#include "gridgen/XPAND.h"
#include "gui/program_fixture.h"
#include "platform/user.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"
#include "views/PAINTCON_levels.h"
#include "views/PAINTCON_options.h"
#include "views/ROTATE.h"

// Drives the Edit menu's dialogs by sending key presses and button clicks to the real widgets,
// then checks the settings behind them. A test registers what to do with the next modal window,
// chooses the menu command and runs the event loop until the dialog has come and gone. The
// settings are program-wide, so several tests put the earlier values back at their end. Tests that
// need contour levels or a grid load the built-in data first.
class EditDialogsTest : public ProgramTest {
protected:
    // Replaces a field's text key by key, as typing does.
    static void Type(QWidget* dialog, int id, const std::string& text) {
        // Controls are looked up by object name, which is the resource id written in decimal.
        auto* edit = dialog->findChild<QLineEdit*>(QString::number(id));
        ASSERT_NE(edit, nullptr) << id;
        edit->setFocus();
        // With everything selected one Backspace empties the field; without the selection it would
        // take a single character and the old text would stay in front of the new.
        edit->selectAll();
        QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(edit, &erase);
        for (char c : text) {
            // The key code is 0 because the line edit inserts the event's text, not its key.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(c)));
            QApplication::sendEvent(edit, &press);
        }
        // Catches characters the field refused or altered, before a wrong setting shows up later.
        EXPECT_EQ(edit->text().toStdString(), text);
    }
    static void Click(QWidget* dialog, int id) {
        auto* button = dialog->findChild<QAbstractButton*>(QString::number(id));
        ASSERT_NE(button, nullptr) << id;
        button->click();
    }
    // Chooses `command`; once its dialog shows (captioned `caption`), `fill`
    // types into it and OK is pressed.  Returns when the dialog is gone.
    void OpenFillOk(unsigned command, const char* caption, std::function<void(QWidget*)> fill) {
        // Needed because no modal window is active before the dialog opens either; without it the
        // wait below could end at once.
        bool seen = false;
        WhenModalShows([&, caption, fill](QWidget* dialog) {
            seen = true;
            EXPECT_EQ(dialog->windowTitle().toStdString(), caption);
            fill(dialog);
            Click(dialog, IDOK);
        });
        Choose(command);
        ASSERT_TRUE(RunUntil([&] { return seen && QApplication::activeModalWidget() == nullptr; }));
        ASSERT_TRUE(RunUntilIdle());
    }
    // The next message box, once it shows, is handed to `answer`.
    void WhenBoxShows(std::function<void(QWidget*)> answer) {
        // The hook takes whichever modal window shows, which can be the dialog still open
        // underneath, so it registers itself again until a message box comes.
        WhenModalShows([this, answer](QWidget* modal) {
            if (qobject_cast<QMessageBox*>(modal))
                answer(modal);
            else
                WhenBoxShows(answer);  // still the dialog: look again
        });
    }
    void LoadTestDataAndGenerate() {
        Choose(CmdLoadTestData);
        // Waits for the progress dialog to appear and then to go. Waiting just for its absence
        // would succeed before generation had begun.
        ASSERT_TRUE(RunUntil([] { return hGridgenDlgBox != nullptr; }));
        ASSERT_TRUE(RunUntil([] { return hGridgenDlgBox == nullptr; }));
        ASSERT_TRUE(RunUntilIdle());
    }
};

TEST_F(EditDialogsTest, ContourIntervals) {
    LoadTestDataAndGenerate();
    OpenFillOk(CmdContourIntervals, "Contour Lines ", [](QWidget* dialog) {
        Type(dialog, IdContourLines, "20");
        Type(dialog, IdContourHighlight, "4");
    });
    EXPECT_EQ(ShownLevels.NumberOfContours, 20);
    EXPECT_EQ(ShownLevels.PenHighLite, 4);
}

TEST_F(EditDialogsTest, AMistypedNumberIsReportedAndTheDialogStaysOpen) {
    LoadTestDataAndGenerate();
    std::string report;
    bool stayed = false;
    WhenModalShows([&](QWidget* dialog) {
        Type(dialog, IdContourIncrement, "0,5");
        // Registered before OK is clicked, so the hook is in place when the report comes up.
        WhenBoxShows([&, dialog](QWidget* box) {
            report = BoxText(box);
            PressOk(box);
            WhenBoxShows([&, dialog](QWidget* second) {  // message 19 for the unreadable increment
                PressOk(second);
                // Read before Cancel, which closes the dialog.
                stayed = dialog->isVisible();
                Click(dialog, IDCANCEL);
            });
        });
        Click(dialog, IDOK);
    });
    Choose(CmdContourIntervals);
    // The second condition ends the wait if the dialog closed after the first report, so the test
    // then fails on `stayed` and not on a timeout.
    ASSERT_TRUE(RunUntil([&] { return stayed || (!report.empty() && QApplication::activeModalWidget() == nullptr); }));
    ASSERT_TRUE(RunUntil([] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(report, "Error interpreting floating point number '0,5'. Try again. ");
    EXPECT_TRUE(stayed);
    EXPECT_EQ(ShownLevels.NumberOfContours, 10);
}

TEST_F(EditDialogsTest, Angle) {
    OpenFillOk(CmdAngle, "3d Rotation Parameters", [](QWidget* dialog) {
        Type(dialog, IdRotateTurn, "-30");
        Type(dialog, IdRotateTilt, "50");
    });
    // Whole numbers this small are exact in float, so plain equality works.
    EXPECT_EQ(Turn, -30.0f);
    EXPECT_EQ(Tilt, 50.0f);
    Turn = Tilt = 35.0f;  // the next test starts from the start-up angles
    RotateInitialize(Turn, Tilt, Aspect);
}

TEST_F(EditDialogsTest, GridLineCoordinatesGiveANewGrid) {
    LoadTestDataAndGenerate();
    OpenFillOk(CmdGridLines, "Grid Line Coordinates", [](QWidget* dialog) {
        Type(dialog, IdGridXStart, "1");
        Type(dialog, IdGridXIncrement, "0.5");
        Type(dialog, IdGridXEnd, "10");
        Click(dialog, IdGridLinesFromIncrement);  // shows 19 lines; OK counts them again
    });
    ASSERT_TRUE(RunUntil([] { return DoGenerateGrid == 0 && GridGeneratedOK == 1; }));
    // From 1 to 10 in steps of 0.5 is 18 intervals, hence 19 lines; the y fields were left alone.
    EXPECT_EQ(Zgrid.xsize(), 19);
    EXPECT_EQ(Zgrid.ysize(), 10);
}

TEST_F(EditDialogsTest, GenerationOptionsRegenerate) {
    LoadTestDataAndGenerate();
    OpenFillOk(CmdGenerationOptions, "Grid Generation Options ",
               [](QWidget* dialog) { Type(dialog, IdTechnicalScan, "20"); });
    EXPECT_EQ(XpandScanRatio(), 20);
    // Lets the regeneration finish before the ratio goes back to 16.
    ASSERT_TRUE(RunUntil([] { return DoGenerateGrid == 0 && hGridgenDlgBox == nullptr; }));
    XpandScanRatio(16);
}

TEST_F(EditDialogsTest, DataInputOptions) {
    OpenFillOk(CmdInputOptions, "Data Input Options ", [](QWidget* dialog) {
        Click(dialog, IdInputIgnoreZero);
        Type(dialog, IdInputEveryNth, "3");
    });
    EXPECT_EQ(KeepEveryNth(), 3);
    EXPECT_EQ(IgnoreZzero(), 0);
    KeepEveryNth(1);
    IgnoreZzero(1);
}

TEST_F(EditDialogsTest, ViewDataPointOptions) {
    OpenFillOk(CmdDataPointOptions, "View Data Point Options", [](QWidget* dialog) {
        Click(dialog, IdPointLabelComments);
        Click(dialog, IdPointMarks);
    });
    // The two options are expected to end on opposite values, so a dialog writing one value to
    // both would fail.
    EXPECT_EQ(DrawingOptions.LabelComments, 1);
    EXPECT_EQ(DrawingOptions.PointMarks, 0);
}

TEST_F(EditDialogsTest, SurfaceZRatio) {
    OpenFillOk(CmdZRatio, "Change Surface Z-Ratio", [](QWidget* dialog) { Type(dialog, IdZRatio, "80"); });
    EXPECT_EQ(PaintSurfaceRatio(), 80);
    PaintSurfaceRatio(60);
}

TEST_F(EditDialogsTest, Title) {
    OpenFillOk(CmdTitle, "Enter new title", [](QWidget* dialog) { Type(dialog, IdTitleText, "North field"); });
    EXPECT_STREQ(szTitle, "North field");
}
