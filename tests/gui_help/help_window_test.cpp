// The help window as a user meets it: F1 opens the contents, each dialog's
// Help button its own page in the same window, and closing the program
// closes it; without the pages every Help says so with message 1.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTextBrowser>

#include "gui/program_fixture.h"
#include "platform/resource_lookup.h"
#include "platform/user.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"
#include "support/test_paths.h"

// Points the program at the built help pages before the base class starts it and clears that
// folder only after the base class has shut it down, so the whole life of the program falls inside
// the setting. The helpers read the state from the live widgets, which lets a test compare what is
// on screen rather than what was asked for.
class HelpWindowTest : public ProgramTest {
protected:
    void SetUp() override {
        SetHelpFolder(std::string(TESSORAL_BINARY_DIR) + "/help");
        ProgramTest::SetUp();
    }
    void TearDown() override {
        ProgramTest::TearDown();
        SetHelpFolder("");
    }
    // The page the help window shows ("" without a window).
    static std::string Page() {
        // The window is looked up afresh on each call because it may have been closed or destroyed
        // since the last one. Only the file name of the page is kept, so the expected values need
        // no folder.
        QWidget* help = NativeHelpWindow();
        auto* browser = help ? help->findChild<QTextBrowser*>() : nullptr;
        return browser ? browser->source().fileName().toStdString() : std::string();
    }
    static bool HelpShows() { return NativeHelpWindow() && NativeHelpWindow()->isVisible(); }
    void PressF1() {
        // A real key press goes to the widget with the focus; the main widget stands in when
        // nothing has it. sendEvent delivers before it returns, so the events can live on the
        // stack.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : MainWidget();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }
    static void Trigger(const char* action) {
        // Needs an existing help window. The return inside the loop ends the search at the first
        // match, so the failure below is reported only when no action has this text.
        for (QAction* candidate : NativeHelpWindow()->findChildren<QAction*>())
            if (candidate->text() == action) return candidate->trigger();
        ADD_FAILURE() << "no action " << action;
    }
    // Chooses `command`, presses Help in the modal dialog it opens, then Cancel.
    void HelpOfModalDialog(unsigned command) {
        bool seen = false;
        WhenModalShows([&seen](QWidget* dialog) {
            seen = true;
            // The buttons are found by object name, which is the control number in decimal. Help
            // has to come first, since Cancel ends the dialog.
            for (int button : {IdDialogHelp, IDCANCEL})
                if (auto* found = dialog->findChild<QAbstractButton*>(QString::number(button))) found->click();
        });
        Choose(command);
        // Both conditions are needed: before the dialog opens there is no modal widget either, so
        // without `seen` the wait could end too early. The wait also keeps `seen` alive while the
        // handler refers to it.
        ASSERT_TRUE(RunUntil([&] { return seen && QApplication::activeModalWidget() == nullptr; }));
        ASSERT_TRUE(RunUntilIdle());
    }
    void RightClickTheMap() {
        QWidget* client = MainWidget()->findChild<QWidget*>("client");
        const QPointF at(client->width() / 2, client->height() / 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, client->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QApplication::sendEvent(client, &press);
        // On release the right button is the cause of the event but is no longer held, hence
        // NoButton for the buttons still down.
        QMouseEvent release(QEvent::MouseButtonRelease, at, client->mapToGlobal(at), Qt::RightButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(client, &release);
        ASSERT_TRUE(RunUntilIdle());
    }
};

TEST_F(HelpWindowTest, F1OpensTheContentsAndClosingTheProgramClosesIt) {
    PressF1();
    ASSERT_TRUE(RunUntil(HelpShows));
    EXPECT_EQ(Page(), "index.html");
    EXPECT_EQ(NativeHelpWindow()->windowTitle().toStdString(), "Tessoral Help - Contents");

    PostMessage(main, WM_COMMAND, CmdExit, 0);
    ASSERT_TRUE(RunUntilQuit());
    EXPECT_EQ(NativeHelpWindow(), nullptr);
}

TEST_F(HelpWindowTest, EveryHelpButtonShowsItsOwnPageInTheSameWindow) {
    Choose(CmdLoadTestData);
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_EQ(GridGeneratedOK, 1);
    PressF1();
    ASSERT_TRUE(RunUntil(HelpShows));
    // A QPointer turns null when its window is destroyed, so a new window that happened to get the
    // same address would still fail the comparison at the end.
    const QPointer<QWidget> window = NativeHelpWindow();

    const struct {
        unsigned command;
        unsigned long context;
    } dialogs[] = {
        {CmdContourIntervals, 2},  {CmdAngle, 3}, {CmdGridLines, 4},
        {CmdGenerationOptions, 5}, {CmdTitle, 7}, {CmdZRatio, 8},
        {CmdDataPointOptions, 9}, {CmdCoordinateSystem, HelpContextCoordinateSystem},
    };
    for (const auto& dialog : dialogs) {
        HelpOfModalDialog(dialog.command);
        // The page is checked against the lookup by context number: CmdContourIntervals goes with
        // context 2, for example, which the next test shows to be contour-lines.html.
        EXPECT_EQ(Page(), FindHelpPage(dialog.context)) << dialog.command;
        EXPECT_TRUE(HelpShows()) << dialog.command;
    }

    Choose(CmdGenerateGrid);  // the progress dialog's Help, while it runs
    ASSERT_TRUE(RunUntil([] { return hGridgenDlgBox != nullptr; }));
    Press(hGridgenDlgBox, IdGridgenHelp);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Page(), FindHelpPage(6));

    RightClickTheMap();  // the information dialog's Help
    ASSERT_NE(hGridLocationDlgBox, nullptr);
    Press(hGridLocationDlgBox, IdInfoHelp);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Page(), FindHelpPage(1));
    Press(hGridLocationDlgBox, IDCANCEL);
    ASSERT_TRUE(RunUntilIdle());

    EXPECT_EQ(NativeHelpWindow(), window.data());  // one window throughout
    // Counting the visible top-level windows by title also catches a second help window that
    // NativeHelpWindow() would not return.
    int helpWindows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle().startsWith("Tessoral Help")) ++helpWindows;
    EXPECT_EQ(helpWindows, 1);
}

TEST_F(HelpWindowTest, TheWindowGoesBackToTheIndexAndComesBackWhenClosed) {
    ASSERT_TRUE(WinHelp(main, "tessoral.hlp", HELP_CONTEXT, 2));
    EXPECT_EQ(Page(), "contour-lines.html");
    EXPECT_EQ(NativeHelpWindow()->windowTitle().toStdString(), "Tessoral Help - Contour Lines");
    Trigger("Index");
    EXPECT_EQ(Page(), "index.html");
    Trigger("Back");
    EXPECT_EQ(Page(), "contour-lines.html");
    Trigger("Forward");
    EXPECT_EQ(Page(), "index.html");

    const QPointer<QWidget> window = NativeHelpWindow();
    window->close();  // by its own close button: hidden, kept for the next request
    EXPECT_FALSE(HelpShows());
    ASSERT_TRUE(WinHelp(main, "tessoral.hlp", HELP_CONTEXT, 99));  // a context without a page
    // Had closing destroyed the window, `window` would be null here; together with the visibility
    // check below, this proves that the same window was shown again.
    EXPECT_EQ(NativeHelpWindow(), window.data());
    EXPECT_TRUE(HelpShows());
    EXPECT_EQ(Page(), "index.html");
}

TEST_F(HelpWindowTest, WithoutThePagesHelpShowsMessageOne) {
    // SetUp has already started the program with the real pages, so this replaces the folder while
    // it runs; TearDown clears it again.
    SetHelpFolder(ScratchFolder());  // an installation without its pages
    std::string text;
    WhenModalShows([&text](QWidget* box) {
        text = BoxText(box);
        PressOk(box);
    });
    PressF1();
    ASSERT_TRUE(RunUntil([&] { return !text.empty() && QApplication::activeModalWidget() == nullptr; }));
    EXPECT_NE(text.find("The help facility is not implemented yet."), std::string::npos) << text;
    EXPECT_EQ(NativeHelpWindow(), nullptr);
}
