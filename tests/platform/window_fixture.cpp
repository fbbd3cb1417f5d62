/*
 * Gives tests windows whose messages are logged, and helpers to run the queue. RecordingProcedure
 * logs each message before handing it to DefWindowProc, so a message stands ahead of those its
 * default handling sends. The log is static because a window procedure has no test object to
 * reach, so SetUp clears it for every test.
 */
#include "platform/window_fixture.h"

std::vector<Received> WindowTest::log;

namespace {

LRESULT RecordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowTest::log.push_back({window, message, wParam});
    return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace

void WindowTest::SetUp() {
    HeadlessTest::SetUp();
    log.clear();
    WNDCLASS windowClass;
    windowClass.lpfnWndProc = RecordingProcedure;
    windowClass.lpszClassName = "Recording";
    windowClass.lpszMenuName = "TESSORAL";
    RegisterClass(&windowClass);  // the first test registers it, later ones reuse it
}

void WindowTest::TearDown() {
    // A test may have destroyed some of these itself; DestroyWindow then just returns false.
    // Messages left over are removed below without being dispatched.
    for (HWND window : made) DestroyWindow(window);
    MSG message;
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
}

HWND WindowTest::MakeWindow() {
    HWND window = CreateWindow("Recording", "Test", 0, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                               nullptr, nullptr, ProgramInstance(), nullptr);
    ShowWindow(window, SW_SHOW);
    made.push_back(window);
    return window;
}

void WindowTest::Drain() {
    MSG message;
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
}

std::vector<WPARAM> WindowTest::Received(UINT message) const {
    std::vector<WPARAM> values;
    for (const auto& entry : log)
        if (entry.message == message) values.push_back(entry.wParam);
    return values;
}
