#include "platform/qt/qt_backend.h"

#include <QApplication>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QStringList>
#include <map>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/user.h"

namespace {

QString FromLocal(const std::string& text) { return QString::fromLocal8Bit(text.data(), qsizetype(text.size())); }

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
        for (const auto& [description, pattern] : prompt.filters)
            filters << FromLocal(description + " (" + pattern + ")");
        dialog.setNameFilters(filters);
        if (prompt.selectedFilter >= 0 && prompt.selectedFilter < filters.size())
            dialog.selectNameFilter(filters[prompt.selectedFilter]);
        const bool save = prompt.kind == FilePrompt::Kind::Save;
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save || !prompt.fileMustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (save && !prompt.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!prompt.defaultExtension.empty()) dialog.setDefaultSuffix(FromLocal(prompt.defaultExtension));
        if (!prompt.initialName.empty()) dialog.selectFile(FromLocal(prompt.initialName));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
        path = dialog.selectedFiles().front().toLocal8Bit().toStdString();
        return true;
    }

    void SetWindowTitle(HWND window, const std::string& title) override {
        titles[window] = title;
        if (QWidget* widget = WidgetOf(window)) widget->setWindowTitle(FromLocal(title));
    }

    std::string WindowTitle(HWND window) override {
        const auto found = titles.find(window);
        return found == titles.end() ? std::string() : found->second;
    }

    bool Help(HWND, const std::string&, UINT, unsigned long) override { return false; }  // no help file is installed

    // Widgets that stand for window handles.
    std::map<HWND, QWidget*> widgets;

private:
    QWidget* WidgetOf(HWND window) {
        const auto found = widgets.find(window);
        return found == widgets.end() ? nullptr : found->second;
    }
    bool waitShown = false;
    std::map<HWND, std::string> titles;
};

std::unique_ptr<QApplication> application;
std::unique_ptr<QtBackend> backend;

}  // namespace

void InstallQtBackend(int& argc, char** argv) {
    application = std::make_unique<QApplication>(argc, argv);
    backend = std::make_unique<QtBackend>();
    InstallPlatformBackend(backend.get());
}

int RunPlainMainWindow(const char* title) {
    QMainWindow window;
    window.setWindowTitle(QString::fromLocal8Bit(title));
    window.resize(800, 600);
    window.show();
    return application->exec();
}
