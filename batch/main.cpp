// tessoral-batch: the program's core from the command line.
#include <cstdio>
#include <cstdlib>

#include "batch/options.h"
#include "batch/run.h"
#include "platform/qt/qt_surfaces.h"

#if defined(__SANITIZE_ADDRESS__)
#define TESSORAL_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSORAL_LEAK_CHECKED 1
#endif
#endif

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
#ifdef TESSORAL_LEAK_CHECKED
    // A sanitizer build takes everything apart, so that its leak check sees what is left.
    ReleaseGuiApplication();  // the pictures' drawing surfaces, before the program's statics go
    return status;
#else
    // Every output is written and in place: the process ends here, without
    // taking Qt and the program's statics apart (Qt's teardown alone reads
    // the whole font configuration when no text was drawn).
    std::fflush(nullptr);
    std::_Exit(status);
#endif
}
