// Entry point of the program.
#include <cstdio>
#include <cstring>

#include "platform/qt/qt_backend.h"
#include "shell/TESSORAL.h"
#include "shell/TESSORAL_desktop.h"

int main(int argc, char** argv) {
    // The help and the version need no screen.
    for (int k = 1; k < argc && std::strcmp(argv[k], "--") != 0; ++k) {
        // Each argument is parsed as a command line of its own, so a help or version request is
        // found even beside a faulty argument; those after "--" are not looked at.
        const char* const alone[] = {argv[0], argv[k]};
        const ProgramCommandLine::Outcome outcome = ParseProgramArguments(2, alone).outcome;
        if (outcome == ProgramCommandLine::Outcome::Help) return std::fputs(ProgramUsageText(), stdout), 0;
        if (outcome == ProgramCommandLine::Outcome::Version) return std::fputs(ProgramVersionText(), stdout), 0;
    }
    InstallQtBackend(argc, argv);  // takes the window system's own options away
    // Parsed only after the backend has removed its own options from argc and argv, which would
    // otherwise be parsed here too.
    const ProgramCommandLine command = ParseProgramArguments(argc, argv);
    if (command.outcome == ProgramCommandLine::Outcome::UsageError) {
        std::fprintf(stderr, "tessoral: %s (see tessoral --help)\n", command.error.c_str());
        UninstallQtBackend();
        return 2;
    }
    std::unique_ptr<ProfileStore> settings;
    if (!command.noSettings) {
        settings = CreateQtProfileStore();
        InstallProfileStore(settings.get());
    }
    UseCommandLine(command);
    const int exitCode = WinMain(ProgramInstance(), nullptr, "", SW_SHOWDEFAULT);
    // The installed store is a plain pointer owned by settings, so it is detached before reset()
    // destroys the object, and the backend goes last.
    InstallProfileStore(nullptr);
    settings.reset();
    UninstallQtBackend();
    return exitCode;
}
