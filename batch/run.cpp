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
//   6. the save and export commands;
//   7. "Contour Lines " (it needs a grid), then the pictures: the window
//      painted at the given size (SVG, PNG) and the print (PDF).
// The drawing switches and the view are set at step 1, as the View menu
// would set them before anything is read; the title after the input (a grid
// file brings a title of its own).
// The program would also generate after step 3 and after each dialog of step
// 4; those grids are replaced node by node by the one of step 5, which does
// not depend on them, so only the last generation is run.
#include "batch/run.h"

#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <new>

#include "batch/batch_backend.h"
#include "batch/drawing_dialogs.h"
#include "batch/generate.h"
#include "batch/outputs.h"
#include "batch/pictures.h"
#include "batch/progress.h"
#include "batch/settings.h"
#include "dialogs/DIALOGBX.h"
#include "files/GRIDFILE.h"
#include "files/LOADDATA.h"
#include "files/output_file.h"
#include "platform/user.h"
#include "shell/TESSORAL.h"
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

}  // namespace

void HandleInterrupts() {
    struct sigaction action {};
    action.sa_handler = Interrupted;
    sigfillset(&action.sa_mask);  // one cleanup at a time
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) sigaction(signal, &action, nullptr);
}

namespace {

// The File menu's input commands.  Returns 1 when something was read.
int ReadInput(HWND& window, const BatchOptions& options) {
    std::strncpy(FileName, options.inputFile.c_str(), sizeof FileName - 1);
    FileName[sizeof FileName - 1] = '\0';
    switch (options.input) {
    case InputKind::Metric:
    case InputKind::Nos:
    case InputKind::Dca: {
        SetReadProgressObserver(&ProgressReading);
        ProgressShow("Reading", 0);
        int read = 0;
        if (options.input == InputKind::Metric) read = LoadFileMetricData(window, FileName);
        if (options.input == InputKind::Nos) read = LoadFileNOSData(window, FileName);
        if (options.input == InputKind::Dca) read = LoadFileDCAData(window, FileName);
        SetReadProgressObserver(nullptr);
        ProgressClear();
        if (read) GridGeneratedOK = 0;
        return read;
    }
    case InputKind::TestData:
        Zooming = 0;
        LoadTestData(window);
        std::strcpy(FileName, "Internal test data");
        GridGeneratedOK = 0;
        return 1;
    case InputKind::LoadGrid: {
        GridGeneratedOK = 0;
        const int loaded = LoadGridData(window, FileName);
        if (loaded) GridGeneratedOK = 1;
        return loaded;
    }
    case InputKind::None: break;
    }
    return 0;
}

}  // namespace

int RunBatch(const BatchOptions& options) {
    RequireDistinctOutputs(true);
    BatchBackend backend;
    InstallPlatformBackend(&backend);
    ProgressEnable(!options.quiet && isatty(STDERR_FILENO));
    HWND window = hMainWindow;
    bool failed = false;

    SetStartupState(window);
    RotateInitialize(Turn, Tilt, Aspect);
    CreatePens();
    ApplyDrawingRequest(options.drawing);

    ApplyInputSettings(options);

    // A step that runs out of memory ends with one box; the steps after it still run.
    const auto step = [&failed](const auto& action) {
        try {
            if (!action()) failed = true;
        } catch (const std::bad_alloc&) {
            ReportOutOfMemory();
            failed = true;
        }
    };
    bool read = false;
    step([&] { return (read = ReadInput(window, options) != 0, true); });
    if (read) {
        if (options.title) TitleOK(*options.title);
        ApplyGridSettings(options);
        if (!options.noGenerate) step([&] { return (GenerateGridNow(window), true); });

        if (options.saveGrid) step([&] { return SaveGridOutput(OutputKind::GridFile, *options.saveGrid); });
        if (options.xyz) step([&] { return SaveGridOutput(OutputKind::Xyz, *options.xyz); });
        if (options.ers) step([&] { return SaveGridOutput(OutputKind::ErMapper, *options.ers); });

        if (!options.contours.Empty()) step([&] { return ContourIntervals(options.contours); });
        if (options.svg) step([&] { return WriteWindowSvg(*options.svg, options.width, options.height); });
        if (options.png) step([&] { return WriteWindowPng(*options.png, options.width, options.height); });
        if (options.pdf) step([&] { return WritePrintedPdf(*options.pdf, options.pageWidthMm, options.pageHeightMm); });
        if (options.dxf) step([&] { return DxfOutput(*options.dxf); });
        if (options.geotiff) step([&] { return GeoTiffOutput(*options.geotiff, options.crs.value_or("")); });
    }
    DestroyPens();

    ProgressClear();
    if (backend.boxesShown > 0) failed = true;
    InstallPlatformBackend(nullptr);
    return failed ? 1 : 0;
}

}  // namespace batch
