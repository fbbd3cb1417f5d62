/*
 * Gives dialog tests a main window, known settings and a way to act on a modal dialog. SetUp puts
 * the program's globals back to fixed values, because they outlive a single test. Messages for the
 * main window wait until Drain dispatches them to MainProcedure, which records commands and paints
 * through two file-level pointers.
 */
#include "dialogs/dialogs_fixture.h"

#include "platform/resource_lookup.h"
#include "views/ROTATE.h"

namespace {

// Both pointers are null except while Drain runs, so MainProcedure records nothing at other times.
std::vector<WPARAM>* commands = nullptr;
int* paintCount = nullptr;

LRESULT MainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && commands) commands->push_back(wParam);
    if (message == WM_PAINT && paintCount) ++*paintCount;
    return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace

void DialogsTest::SetUp() {
    HeadlessTest::SetUp();
    WNDCLASS windowClass;
    windowClass.lpfnWndProc = MainProcedure;
    windowClass.lpszClassName = "DialogsMain";
    windowClass.lpszMenuName = "TESSORAL";
    RegisterClass(&windowClass);
    main = CreateWindow("DialogsMain", "Tessoral", 0, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                        nullptr, nullptr, ProgramInstance(), nullptr);
    ShowWindow(main, SW_SHOW);
    hMainWindow = main;
    NOSData = 0;
    PaintState = PaintState2d;
    DrawingOptions = ContourOptionsType{};
    GridGeneratedOK = 0;
    Turn = Tilt = 35.0f;
    Projection = 5.0f;
    ShownLevels.PenHighLite = 5;
    ShownLevels.NumberOfContours = 10;
    PaintSurfaceRatio(60);
    XpandSample(1);
    XpandScanRatio(16);
    XpandDensityRatio(150);
    XpandEdgeFactor(100);
    XpandUndefinedZ(UndefinedHeight);
    GridSizeRatio(4);
    KeepEveryNth(1);
    IgnoreZzero(1);
    SetStartupState(main);
    // Creating and showing the window may queue paints; they are handled here so that a test's
    // count starts from zero.
    Drain();
    paints = 0;
}

void DialogsTest::TearDown() {
    Drain();
    DestroyWindow(main);
    hMainWindow = nullptr;
}

void DialogsTest::LoadPoints(const std::string& records) {
    const std::string path = ScratchFolder() + "/points.txt";
    ASSERT_TRUE(WriteWholeFile(path, records));
    HWND window = main;
    ASSERT_EQ(LoadFileMetricData(window, path.c_str()), 1);
    Drain();
    paints = 0;
}

std::vector<WPARAM> DialogsTest::Drain() {
    std::vector<WPARAM> received;
    commands = &received;
    paintCount = &paints;
    MSG message;
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&message);
    // The list is local to this call, so the pointer must not outlast it. A second Drain returns
    // just what arrived since the first.
    commands = nullptr;
    paintCount = nullptr;
    return received;
}

int DialogsTest::RunDialog(const char* name, DLGPROC procedure, std::function<void(HWND)> user) {
    // Queued before DialogBox, which returns only after the dialog has ended; the action runs
    // meanwhile and must end it.
    platform->userActions.push_back([this, name, user] {
        const DialogTemplate* resource = FindDialogResource(name);
        ASSERT_NE(resource, nullptr);
        HWND dialog = platform->FindWindowTitled(resource->caption);
        ASSERT_NE(dialog, nullptr) << name;
        user(dialog);
    });
    return DialogBox(ProgramInstance(), name, main, procedure);
}
