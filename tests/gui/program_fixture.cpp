/*
 * Drives the program from a test: it puts the program's global state back, creates the main window
 * and pumps the message loop in short passes until a condition holds. RunUntil is the core, and
 * the idle and quit waits, the set-up and the tear-down go through it. Menu items and dialog
 * controls are looked up as Qt objects and clicked, so the program receives them as user input.
 * Modal boxes are answered from polling timers, which have to be set before the step that opens
 * the box.
 */
#include "gui/program_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QPushButton>

#include "gridgen/XPAND.h"
#include "platform/message.h"
#include "platform/profile.h"
#include "platform/user.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"

namespace {

// The program starts once per run; each test starts it afresh from the
// state a new run would have.
void ResetProgramState() {
    AutoGenerate = 1;
    PaintState = PaintState2d;
    DrawingOptions = ContourOptionsType{};
    DoGenerateGrid = 0;
    GridGeneratedOK = 0;
    NOSData = 0;
    Zooming = 0;
    ZoomFactor = 2;
    FileName[0] = '\0';
    Turn = 35.0f;  // the rotation dialog's test changes the angles
    Tilt = 35.0f;
    Projection = 5.0f;
    // Tests wait for these handles to become non-null, so one left from an earlier test would end
    // such a wait too soon.
    hGridgenDlgBox = hReadingDataDlgBox = hGridLocationDlgBox = nullptr;
    SetTimerCapacity(16);
    XpandSample(1);
    InstallProfileStore(nullptr);  // nothing remembered from a test before
    MemoryProfile().Clear();
}

}  // namespace

void ProgramTest::SetUp() {
    // The reset comes before the window is created, so that creation and the first messages
    // already meet the fresh state.
    ResetProgramState();
    heartbeat.start(5);
    main = CreateMainWindow(ProgramInstance(), nullptr, SW_SHOWNORMAL);
    ASSERT_TRUE(IsWindow(main));
    ASSERT_TRUE(RunUntilIdle());
}

void ProgramTest::TearDown() {
    // A test that ended the program itself, as the one for Exit does, has set quit, and a second
    // exit command is not sent.
    if (IsWindow(main) && !quit) {
        PostMessage(main, WM_COMMAND, CmdExit, 0);
        EXPECT_TRUE(RunUntilQuit());
    }
    // A watcher whose box never showed is still ticking, and its answer may refer to local
    // variables of the finished test.
    for (auto& watcher : watchers) watcher->stop();
    watchers.clear();
    heartbeat.stop();
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible()) << "left behind: " << widget->windowTitle().toStdString();
    SetTimerCapacity(16);
}

bool ProgramTest::RunUntil(const std::function<bool()>& done, int timeoutMilliseconds) {
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the first pass and again after the last, so one that becomes
    // true as the loop ends still counts. Once quit is set, an unmet condition fails at once.
    while (!done()) {
        if (quit || clock.elapsed() > timeoutMilliseconds) return false;
        if (!MessageLoopPass(exitCode)) quit = true;
    }
    return true;
}

bool ProgramTest::RunUntilIdle() {
    return RunUntil([] {
        MSG waiting;
        // PM_NOREMOVE leaves the message in the queue for MessageLoopPass to handle.
        return !DoGenerateGrid && !PeekMessage(&waiting, nullptr, 0, 0, PM_NOREMOVE);
    });
}

bool ProgramTest::RunUntilQuit() {
    RunUntil([this] { return quit; });
    return quit;
}

QAction* ProgramTest::MenuAction(unsigned id) const {
    QWidget* widget = MainWidget();
    return widget ? widget->findChild<QAction*>(QString("command%1").arg(id)) : nullptr;
}

QAction* ProgramTest::MenuBarPosition(int position) const {
    QWidget* widget = MainWidget();
    return widget ? widget->findChild<QAction*>(QString("menu%1").arg(position)) : nullptr;
}

void ProgramTest::Choose(unsigned id) {
    // A failed ASSERT leaves only this method, and the calling test goes on.
    QAction* action = MenuAction(id);
    ASSERT_NE(action, nullptr) << id;
    ASSERT_TRUE(action->isEnabled()) << id;
    for (int position = 0; position < 4; ++position) {
        QAction* menu = MenuBarPosition(position);
        if (menu && menu->menu() && menu->menu()->actions().contains(action)) {
            ASSERT_TRUE(menu->isEnabled()) << "menu " << position << " is grayed";
        }
    }
    action->trigger();
}

void ProgramTest::Press(HWND dialog, int id) {
    auto* button = qobject_cast<QAbstractButton*>(NativeControl(dialog, id));
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

std::string ProgramTest::ControlText(HWND dialog, int id) const {
    auto* label = qobject_cast<QLabel*>(NativeControl(dialog, id));
    return label ? label->text().toStdString() : "<no such label>";
}

void ProgramTest::WhenModalShows(std::function<void(QWidget*)> answer) {
    auto watcher = std::make_unique<QTimer>();
    QTimer* timer = watcher.get();
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        // Stopping before the answer makes each watcher serve one box, even if answering runs
        // events again.
        timer->stop();
        answer(modal);
    });
    timer->start(10);
    watchers.push_back(std::move(watcher));
}

std::string ProgramTest::BoxText(QWidget* box) {
    auto* messageBox = qobject_cast<QMessageBox*>(box);
    return messageBox ? messageBox->text().toStdString() : "<not a message box>";
}

void ProgramTest::PressOk(QWidget* box) {
    if (auto* messageBox = qobject_cast<QMessageBox*>(box)) {
        messageBox->button(QMessageBox::Ok)->click();
        return;
    }
    for (QPushButton* button : box->findChildren<QPushButton*>())
        if (button->text() == "OK") return button->click();
    ADD_FAILURE() << "no OK button";
}

int ProgramTest::WindowsTitled(const QString& title) {
    int count = 0;
    // Hidden windows are not counted, so a box that is closed but not yet deleted counts as gone.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == title) ++count;
    return count;
}
