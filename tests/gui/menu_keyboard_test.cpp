// The menu bar by keyboard: F10 or Alt alone activates it, Alt with a
// position's first letter opens that position, the arrows reach every
// position (the right-aligned "Help" too), Escape leaves.
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "gui/program_fixture.h"

class MenuKeyboardTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        QApplication::setActiveWindow(MainWidget());  // as the window system does for the user
        Client()->setFocus();
    }
    QMenuBar* Bar() const { return MainWidget()->findChild<QMenuBar*>(); }
    QString Active() const {
        QAction* active = Bar()->activeAction();
        return active ? active->text() : QString();
    }
    QWidget* Client() const { return MainWidget()->findChild<QWidget*>("client"); }
    // A key pressed and released on what has the focus (the client area when nothing has).
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Client();
        if (QWidget* popup = QApplication::activePopupWidget()) target = popup;
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : target,
                                &release);
    }
};

TEST_F(MenuKeyboardTest, F10ThenArrowsReachEveryPositionAndEscapeLeaves) {
    Client()->setFocus();
    Key(Qt::Key_F10);
    EXPECT_EQ(Active().toStdString(), "File...");
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    const char* const along[] = {"View...", "Edit...", "Zoom...", "About", "Help", "File..."};
    for (const char* next : along) {
        Key(Qt::Key_Right);
        EXPECT_EQ(Active().toStdString(), next);
    }
    Key(Qt::Key_Left);
    EXPECT_EQ(Active().toStdString(), "Help");
    Key(Qt::Key_Escape);
    Key(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(Active().isEmpty());
    // The keys reach the program again.
    EXPECT_TRUE(RunUntil([this] { return MainWidget()->focusWidget() == Client(); }, 1000));
}

TEST_F(MenuKeyboardTest, EnterOnAHighlightedCommandChoosesIt) {
    Key(Qt::Key_F10);
    Key(Qt::Key_Left);  // "Help"
    Key(Qt::Key_Left);  // "About"
    ASSERT_EQ(Active().toStdString(), "About");
    bool shown = false;
    WhenModalShows([&](QWidget* about) {
        shown = about->windowTitle() == "About Tessoral";
        PressOk(about);
    });
    Key(Qt::Key_Return);
    ASSERT_TRUE(RunUntil([&] { return shown && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(Active().isEmpty());
}

TEST_F(MenuKeyboardTest, AltAloneOrWithAFirstLetterOpensAMenu) {
    Client()->setFocus();
    Key(Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(Active().toStdString(), "File...");
    Key(Qt::Key_Escape);
    Key(Qt::Key_Escape);
    EXPECT_TRUE(Active().isEmpty());
    Key(Qt::Key_Z, Qt::AltModifier);
    EXPECT_EQ(Active().toStdString(), "Zoom...");
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(QApplication::activePopupWidget()->isVisible());
    Key(Qt::Key_Escape);
    Key(Qt::Key_Escape);
    Key(Qt::Key_A, Qt::AltModifier);  // a command position is chosen at once
    WhenModalShows([](QWidget* about) { PressOk(about); });
    ASSERT_TRUE(RunUntil([] { return WindowsTitled("About Tessoral") == 0 && !QApplication::activeModalWidget(); }));
}
