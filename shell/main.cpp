// Entry point of the program.
#include "platform/qt/qt_backend.h"
#include "shell/TESSORAL.h"

int main(int argc, char** argv) {
    InstallQtBackend(argc, argv);
    const int exitCode = WinMain(ProgramInstance(), nullptr, "", SW_SHOWDEFAULT);
    UninstallQtBackend();
    return exitCode;
}
