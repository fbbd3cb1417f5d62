#include <QGuiApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/qt/qt_surfaces.h"

namespace {
std::unique_ptr<QGuiApplication> ownApplication;
int argumentCount = 1;
char programName[] = "tessoral";
char* arguments[] = {programName, nullptr};
}  // namespace

void EnsureGuiApplication() {
    if (QCoreApplication::instance() != nullptr) return;
    // No display is needed for drawing into images and files.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tool's stderr carries the program's messages only: Qt's own
    // diagnostics (a missing runtime folder, a file a painter could not
    // open) are reported by the callers in the program's words.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
            std::abort();
        }
    });
    ownApplication = std::make_unique<QGuiApplication>(argumentCount, arguments);
    std::setlocale(LC_NUMERIC, "C");  // the application object took the user's locale
}

void ReleaseGuiApplication() { ownApplication.reset(); }
