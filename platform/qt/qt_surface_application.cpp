#include <QGuiApplication>
#include <clocale>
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
    ownApplication = std::make_unique<QGuiApplication>(argumentCount, arguments);
    std::setlocale(LC_NUMERIC, "C");  // the application object took the user's locale
}

void ReleaseGuiApplication() { ownApplication.reset(); }
