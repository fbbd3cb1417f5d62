// The menu bar by keyboard: F10 or Alt alone selects its first title without
// opening it, the arrows reach every position (the right-aligned "Help"
// too), Down or Enter opens the selected menu, Alt with a position's first
// letter opens that position; a menu opened from the keyboard shows its
// first item highlighted; Escape leaves.
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "gui/program_fixture.h"
#include "platform/qt/qt_parts.h"

class MenuKeyboardTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        QApplication::setActiveWindow(MainWidget());  // as the window system does for the user
        Client()->setFocus();
    }
    QMenuBar* Bar() const { return MainWidget()->findChild<QMenuBar*>(); }
    // The title of the open menu, or of the position highlighted on the bar.
    std::string Active() const {
        QAction* active = Bar()->activeAction();
        return active ? active->text().toStdString() : std::string();
    }
    // The title selected without its menu open.
    std::string Selected() const {
        QAction* selected = static_cast<MainWindowWidget*>(MainWidget())->SelectedMenuTitle();
        return selected ? selected->text().toStdString() : std::string();
    }
    // The highlighted item of the open menu.
    std::string Highlighted() const {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->activeAction() ? menu->activeAction()->text().toStdString() : std::string();
    }
    QWidget* Client() const { return MainWidget()->findChild<QWidget*>("client"); }
    // A key pressed and released on what has the focus (the client area when nothing has).
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Client();
        if (QWidget* popup = QApplication::activePopupWidget()) target = popup;
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QWidget* now = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                       : QApplication::focusWidget()     ? QApplication::focusWidget()
                                                         : target;
        QApplication::sendEvent(now, &release);
    }
};

TEST_F(MenuKeyboardTest, F10SelectsTheBarAndArrowsReachEveryPositionWithoutOpening) {
    Key(Qt::Key_F10);
    EXPECT_EQ(Selected(), "File...");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    const char* const along[] = {"View...", "Edit...", "Zoom...", "About", "Help", "File..."};
    for (const char* next : along) {
        Key(Qt::Key_Right);
        EXPECT_EQ(Selected(), next);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    Key(Qt::Key_Left);
    EXPECT_EQ(Selected(), "Help");
    Key(Qt::Key_Escape);
    EXPECT_TRUE(Selected().empty());
    EXPECT_TRUE(Active().empty());
    // The keys reach the program again.
    EXPECT_TRUE(RunUntil([this] { return MainWidget()->focusWidget() == Client(); }, 1000));
}

TEST_F(MenuKeyboardTest, TheSelectedTitleIsDrawnHighlighted) {
    QAction* file = MenuBarPosition(0);
    QAction* view = MenuBarPosition(1);
    const QImage fileBefore = Bar()->grab(Bar()->actionGeometry(file)).toImage();
    const QImage viewBefore = Bar()->grab(Bar()->actionGeometry(view)).toImage();
    Key(Qt::Key_F10);
    EXPECT_NE(Bar()->grab(Bar()->actionGeometry(file)).toImage(), fileBefore);
    EXPECT_EQ(Bar()->grab(Bar()->actionGeometry(view)).toImage(), viewBefore);
    Key(Qt::Key_Escape);
    EXPECT_EQ(Bar()->grab(Bar()->actionGeometry(file)).toImage(), fileBefore);
}

TEST_F(MenuKeyboardTest, DownOrEnterOpensTheSelectedMenuAtItsFirstItem) {
    for (int open : {Qt::Key_Down, Qt::Key_Return}) {
        Key(Qt::Key_F10);
        Key(open);
        EXPECT_EQ(Active(), "File...");
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(Highlighted(), "Input metric data points...");
        Key(Qt::Key_Right);  // the next menu opens at its first item too
        EXPECT_EQ(Active(), "View...");
        EXPECT_EQ(Highlighted(), "2d Contours\tAlt+2");
        Key(Qt::Key_Escape);
        Key(Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
}

TEST_F(MenuKeyboardTest, AltEThenDownThenEnterOpensTheTitleDialog) {
    Key(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(Active(), "Edit...");
    EXPECT_EQ(Highlighted(), "Copy to clipboard\tCtrl+C");
    Key(Qt::Key_Down);
    EXPECT_EQ(Highlighted(), "Title... ");
    bool shown = false;
    WhenModalShows([&](QWidget* dialog) {
        shown = dialog->windowTitle() == "Enter new title";
        PressOk(dialog);
    });
    Key(Qt::Key_Return);
    ASSERT_TRUE(RunUntil([&] { return shown && !QApplication::activeModalWidget(); }));
}

TEST_F(MenuKeyboardTest, EnterOnASelectedCommandChoosesIt) {
    Key(Qt::Key_F10);
    Key(Qt::Key_Left);  // "Help"
    Key(Qt::Key_Left);  // "About"
    ASSERT_EQ(Selected(), "About");
    bool shown = false;
    WhenModalShows([&](QWidget* about) {
        shown = about->windowTitle() == "About Tessoral";
        PressOk(about);
    });
    Key(Qt::Key_Return);
    ASSERT_TRUE(RunUntil([&] { return shown && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(Active().empty());
    EXPECT_TRUE(Selected().empty());
}

TEST_F(MenuKeyboardTest, AltAloneSelectsAndAltWithAFirstLetterOpens) {
    Client()->setFocus();
    Key(Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(Selected(), "File...");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    Key(Qt::Key_Alt, Qt::AltModifier);  // Alt again leaves the bar
    EXPECT_TRUE(Selected().empty());
    EXPECT_TRUE(RunUntil([this] { return MainWidget()->focusWidget() == Client(); }, 1000));
    Key(Qt::Key_Z, Qt::AltModifier);
    EXPECT_EQ(Active(), "Zoom...");
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(QApplication::activePopupWidget()->isVisible());
    EXPECT_EQ(Highlighted(), "Unzoom\tCtrl+U");
    Key(Qt::Key_Escape);
    Key(Qt::Key_Escape);
    Key(Qt::Key_F10);
    Key(Qt::Key_V);  // with the bar selected, a title's letter opens it
    EXPECT_EQ(Active(), "View...");
    Key(Qt::Key_Escape);
    Key(Qt::Key_Escape);
    Key(Qt::Key_A, Qt::AltModifier);  // a command position is chosen at once
    WhenModalShows([](QWidget* about) { PressOk(about); });
    ASSERT_TRUE(RunUntil([] { return WindowsTitled("About Tessoral") == 0 && !QApplication::activeModalWidget(); }));
}
