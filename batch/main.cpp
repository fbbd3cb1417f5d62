// tessoral-batch: the program's core from the command line.
#include <cstdio>

#include "batch/options.h"
#include "batch/run.h"
#include "platform/qt/qt_surfaces.h"

int main(int argc, char** argv) {
    using namespace batch;
    HandleInterrupts();
    const ParseResult parsed = ParseArguments(argc, argv);
    switch (parsed.outcome) {
    case ParseOutcome::Help: std::fputs(UsageText().c_str(), stdout); return 0;
    case ParseOutcome::Version: std::fputs(VersionText(), stdout); return 0;
    case ParseOutcome::UsageError:
        std::fprintf(stderr, "tessoral-batch: %s (see tessoral-batch --help)\n", parsed.error.c_str());
        return 2;
    case ParseOutcome::Run: break;
    }
    const int status = RunBatch(parsed.options);
    ReleaseGuiApplication();  // the pictures' drawing surfaces, before the program's statics go
    return status;
}
