// The program on the Qt backend (offscreen), driven as a user would: menu
// items and dialog buttons are chosen, modal boxes are answered from a timer
// while they run, and what shows on the screen is read back.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/qt_widgets.h"
#include "platform/types.h"

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the program's message loop until `done` holds; false after the
    // timeout or when the loop ended first.
    bool RunUntil(const std::function<bool()>& done, int timeoutMilliseconds = 10000);
    // Runs until nothing is waiting and no grid is being generated.
    bool RunUntilIdle();
    // Runs until the message loop ends; false after the timeout.
    bool RunUntilQuit();

    QWidget* MainWidget() const { return NativeWidget(main); }
    // The menu action of a command, or of a menu-bar position ("menu0" ...).
    QAction* MenuAction(unsigned id) const;
    QAction* MenuBarPosition(int position) const;
    // Chooses a menu item as a user would (its menu must be enabled).
    void Choose(unsigned id);
    // Presses a button of a dialog.
    void Press(HWND dialog, int id);
    // The text a dialog's control shows.
    std::string ControlText(HWND dialog, int id) const;

    // The next modal box or dialog, once it shows, is handed to `answer`,
    // which looks at it and closes it (now or later).
    void WhenModalShows(std::function<void(QWidget*)> answer);
    static std::string BoxText(QWidget* box);
    static void PressOk(QWidget* box);
    // Visible top-level windows with this title.
    static int WindowsTitled(const QString& title);

    HWND main = nullptr;
    bool quit = false;
    int exitCode = -1;

private:
    QTimer heartbeat;  // wakes a waiting loop so that RunUntil looks again
    std::vector<std::unique_ptr<QTimer>> watchers;
};
