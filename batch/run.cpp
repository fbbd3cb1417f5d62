// The order of a run:
//   1. start-up, as the main window's creation leaves the program;
//   2. "Data Input Options" and the automatic grid size ratio of "Grid
//      Generation Options", which the next input uses;
//   3. the input command (points, the test data or a grid file); if it reads
//      nothing the run ends there;
//   4. "Grid Line Coordinates", the other fields of "Grid Generation
//      Options", "3d Rotation Parameters" and "Change Surface Z-Ratio", each
//      as its OK would apply them;
//   5. "Generate grid now" (with the main loop's idle steps run back to back);
//   6. "Contour Lines " (it needs a grid);
//   7. the save and export commands, and the pictures: the window painted
//      at the given size (SVG, PNG) and the print (PDF);
//   8. the checks of the grid: residuals, cross-validation, a node explained.
// A setting the user gave that is refused (steps 2, 4 and 6) ends the run
// before anything more is generated or written: outputs made with settings
// nobody asked for would be worse than none.  A failure to read or write
// does not: the outputs that can be written still are.
// The drawing switches and the view are set at step 1, as the View menu
// would set them before anything is read; the title after the input (a grid
// file brings a title of its own).
// The program would also generate after step 3 and after each dialog of step
// 4; those grids are replaced node by node by the one of step 5, which does
// not depend on them, so only the last generation is run.
#include "batch/run.h"

#include <signal.h>
#include <unistd.h>

#include <new>

#include "base/TESSORAL.h"
#include "base/parallel.h"
#include "batch/batch_backend.h"
#include "batch/checks.h"
#include "batch/drawing_dialogs.h"
#include "batch/generate.h"
#include "batch/outputs.h"
#include "batch/pictures.h"
#include "batch/progress.h"
#include "batch/settings.h"
#include "batch/tiles.h"
#include "dialogs/DIALOGBX.h"
#include "files/LOADDATA.h"
#include "files/output_file.h"
#include "files/standard_streams.h"
#include "platform/user.h"
#include "shell/TESSORAL_actions.h"
#include "views/PAINTCON_levels.h"
#include "views/PAINTCON_pens.h"
#include "views/ROTATE.h"

namespace batch {

namespace {

// Ctrl+C, a termination request, a closed terminal, Ctrl+\ or a reader of
// our output gone: the outputs being written are dropped (their temporary
// files removed, the files of those names kept as they were) and the tool
// ends with the shell's status for the signal.
void Interrupted(int signal) {
    RemovePendingOutputs();
    _exit(128 + signal);
}

// Points read with the progress bar showing.
int ReadPoints(HWND& window, PointFormat format, const char* path) {
    SetReadProgressObserver(&ProgressReading);
    ProgressShow("Reading", 0);
    const int read = ReadPointFile(window, format, path);
    SetReadProgressObserver(nullptr);
    ProgressClear();
    return read;
}

// A step that runs out of memory ends with one box (and counts as failed);
// the steps after it still run.
template <class Action>
bool Guarded(const Action& action) {
    try {
        return action();
    } catch (const std::bad_alloc&) {
        ReportOutOfMemory();
        return false;
    }
}

// The File menu's input commands, with the file the command line names.
// Returns 1 when something was read.
int ReadInput(HWND& window, const BatchOptions& options) {
    const char* path = options.inputFile.c_str();
    switch (options.input) {
    case InputKind::Metric: return ReadPoints(window, PointFormat::Metric, path);
    case InputKind::Nos: return ReadPoints(window, PointFormat::Nos, path);
    case InputKind::Dca: return ReadPoints(window, PointFormat::Dca, path);
    case InputKind::Csv: return ReadPoints(window, PointFormat::Csv, path);
    case InputKind::TestData: LoadTestDataSet(window); return 1;
    case InputKind::LoadGrid: return LoadGridFile(window, path);
    case InputKind::None: break;
    }
    return 0;
}

// Steps 2 to 7 with the contour `levels` the window would show; true when
// one of them failed (every message box shown counts as a failure as well).
bool RunSteps(HWND& window, const BatchOptions& options, ContourLevels& levels) {
    if (!ApplyInputSettings(options)) return true;
    // A tile without an input reads the points file of its plan (batch/tiles.h).
    if (!(options.tile && options.input == InputKind::None) &&
        !Guarded([&] { return ReadInput(window, options) != 0; }))
        return false;
    if (options.title) TitleOK(*options.title);
    // A tile's grid lines are the plan's.
    BatchOptions settings = options;
    if (options.tile) settings.gridLines.reset();
    if (!ApplyGridSettings(settings)) return true;
    if (options.tilePlan && !options.tile) {
        // The plan alone needs no generation.
        if (!Guarded([&] { return WriteTilePlan(*options.tilePlan, options) != 0; })) return true;
        if (options.OnlyOutputIsThePlan()) return false;
    }
    if (options.tile) {
        if (!Guarded([&] { return GenerateTile(window, options) != 0; })) return true;
    } else if (!options.noGenerate) {
        Guarded([&] { return GenerateGridNow(window) != 0; });
    }

    bool failed = false;
    if (!options.contours.Empty()) {
        const ContourOutcome contours = ContourIntervals(options.contours, levels);
        if (contours == ContourOutcome::Refused) return true;
        if (contours == ContourOutcome::NoGrid) failed = true;
    }
    const auto output = [&failed](bool given, const auto& write) {
        if (given && !Guarded(write)) failed = true;
    };
    output(bool(options.saveGrid), [&] { return SaveGridOutput(OutputKind::GridFile, *options.saveGrid); });
    output(bool(options.xyz), [&] { return SaveGridOutput(OutputKind::Xyz, *options.xyz); });
    output(bool(options.ers), [&] { return SaveGridOutput(OutputKind::ErMapper, *options.ers); });
    output(bool(options.svg), [&] { return WriteWindowSvg(*options.svg, options.width, options.height, levels); });
    output(bool(options.png), [&] { return WriteWindowPng(*options.png, options.width, options.height, levels); });
    output(bool(options.pdf),
           [&] { return WritePrintedPdf(*options.pdf, options.pageWidthMm, options.pageHeightMm, levels); });
    output(bool(options.dxf), [&] { return DxfOutput(*options.dxf, levels); });
    output(bool(options.geotiff), [&] { return GeoTiffOutput(*options.geotiff, options.crs.value_or("")); });
    output(bool(options.gisContours),
           [&] { return GisContoursOutput(*options.gisContours, levels, options.crs.value_or("")); });
    output(options.residuals || options.crossValidate || options.explainNode, [&] { return GridChecks(options); });
    return failed;
}

}  // namespace

void HandleInterrupts() {
    struct sigaction action {};
    action.sa_handler = Interrupted;
    sigfillset(&action.sa_mask);  // one cleanup at a time
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) sigaction(signal, &action, nullptr);
}

int RunBatch(const BatchOptions& options) {
    RequireDistinctOutputs(true);
    DashNamesStandardStreams(true);
    BatchBackend backend;
    InstallPlatformBackend(&backend);
    ProgressEnable(!options.quiet && isatty(STDERR_FILENO));
    if (options.threads) WorkerThreads(*options.threads);
    HWND window = hMainWindow;

    if (options.large) SetLargeSurveys(window, true);
    SetStartupState(window);
    RotateInitialize(Turn, Tilt, Aspect);
    CreatePens();
    ApplyDrawingRequest(options.drawing);
    // The window's levels: the readers and the generation set them as well.
    bool failed = RunSteps(window, options, ShownLevels);
    DestroyPens();

    ProgressClear();
    if (backend.boxesShown > 0) failed = true;
    InstallPlatformBackend(nullptr);
    return failed ? 1 : 0;
}

}  // namespace batch
