// A soak of the window: a long, seeded random walk of what a user can do
// (menu commands, accelerators, the menu bar by keyboard, mouse clicks at
// pixel positions, window resizes, the modeless dialogs' buttons, closing
// the window, acting while a grid is being generated) with every
// modal window answered along the way (OK, Cancel, values in and out of
// range, small and malformed files).  After every step the program's
// invariants must hold; an "Assertion Failure" box, a step that does not
// settle, or a window left behind at the end fails the walk, which then
// prints its last steps.  Under the sanitizer build, a crash, a leak or
// undefined behaviour ends the run with the sanitizer's report and the same
// step log.
//
// The test command runs a short walk.  A longer one, by hand:
//
//     TESSORAL_SOAK_STEPS=20000 TESSORAL_SOAK_SEED=7 build-sanitize/tests/test_gui_soak
//
// TESSORAL_SOAK_SEED picks the walk: each step draws its action and its
// answers from random streams of its own, so the same seed gives the same
// walk.  TESSORAL_SOAK_VERBOSE=1 prints every step as it is taken.  To teach
// the walk something new, add a row to Actions() (or a command to
// MenuCommands); a new modal dialog needs nothing, it is answered by its
// buttons and fields.
#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "gridgen/XPAND.h"
#include "gui/program_fixture.h"
#include "gui_soak/soak_answers.h"
#include "gui_soak/soak_files.h"
#include "gui_soak/soak_invariants.h"
#include "gui_soak/soak_random.h"
#include "platform/message.h"
#include "platform/qt/qt_parts.h"
#include "platform/user.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"
#include "support/test_paths.h"

#if defined(__SANITIZE_ADDRESS__)
#define TESSORAL_SOAK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSORAL_SOAK_SANITIZED 1
#endif
#endif
#ifdef TESSORAL_SOAK_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

constexpr int DefaultSteps = 1000;
constexpr std::uint64_t DefaultSeed = 1;
constexpr int LoggedSteps = 40;             // steps shown with a failure
constexpr int SettleMilliseconds = 90'000;  // a step that takes longer hangs
constexpr int StepLimitMilliseconds = 150'000;

std::uint64_t EnvironmentNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    return std::strtoull(text, nullptr, 0);
}

// The step log, kept where a crash handler can print it.
std::deque<std::string> recentSteps;
std::string currentStep;

void PrintRecentSteps() {
    std::string text = "soak walk, last steps:\n";
    for (const std::string& line : recentSteps) text += "  " + line + "\n";
    if (!currentStep.empty()) text += "  " + currentStep + "   <- running\n";
    const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
    (void)written;
}

#ifndef TESSORAL_SOAK_SANITIZED
void PrintStepsAndDie(int signal) {
    PrintRecentSteps();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

void PrintStepsWhenTheProcessDies() {
#ifdef TESSORAL_SOAK_SANITIZED
    __sanitizer_set_death_callback(PrintRecentSteps);
#else
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, PrintStepsAndDie);
#endif
}

// The offscreen platform says what it cannot do for every prompt and menu shown; it tells nothing.
QtMessageHandler previousHandler = nullptr;
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith("This plugin does not support")) return;
    if (previousHandler) return previousHandler(type, context, message);
    std::cerr << qFormatLogMessage(type, context, message).toStdString() << std::endl;
}

std::string Text(QString text) { return text.remove('&').replace('\t', ' ').toStdString(); }

struct WeightedId {
    UINT id;
    int weight;
};

// Menu commands, by how often the walk chooses them.  Exit is an action of
// its own (rare), so that most walks reach their later steps in one run.
const std::vector<WeightedId> MenuCommands = {
    {CmdInputMetric, 10},
    {CmdInputNOS, 4},
    {CmdInputDCA, 4},
    {CmdLoadTestData, 5},
    {CmdSaveGrid, 4},
    {CmdLoadGrid, 6},
    {CmdSaveXYZ, 3},
    {CmdSaveERMapper, 3},
    {CmdOutputDXF, 3},
    {CmdSaveGisContours, 2},
    {CmdSaveGeoTiff, 2},
    {CmdGenerateGrid, 4},
    {CmdAutoGenerate, 2},
    {CmdPrint, 2},
    {CmdView2d, 5},
    {CmdView3d, 5},
    {CmdContours3d, 3},
    {CmdTransparentGrid, 3},
    {CmdHiddenGrid, 3},
    {CmdDataPoints, 4},
    {CmdCornerCoords, 3},
    {CmdBlackWhite, 2},
    {CmdContourLabels, 3},
    {CmdRecentFileFirst, 2},
    {CmdRememberSettings, 1},
    {CmdCopy, 2},
    {CmdTitle, 3},
    {CmdContourIntervals, 4},
    {CmdAngle, 4},
    {CmdGridLines, 4},
    {CmdGenerationOptions, 4},
    {CmdInputOptions, 3},
    {CmdDataPointOptions, 3},
    {CmdZRatio, 3},
    {CmdCoordinateSystem, 2},
    {CmdUnzoom, 3},
    {CmdFreezeZoom, 2},
    {CmdPreviousZoom, 3},
    {CmdNegativeZoom, 2},
    {CmdAbout, 1},
    {CmdHelp, 1},
};

struct Accelerator {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;  // what the key types
    const char* name;
};

// The program's accelerators, and a few keys that mean nothing to it.
const std::vector<Accelerator> Keys = {
    {Qt::Key_C, Qt::ControlModifier, "\x03", "Ctrl+C"},
    {Qt::Key_2, Qt::AltModifier, "2", "Alt+2"},
    {Qt::Key_3, Qt::AltModifier, "3", "Alt+3"},
    {Qt::Key_F1, Qt::NoModifier, "", "F1"},
    {Qt::Key_U, Qt::ControlModifier, "\x15", "Ctrl+U"},
    {Qt::Key_F, Qt::ControlModifier, "\x06", "Ctrl+F"},
    {Qt::Key_P, Qt::ControlModifier, "\x10", "Ctrl+P"},
    {Qt::Key_N, Qt::ControlModifier, "\x0e", "Ctrl+N"},
    {Qt::Key_X, Qt::ControlModifier, "\x18", "Ctrl+X"},
    {Qt::Key_Escape, Qt::NoModifier, "\x1b", "Escape"},
    {Qt::Key_2, Qt::NoModifier, "2", "2"},
    {Qt::Key_Return, Qt::NoModifier, "\r", "Enter"},
};

}  // namespace

class SoakWalkTest : public ProgramTest {
protected:
    using Run = void (SoakWalkTest::*)(SoakRandom&);
    struct Action {
        const char* name;
        int weight;
        bool (*possible)();  // null: always
        Run run;
    };

    void SetUp() override {
        previousHandler = qInstallMessageHandler(QuietHandler);
        ProgramTest::SetUp();
        steps = int(EnvironmentNumber("TESSORAL_SOAK_STEPS", DefaultSteps));
        seed = EnvironmentNumber("TESSORAL_SOAK_SEED", DefaultSeed);
        verbose = EnvironmentNumber("TESSORAL_SOAK_VERBOSE", 0) != 0;
        // A folder of this run's own, so that walks of other seeds can run at once.
        folder = PrivateScratchFolder();
        ASSERT_FALSE(folder.empty());
        files = std::make_unique<SoakFiles>(folder);
        // Every step is written here as it ends, for a death that no handler sees.
        stepLogPath = folder + "/steps.log";
        stepLog.open(stepLogPath);
        std::cerr << "soak walk: " << steps << " steps of seed " << seed << ", logged in " << stepLogPath << "\n";
        answerer = std::make_unique<SoakAnswerer>(*files, [this](const std::string& line) { Say(" | " + line); });
        QObject::connect(&watchdog, &QTimer::timeout, [this] {
            if (stepClock.isValid() && stepClock.elapsed() > StepLimitMilliseconds) {
                std::cerr << "soak walk: step " << step << " of seed " << seed << " did not end within "
                          << StepLimitMilliseconds / 1000 << " s\n";
                PrintRecentSteps();
                std::_Exit(3);
            }
        });
        watchdog.start(1000);
        PrintStepsWhenTheProcessDies();
        MainWidget()->resize(640, 480);
    }

    void TearDown() override {
        watchdog.stop();
        answerer.reset();
        qInstallMessageHandler(previousHandler);
        ProgramTest::TearDown();
        files.reset();
        stepLog.close();
        if (!HasFailure() && !folder.empty()) std::filesystem::remove_all(folder);  // a failed walk keeps its log
    }

    // The walk's actions; add a row to teach it something new.
    static const std::vector<Action>& Actions() {
        static const std::vector<Action> actions = {
            {"menu command", 60, nullptr, &SoakWalkTest::ChooseMenuCommand},
            {"accelerator", 10, nullptr, &SoakWalkTest::PressAccelerator},
            {"menu by keyboard", 5, nullptr, &SoakWalkTest::MenuByKeyboard},
            {"left click", 12, nullptr, &SoakWalkTest::LeftClick},
            {"right click", 10, nullptr, &SoakWalkTest::RightClick},
            {"resize", 5, nullptr, &SoakWalkTest::Resize},
            {"repaint", 2, nullptr, &SoakWalkTest::Repaint},
            {"progress dialog", 6, [] { return hGridgenDlgBox != nullptr; }, &SoakWalkTest::UseProgressDialog},
            {"information dialog", 8, [] { return hGridLocationDlgBox != nullptr; },
             &SoakWalkTest::UseInformationDialog},
            {"exit", 1, nullptr, &SoakWalkTest::ExitFromMenu},
            {"close window", 1, nullptr, &SoakWalkTest::CloseMainWindow},
        };
        return actions;
    }

    // Adds to the log line of the running step.
    void Say(const std::string& text) { currentStep += text; }

    QWidget* Client() const { return MainWidget()->findChild<QWidget*>("client"); }

    // Whether `menu` or one of its submenus holds `action`.
    static bool Holds(const QMenu* menu, const QAction* action) {
        for (QAction* entry : menu->actions())
            if (entry == action || (entry->menu() && Holds(entry->menu(), action))) return true;
        return false;
    }

    // Whether a user can reach the menu item: it and its menu are enabled
    // (a submenu's entry, such as a recent file, is in its menu too).
    bool Reachable(QAction* action) const {
        if (!action->isEnabled()) return false;
        for (int position = 0; position < 4; ++position) {
            QAction* menu = MenuBarPosition(position);
            if (menu && menu->menu() && Holds(menu->menu(), action)) return menu->isEnabled();
        }
        return true;
    }

    void ChooseMenuCommand(SoakRandom& random) {
        int total = 0;
        for (const WeightedId& command : MenuCommands) total += command.weight;
        int pick = random.Below(total);
        UINT id = MenuCommands.front().id;
        for (const WeightedId& command : MenuCommands) {
            if (pick < command.weight) {
                id = command.id;
                break;
            }
            pick -= command.weight;
        }
        QAction* action = MenuAction(id);
        if (action == nullptr) return Say("menu " + std::to_string(id) + " (no such item)");
        if (!Reachable(action)) return Say("menu \"" + Text(action->text()) + "\" (grayed)");
        Say("menu \"" + Text(action->text()) + "\"");
        action->trigger();
    }

    void PressAccelerator(SoakRandom& random) {
        const Accelerator& key = random.Pick(Keys);
        QWidget* target = random.Chance(80) ? Client() : MainWidget();
        Say(std::string("key ") + key.name + (target == Client() ? "" : " on the frame"));
        QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, QString::fromLatin1(key.text));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers, QString::fromLatin1(key.text));
        QApplication::sendEvent(target, &release);
    }

    // A key pressed and released on what has the focus, or on the open menu.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Client();
        if (QWidget* popup = QApplication::activePopupWidget()) target = popup;
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target, &press);
        QWidget* after = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                         : QApplication::focusWidget()     ? QApplication::focusWidget()
                                                           : Client();
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(after, &release);
    }

    // F10, Alt alone or Alt with a letter, some arrows, then Enter or Escape.
    void MenuByKeyboard(SoakRandom& random) {
        QApplication::setActiveWindow(MainWidget());
        static const std::vector<std::pair<int, const char*>> openers = {
            {Qt::Key_F10, "F10"}, {Qt::Key_Alt, "Alt"}, {Qt::Key_F, "Alt+F"}, {Qt::Key_V, "Alt+V"},
            {Qt::Key_E, "Alt+E"}, {Qt::Key_Z, "Alt+Z"}, {Qt::Key_A, "Alt+A"}, {Qt::Key_H, "Alt+H"}};
        static const std::vector<std::pair<int, const char*>> arrows = {
            {Qt::Key_Left, "Left"}, {Qt::Key_Right, "Right"}, {Qt::Key_Up, "Up"}, {Qt::Key_Down, "Down"}};
        const auto& [opener, name] = random.Pick(openers);
        std::string keys = name;
        const bool alt = opener != Qt::Key_F10;
        const int arrowCount = random.Below(7);
        std::vector<int> sequence;
        for (int k = 0; k < arrowCount; ++k) {
            const auto& [arrow, arrowName] = random.Pick(arrows);
            sequence.push_back(arrow);
            keys += std::string(" ") + arrowName;
        }
        const bool enter = random.Chance(60);
        keys += enter ? " Enter" : " Escape";
        Say("keys " + keys);
        Key(opener, alt ? Qt::AltModifier : Qt::NoModifier);
        for (int arrow : sequence) Key(arrow);
        Key(enter ? Qt::Key_Return : Qt::Key_Escape);
        // Leave no menu open behind the step.
        for (int k = 0; k < 4 && QApplication::activePopupWidget(); ++k) Key(Qt::Key_Escape);
        if (MainWidget() && MainWidget()->findChild<QMenuBar*>()->activeAction()) Key(Qt::Key_Escape);
    }

    void Click(SoakRandom& random, Qt::MouseButton button) {
        QWidget* client = Client();
        const QPoint at(random.Below(client->width()), random.Below(client->height()));
        Say(std::string(button == Qt::LeftButton ? "left" : "right") + " click at (" + std::to_string(at.x()) + ", " +
            std::to_string(at.y()) + ") of " + std::to_string(client->width()) + " x " +
            std::to_string(client->height()));
        const QPointF global = client->mapToGlobal(QPointF(at));
        // A right click that asks about the map (a grid is shown, something to find is drawn).
        const ContourOptionsType& o = DrawingOptions;
        if (button == Qt::RightButton && GridGeneratedOK && !DoGenerateGrid &&
            (o.DataPoints || o.LabelZ || o.TransparentGrid || o.HiddenGrid))
            rightClickAt = global.toPoint();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, button, button, Qt::NoModifier);
        QApplication::sendEvent(client, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(client, &release);
    }
    void LeftClick(SoakRandom& random) { Click(random, Qt::LeftButton); }
    void RightClick(SoakRandom& random) { Click(random, Qt::RightButton); }

    void Resize(SoakRandom& random) {
        const auto side = [&random] {
            const int kind = random.Below(10);
            return kind < 2 ? random.Between(1, 40) : kind < 9 ? random.Between(100, 1200) : 2400;
        };
        const int width = side(), height = side();
        MainWidget()->resize(width, height);
        Say("resize to " + std::to_string(width) + " x " + std::to_string(height) + ", client " +
            std::to_string(Client()->width()) + " x " + std::to_string(Client()->height()));
    }

    void Repaint(SoakRandom& random) {
        const bool erase = random.Chance(50);
        Say(erase ? "repaint with erase" : "repaint");
        InvalidateRect(main, nullptr, erase);
    }

    void UseProgressDialog(SoakRandom& random) {
        const HWND dialog = hGridgenDlgBox;
        switch (random.Below(3)) {
        case 0:
            Say("progress dialog: Help");
            Press(dialog, IdGridgenHelp);
            break;
        case 1:
            Say("progress dialog: close box");
            NativeWidget(dialog)->close();
            break;
        default:
            Say("progress dialog: Cancel");
            Press(dialog, IDCANCEL);
            break;
        }
    }

    void UseInformationDialog(SoakRandom& random) {
        const HWND dialog = hGridLocationDlgBox;
        switch (random.Below(6)) {
        case 0:
            if (auto* box = qobject_cast<QCheckBox*>(NativeControl(dialog, IdInfoDoNotUse))) {
                Say("information dialog: click \"Do not use\"");
                if (box->isEnabled()) box->click();
                return;
            }
            break;
        case 1:
            if (auto* comment = qobject_cast<QPlainTextEdit*>(NativeControl(dialog, IdInfoComment))) {
                const int length = random.Chance(20) ? random.Between(200, 400) : random.Between(0, 20);
                std::string text;
                for (int k = 0; k < length; ++k) text += char(' ' + random.Below(95));
                Say("information dialog: comment of " + std::to_string(length) + " characters");
                comment->setPlainText(QString::fromStdString(text));
                return;
            }
            break;
        case 2: Say("information dialog: Help"); return Press(dialog, IdInfoHelp);
        case 3: Say("information dialog: close box"); return void(NativeWidget(dialog)->close());
        case 4: Say("information dialog: Cancel"); return Press(dialog, IDCANCEL);
        default: break;
        }
        Say("information dialog: OK");
        Press(dialog, IDOK);
    }

    void ExitFromMenu(SoakRandom&) {
        QAction* exit = MenuAction(CmdExit);
        if (!Reachable(exit)) return Say("menu \"Exit\" (grayed)");
        Say("menu \"Exit\"");
        exit->trigger();
    }

    void CloseMainWindow(SoakRandom&) {
        Say("close the main window");
        MainWidget()->close();
    }

    const Action& PickAction(SoakRandom& random) const {
        std::vector<const Action*> open;
        int total = 0;
        for (const Action& action : Actions())
            if (action.possible == nullptr || action.possible()) {
                open.push_back(&action);
                total += action.weight;
            }
        int pick = random.Below(total);
        for (const Action* action : open) {
            if (pick < action->weight) return *action;
            pick -= action->weight;
        }
        return *open.front();
    }

    // After an action: usually until the program is idle (a generation
    // finished); sometimes only part of the way through a generation, so
    // that the next action meets it under way.
    bool Settle(SoakRandom& random) {
        const auto idle = [] {
            MSG waiting;
            return !DoGenerateGrid && !PeekMessage(&waiting, nullptr, 0, 0, PM_NOREMOVE);
        };
        if (quit || !random.Chance(20)) return RunUntil(idle, SettleMilliseconds);
        const int percent = (DoGenerateGrid ? XpandPercentDone(RunningGeneration) : 0) + random.Between(1, 60);
        const bool settled =
            RunUntil([&] { return DoGenerateGrid ? XpandPercentDone(RunningGeneration) >= percent : idle(); },
                     SettleMilliseconds);
        if (DoGenerateGrid) Say(" | left at " + std::to_string(XpandPercentDone(RunningGeneration)) + " %");
        return settled;
    }

    // Program windows that still exist, or any window still shown.
    static std::string WindowsLeft() {
        std::string left;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() || WindowOfWidget(widget) != nullptr)
                left += " \"" + widget->windowTitle().toStdString() + "\" (" + widget->metaObject()->className() +
                        (widget->isVisible() ? ", shown)" : ")");
        if (hGridgenDlgBox || hReadingDataDlgBox || hGridLocationDlgBox) left += " (a dialog handle is still set)";
        return left;
    }

    // After the program ended: nothing left behind, then a fresh start.
    std::string Restart() {
        if (!quit && !RunUntilQuit()) return "the main window is gone but the message loop did not end";
        if (exitCode != 0) return "the program ended with status " + std::to_string(exitCode);
        const std::string left = WindowsLeft();
        if (!left.empty()) return "windows left behind at the end:" + left;
        quit = false;
        ProgramTest::SetUp();
        MainWidget()->resize(640, 480);
        Say(" | started again");
        return HasFatalFailure() ? "the program did not start again" : "";
    }

    // The menus agree with the state they show.
    std::string BrokenMenuInvariant() const {
        for (UINT position : {MenuPositionFile, MenuPositionView, MenuPositionEdit})
            if (MenuBarPosition(int(position))->isEnabled() == bool(DoGenerateGrid))
                return "menu " + std::to_string(position) +
                       (DoGenerateGrid ? " is enabled during a generation" : " is grayed with no generation");
        const std::vector<std::pair<UINT, bool>> marks = {
            {CmdAutoGenerate, AutoGenerate != 0},
            {CmdView2d, PaintState == PaintState2d},
            {CmdView3d, PaintState == PaintState3d},
            {CmdContours3d, DrawingOptions.Contours3d != 0},
            {CmdTransparentGrid, DrawingOptions.TransparentGrid != 0},
            {CmdHiddenGrid, DrawingOptions.HiddenGrid != 0},
            {CmdDataPoints, DrawingOptions.DataPoints != 0},
            {CmdCornerCoords, DrawingOptions.CornerCoords != 0},
            {CmdBlackWhite, DrawingOptions.BlackWhite != 0},
            {CmdFreezeZoom, ZoomFactor == 1 || ZoomFactor == -1},
            {CmdNegativeZoom, ZoomFactor < 0},
        };
        for (const auto& [id, checked] : marks)
            if (MenuAction(id)->isChecked() != checked)
                return "the check mark of \"" + Text(MenuAction(id)->text()) + "\" does not show its switch";
        if (DrawingOptions.TransparentGrid && DrawingOptions.HiddenGrid) return "both grid styles are on";
        // A title selected from the keyboard holds the keys: only while the bar has them and no menu is open.
        if (QAction* selected = static_cast<MainWindowWidget*>(MainWidget())->SelectedMenuTitle())
            if (QApplication::activePopupWidget() || !MainWidget()->findChild<QMenuBar*>()->hasFocus())
                return "the title \"" + Text(selected->text()) + "\" stays selected without the keys";
        return "";
    }

    // The information dialog stands beside the point just right-clicked.
    std::string BrokenInformationDialogInvariant() const {
        if (!rightClickAt || hGridLocationDlgBox == nullptr) return "";
        const QWidget* box = NativeWidget(hGridLocationDlgBox);
        if (box && box->isVisible() && box->frameGeometry().contains(*rightClickAt))
            return "the information dialog (" + std::to_string(box->frameGeometry().x()) + ", " +
                   std::to_string(box->frameGeometry().y()) + ", " + std::to_string(box->frameGeometry().width()) +
                   " x " + std::to_string(box->frameGeometry().height()) + ") covers the point clicked (" +
                   std::to_string(rightClickAt->x()) + ", " + std::to_string(rightClickAt->y()) + ")";
        return "";
    }

    std::string BrokenInvariant() const {
        for (const std::string& broken :
             {BrokenGridInvariant(), BrokenShownGridInvariant(), BrokenSavedLinesInvariant(),
              BrokenViewStateInvariant(), BrokenMenuInvariant(), BrokenInformationDialogInvariant()})
            if (!broken.empty()) return broken;
        return "";
    }

    void FailWalk(const std::string& why) {
        std::ostringstream report;
        report << "step " << step << " of the walk with TESSORAL_SOAK_SEED=" << seed << ": " << why
               << "\nlast steps:\n";
        for (const std::string& line : recentSteps) report << "  " << line << "\n";
        report << "  " << currentStep << "\n(every step is in " << stepLogPath << ")\n";
        ADD_FAILURE() << report.str();
    }

    // What became of the grid, when the step changed it.
    void NoteGrid() {
        const std::string grid = std::to_string(Zgrid.xsize()) + " x " + std::to_string(Zgrid.ysize()) +
                                 (DoGenerateGrid    ? " being generated"
                                  : GridGeneratedOK ? " generated"
                                                    : " not generated");
        if (grid != lastGrid) Say(" | grid " + grid);
        lastGrid = grid;
    }

    void EndStep() {
        if (verbose) std::cerr << currentStep << std::endl;
        stepLog << currentStep << std::endl;
        recentSteps.push_back(currentStep);
        if (recentSteps.size() > std::size_t(LoggedSteps)) recentSteps.pop_front();
        currentStep.clear();
    }

    int steps = DefaultSteps;
    std::uint64_t seed = DefaultSeed;
    bool verbose = false;
    int step = 0;
    std::string stepLogPath;
    std::ofstream stepLog;
    std::string lastGrid;
    std::optional<QPoint> rightClickAt;  // global position of this step's right click that asked
    std::string folder;
    std::unique_ptr<SoakFiles> files;
    std::unique_ptr<SoakAnswerer> answerer;
    QTimer watchdog;
    QElapsedTimer stepClock;
};

TEST_F(SoakWalkTest, RandomWalkKeepsTheProgramSound) {
    recentSteps.clear();
    std::size_t assertionsSeen = 0;
    for (step = 0; step < steps; ++step) {
        SoakRandom random(SoakRandom::StreamSeed(seed, std::uint64_t(step), 0));
        answerer->BeginStep(SoakRandom::StreamSeed(seed, std::uint64_t(step), 1));
        stepClock.start();
        currentStep = "step " + std::to_string(step) + ": ";
        rightClickAt.reset();
        const Action& action = PickAction(random);
        stepLog << currentStep << action.name << " ..." << std::endl;
        (this->*action.run)(random);
        std::string broken;
        if (!Settle(random) && !quit) broken = "the program did not settle within the time limit";
        if (broken.empty() && (quit || !IsWindow(main))) broken = Restart();
        NoteGrid();
        if (broken.empty() && answerer->Assertions().size() > assertionsSeen)
            broken = "an \"Assertion Failure\" box showed: " + answerer->Assertions().back();
        assertionsSeen = answerer->Assertions().size();
        if (broken.empty() && HasFailure()) broken = "a check of the step failed";
        if (broken.empty()) broken = BrokenInvariant();
        if (!broken.empty()) {
            FailWalk(broken);
            EndStep();
            break;
        }
        EndStep();
    }
    stepClock.invalidate();

    // The end: Exit leaves no window behind.
    if (IsWindow(main)) {
        currentStep = "end: Exit";
        PostMessage(main, WM_COMMAND, CmdExit, 0);
        if (!RunUntilQuit()) FailWalk("Exit did not end the program");
        EndStep();
    }
    EXPECT_EQ(exitCode, 0);
    const std::string left = WindowsLeft();
    if (!left.empty()) FailWalk("windows left behind at the end:" + left);
}
