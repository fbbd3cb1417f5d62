// The Qt backend: message boxes, file prompts, cursors, and the widgets,
// menus, controls, timers and event processing behind the program's windows.
#include "platform/qt/qt_backend.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <algorithm>
#include <clocale>
#include <map>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/help_pages.h"
#include "platform/native_events.h"
#include "platform/qt/qt_parts.h"
#include "platform/qt/qt_widgets.h"
#include "platform/user.h"
#include "platform/window.h"

namespace {

// While the program is busy it polls for events between steps of its work.
// Asking the window system costs about as much as one grid node, so it is
// asked at most this often, and the clock is read only every few polls;
// input still answers within a fraction of a screen frame.
constexpr qint64 PollIntervalNanoseconds = 2'000'000;
constexpr int PollsPerClockReading = 16;

// A window placed beside a point keeps this far from it, and before it first
// shows its frame is taken to add this much to its size.
constexpr int Gap = 16;
const QSize FrameAllowance(8, 32);

// Qt's own file dialog (used where the desktop offers none) opens narrow,
// cutting its detail columns: give it room and let the columns fit their
// contents, the name taking what is left.
void ShowColumnsWhole(QFileDialog& dialog) {
    dialog.resize(880, 520);
    for (QTreeView* view : dialog.findChildren<QTreeView*>()) {
        QHeaderView* header = view->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

class QtBackend : public PlatformBackend {
public:
    int ShowMessageBox(HWND, const std::string& text, const std::string& caption, UINT style) override {
        QMessageBox box;
        box.setWindowTitle(FromLocal(caption));
        box.setText(FromLocal(text));
        switch (style & MB_ICONMASK) {
        case MB_ICONHAND: box.setIcon(QMessageBox::Critical); break;
        case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
        case MB_ICONASTERISK: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
        }
        const bool okCancel = (style & MB_BUTTONMASK) == MB_OKCANCEL;
        box.setStandardButtons(okCancel ? (QMessageBox::Ok | QMessageBox::Cancel) : QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(okCancel ? QMessageBox::Cancel : QMessageBox::Ok);
        box.setWindowModality(Qt::ApplicationModal);
        return box.exec() == QMessageBox::Ok ? IDOK : IDCANCEL;
    }

    void Beep(UINT) override { QApplication::beep(); }

    void ShowCursorShape(CursorShape shape, int) override {
        const bool wantWait = shape == CursorShape::Wait;
        if (wantWait && !waitShown) QApplication::setOverrideCursor(Qt::WaitCursor);
        if (!wantWait && waitShown) QApplication::restoreOverrideCursor();
        waitShown = wantWait;
    }

    bool ChooseFile(const FilePrompt& prompt, std::string& path) override {
        QFileDialog dialog(nullptr, FromLocal(prompt.title));
        QStringList filters;
        for (const auto& [description, pattern] : prompt.filters) {
            // A description such as "All files(*.*)" already names its pattern.
            const std::string named = "(" + pattern + ")";
            const bool namesPattern = description.size() >= named.size() &&
                                      description.compare(description.size() - named.size(), named.size(), named) == 0;
            filters << FromLocal(namesPattern ? description : description + " " + named);
        }
        dialog.setNameFilters(filters);
        if (prompt.selectedFilter >= 0 && prompt.selectedFilter < filters.size())
            dialog.selectNameFilter(filters[prompt.selectedFilter]);
        const bool save = prompt.kind == FilePrompt::Kind::Save;
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save || !prompt.fileMustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (save && !prompt.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!prompt.defaultExtension.empty()) {
            dialog.setDefaultSuffix(FromLocal(prompt.defaultExtension));
            // A name typed without an extension gets that of the type chosen,
            // where the type has one of its own ("*.shp").
            const auto follow = [&dialog, &prompt, filters](const QString& chosen) {
                const qsizetype k = filters.indexOf(chosen);
                if (k < 0) return;
                const std::string& pattern = prompt.filters[std::size_t(k)].second;
                const bool own = pattern.rfind("*.", 0) == 0 && pattern.find_first_of("*?;", 2) == std::string::npos;
                dialog.setDefaultSuffix(FromLocal(own ? pattern.substr(2) : prompt.defaultExtension));
            };
            QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
        }
        dialog.setDirectory(prompt.initialFolder.empty() ? lastFolder : FromLocal(prompt.initialFolder));
        if (!prompt.initialName.empty()) dialog.selectFile(FromLocal(prompt.initialName));
        ShowColumnsWhole(dialog);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
        const QString chosen = dialog.selectedFiles().front();
        lastFolder = QFileInfo(chosen).absolutePath();
        path = ToLocal(chosen);
        return true;
    }

    void SetWindowTitle(HWND window, const std::string& title) override {
        if (QWidget* widget = Widget(window)) widget->setWindowTitle(FromLocal(title));
    }

    std::string WindowTitle(HWND window) override {
        const QWidget* widget = Widget(window);
        return widget ? ToLocal(widget->windowTitle()) : std::string();
    }

    // The pages stand for the help file whatever its name; a request fails
    // only when they cannot be found.
    bool Help(HWND, const std::string&, UINT command, unsigned long data) override {
        if (command == HELP_QUIT) {
            help.Close();
            return true;
        }
        const std::string folder =
            helpFolder.empty() ? FindHelpFolder(ToLocal(QCoreApplication::applicationDirPath())) : helpFolder;
        const std::string page = HelpPagePath(folder, command, data);
        return !page.empty() && help.Show(page, HelpPagePath(folder, HELP_INDEX, 0));
    }

    void CreateNativeWindow(HWND window, const NativeWindowRequest& request) override {
        QWidget* owner = Widget(request.owner);
        if (request.kind == NativeWindowRequest::Kind::Main) {
            auto* main = new MainWindowWidget(window, request.menu);
            PlaceMainWindow(*main, request);
            if (request.icon) main->setWindowIcon(QIcon(IconPixmap(*request.icon, 64)));
            widgets[window] = main;
        } else if (request.dialog) {
            widgets[window] = new DialogWidget(window, *request.dialog, owner, request.modal);
        }
    }

    void DestroyNativeWindow(HWND window) override {
        const auto found = widgets.find(window);
        if (found == widgets.end()) return;
        delete found->second.data();  // never from inside the widget's own event handling: it only posts
        widgets.erase(found);
    }

    void ShowNativeWindow(HWND window, bool visible) override {
        QWidget* widget = Widget(window);
        if (widget == nullptr) return;
        widget->setVisible(visible);
        if (visible && dynamic_cast<DialogWidget*>(widget)) ShowAtOnce(widget);
    }

    void ClientSize(HWND window, int& width, int& height) override {
        width = height = 0;
        QWidget* widget = Widget(window);
        if (auto* main = dynamic_cast<MainWindowWidget*>(widget)) widget = main->ClientArea();
        if (widget == nullptr) return;
        width = widget->width();
        height = widget->height();
    }

    void PlaceWindowBeside(HWND window, HWND owner, int x, int y) override {
        QWidget* widget = Widget(window);
        auto* main = dynamic_cast<MainWindowWidget*>(Widget(owner));
        if (widget == nullptr || main == nullptr) return;
        const QPoint point = main->ClientArea()->mapToGlobal(QPoint(x, y));
        // Until it shows, a window has no frame yet: allow for one.
        const QRect frame =
            widget->isVisible() ? widget->frameGeometry() : QRect(widget->pos(), widget->size() + FrameAllowance);
        if (widget->testAttribute(Qt::WA_Moved) && !frame.adjusted(-Gap, -Gap, Gap, Gap).contains(point)) return;
        QScreen* screen = main->screen();
        const QRect room = screen ? screen->availableGeometry() : QRect(point - QPoint(4000, 4000), QSize(8000, 8000));
        const int right = point.x() + Gap, left = point.x() - Gap - frame.width();
        const bool rightFits = right + frame.width() <= room.right() + 1, leftFits = left >= room.left();
        const bool toTheRight = rightFits || (!leftFits && room.right() - point.x() >= point.x() - room.left());
        const int top = std::clamp(point.y() - frame.height() / 2, room.top(),
                                   std::max(room.top(), room.bottom() + 1 - frame.height()));
        widget->move(toTheRight ? right : left, top);
    }

    bool WindowPlacement(HWND window, WINDOWPLACEMENT& placement) override {
        auto* main = dynamic_cast<MainWindowWidget*>(Widget(window));
        if (main == nullptr) return false;
        const QRect normal = main->isMaximized() ? main->normalGeometry() : main->geometry();
        placement = WINDOWPLACEMENT{main->isMaximized(), normal.x(), normal.y(), normal.width(), normal.height()};
        return normal.isValid();
    }

    void AcceptDroppedFiles(HWND window, bool accept) override {
        if (auto* main = dynamic_cast<MainWindowWidget*>(Widget(window))) main->setAcceptDrops(accept);
    }

    void MenuChanged(HWND window, const MenuModel& menu) override {
        if (auto* main = dynamic_cast<MainWindowWidget*>(Widget(window))) main->ShowMenu(menu);
    }

    void SetControlText(HWND dialog, int id, const std::string& text) override {
        QWidget* control = NativeControl(dialog, id);
        if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(FromLocal(text));
        else if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->setText(FromLocal(text));
        else if (auto* lines = qobject_cast<QPlainTextEdit*>(control))
            lines->setPlainText(FromLocal(text));
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setText(FromLocal(text));
    }

    std::string ControlText(HWND dialog, int id) override {
        QWidget* control = NativeControl(dialog, id);
        if (auto* label = qobject_cast<QLabel*>(control)) return ToLocal(label->text());
        if (auto* edit = qobject_cast<QLineEdit*>(control)) return ToLocal(edit->text());
        if (auto* lines = qobject_cast<QPlainTextEdit*>(control))
            return ToLocal(lines->toPlainText().replace('\n', ' '));
        if (auto* button = qobject_cast<QAbstractButton*>(control)) return ToLocal(button->text());
        return {};
    }

    void SetControlCheck(HWND dialog, int id, UINT state) override {
        if (auto* button = qobject_cast<QAbstractButton*>(NativeControl(dialog, id))) button->setChecked(state != 0);
    }

    UINT ControlCheck(HWND dialog, int id) override {
        auto* button = qobject_cast<QAbstractButton*>(NativeControl(dialog, id));
        return button && button->isChecked() ? 1 : 0;
    }

    bool StartTimer(HWND window, UINT id, UINT milliseconds) override {
        auto timer = std::make_unique<QTimer>();
        timer->setInterval(int(milliseconds));
        QObject::connect(timer.get(), &QTimer::timeout, [window, id] { NativeTimer(window, id); });
        timer->start();
        timers[{window, id}] = std::move(timer);
        return true;
    }

    void StopTimer(HWND window, UINT id) override { timers.erase({window, id}); }

    void ProcessEvents(bool wait) override {
        if (wait) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        } else {
            if (++pollsUnread < PollsPerClockReading) return;
            pollsUnread = 0;
            if (lastPoll.isValid() && lastPoll.nsecsElapsed() < PollIntervalNanoseconds) return;
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        lastPoll.start();
    }

    DrawingDevice* BeginWindowDrawing(HWND window) override {
        auto* main = dynamic_cast<MainWindowWidget*>(Widget(window));
        return main ? main->BeginDrawing() : nullptr;
    }

    void EndWindowDrawing(HWND window, DrawingDevice*) override {
        if (auto* main = dynamic_cast<MainWindowWidget*>(Widget(window))) main->EndDrawing();
    }

    std::unique_ptr<DrawingDevice> ChoosePrinter(HWND owner) override { return ChooseQtPrinter(Widget(owner)); }

    bool PlaceClipboardPicture(const ClipboardPicture& picture) override { return PlaceQtClipboardPicture(picture); }

    QWidget* Widget(HWND window) const {
        const auto found = widgets.find(window);
        return found == widgets.end() ? nullptr : found->second.data();
    }

    QWidget* HelpWindow() const { return help.Window(); }
    std::string helpFolder;  // where the pages are looked for; "" beside the executable

    HWND WindowOf(const QWidget* widget) const {
        for (const auto& [window, candidate] : widgets)
            if (candidate.data() == widget) return window;
        return nullptr;
    }

private:
    // The main window's first size and place: those asked for (960 x 720
    // where the program leaves it to us), always inside the room of the
    // screen it goes on, frame included, so that no part of it (the menu
    // bar's right end, the frame's buttons) starts off the screen.
    static void PlaceMainWindow(MainWindowWidget& main, const NativeWindowRequest& request) {
        const bool sized = request.width != CW_USEDEFAULT && request.width > 0 && request.height > 0;
        const bool placed = sized && request.x != CW_USEDEFAULT && request.y != CW_USEDEFAULT;
        const QRect wanted(placed ? request.x : 0, placed ? request.y : 0, sized ? request.width : 960,
                           sized ? request.height : 720);
        QScreen* screen = placed ? QGuiApplication::screenAt(wanted.center()) : nullptr;
        if (screen == nullptr) screen = QGuiApplication::primaryScreen();
        if (screen == nullptr) {
            main.resize(wanted.size());
            return;
        }
        const QRect room = screen->availableGeometry();
        const QSize size = wanted.size().boundedTo(room.size() - FrameAllowance).expandedTo(QSize(200, 150));
        if (!placed) {
            main.resize(size);
        } else {
            const int x = std::clamp(wanted.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width()));
            const int y = std::clamp(wanted.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
            main.setGeometry(QRect(QPoint(x, y), size));
        }
        if (request.maximized) main.setWindowState(Qt::WindowMaximized);
    }

    // A dialog shown while the program is busy (the notice during a read)
    // must be on the screen before the work starts: let the window system
    // map it and paint it, without taking user input.
    static void ShowAtOnce(QWidget* widget) {
        QElapsedTimer waited;
        waited.start();
        while (widget->windowHandle() && !widget->windowHandle()->isExposed() && waited.elapsed() < 200)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        widget->repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    bool waitShown = false;
    QString lastFolder = QDir::homePath();  // where the next file prompt opens
    std::map<HWND, QPointer<QWidget>> widgets;
    std::map<std::pair<HWND, UINT>, std::unique_ptr<QTimer>> timers;
    QElapsedTimer lastPoll;
    int pollsUnread = 0;
    HelpViewer help;
};

std::unique_ptr<QApplication> application;
std::unique_ptr<QtBackend> backend;

}  // namespace

void InstallQtBackend(int& argc, char** argv) {
    application = std::make_unique<QApplication>(argc, argv);
    // QApplication takes the user's locale for the C library too; files and
    // numbers the program writes always use the decimal point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("Tessoral");
    QApplication::setQuitOnLastWindowClosed(false);
    backend = std::make_unique<QtBackend>();
    InstallPlatformBackend(backend.get());
}

void UninstallQtBackend() {
    InstallPlatformBackend(nullptr);
    backend.reset();
    application.reset();
}

QWidget* NativeWidget(HWND window) { return backend ? backend->Widget(window) : nullptr; }

QWidget* NativeControl(HWND dialog, int id) {
    auto* widget = dynamic_cast<DialogWidget*>(NativeWidget(dialog));
    return widget ? widget->Control(id) : nullptr;
}

HWND WindowOfWidget(const QWidget* widget) { return backend ? backend->WindowOf(widget) : nullptr; }

QWidget* NativeHelpWindow() { return backend ? backend->HelpWindow() : nullptr; }

void SetHelpFolder(const std::string& folder) {
    if (backend) backend->helpFolder = folder;
}
