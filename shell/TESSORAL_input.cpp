// What a window shows comes in: points read from a file, the built-in test
// data, or a grid file.  A read that fails puts back what was shown before.
#include <cstring>

#include "base/TESSORAL.h"
#include "dialogs/DIALOGBX.h"
#include "files/GRIDFILE.h"
#include "files/LOADDATA.h"
#include "platform/dialog.h"
#include "platform/message.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"
#include "shell/TESSORAL_actions.h"

namespace {

using PointReader = int (*)(HWND&, const char*);

PointReader ReaderOf(PointFormat format) {
    switch (format) {
    case PointFormat::Metric: return LoadFileMetricData;
    case PointFormat::Nos: return LoadFileNOSData;
    case PointFormat::Dca: return LoadFileDCAData;
    case PointFormat::Csv: return LoadFileCSVData;
    }
    return LoadFileMetricData;
}

void SetFileName(const char* path) {
    if (path == FileName) return;
    std::strncpy(FileName, path, sizeof FileName - 1);
    FileName[sizeof FileName - 1] = '\0';
}

// `read` behind the modeless "Reading input data... " notice, when there is
// a window to own it.
template <class Read>
int BehindReadingNotice(HWND window, const Read& read) {
    const bool notice = IsWindow(window);
    if (notice) hReadingDataDlgBox = CreateDialog(hInst, "READINGDATA", window, READINGDATADLGPROC);
    const int result = read();
    if (notice) {
        DestroyWindow(hReadingDataDlgBox);
        hReadingDataDlgBox = nullptr;
    }
    return result;
}

// Repaint, and the automatic generation when the window asks for it.
void NewPointsShown(HWND window) {
    GridGeneratedOK = 0;
    InvalidateRect(window, nullptr, 0);
    if (IsWindow(window)) PostMessage(window, WM_COMMAND, CmdAutomaticGeneration, 0);
}

}  // namespace

int ReadPointFile(HWND& window, PointFormat format, const char* path) {
    KeptDataSet previous(window);
    SetFileName(path);
    const PointReader reader = ReaderOf(format);
    if (!BehindReadingNotice(window, [&] { return reader(window, FileName); })) {
        previous.Restore();
        return 0;
    }
    NewPointsShown(window);
    return 1;
}

void LoadTestDataSet(HWND& window) {
    Zooming = 0;
    LoadTestData(window);
    std::strcpy(FileName, "Internal test data");
    NewPointsShown(window);
}

int LoadGridFile(HWND& window, const char* path) {
    KeptDataSet previous(window);
    SetFileName(path);
    const int loaded = BehindReadingNotice(window, [&] {
        GridGeneratedOK = 0;
        return LoadGridData(window, FileName);
    });
    if (!loaded) {
        previous.Restore();
        return 0;
    }
    GridGeneratedOK = 1;
    InvalidateRect(window, nullptr, 0);
    return 1;
}
