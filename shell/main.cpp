// Entry point of the program.
#include "platform/qt/qt_backend.h"

int main(int argc, char** argv) {
    InstallQtBackend(argc, argv);
    return RunPlainMainWindow("Tessoral");
}
