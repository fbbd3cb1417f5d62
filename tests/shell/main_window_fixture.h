// The program's main window on the headless backend, driven through its
// message loop: commands and mouse clicks are posted as a user's would be.
#pragma once

#include <gtest/gtest.h>

#include "gridgen/XPAND.h"
#include "platform/isotropic_mapping.h"
#include "platform/menu.h"
#include "platform/message.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"
#include "support/headless_fixture.h"
#include "views/PAINTCON_info.h"
#include "views/PAINTCON_levels.h"
#include "views/PAINTCON_mapping.h"

class MainWindowTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        platform->echo = false;
        // A suite before may have left its window's quit message behind.
        MSG left;
        while (PeekMessage(&left, nullptr, 0, 0, PM_REMOVE)) {
        }
        AutoGenerate = 1;
        PaintState = PaintState2d;
        DrawingOptions = ContourOptionsType{};
        DoGenerateGrid = GridGeneratedOK = NOSData = Zooming = 0;
        ZoomFactor = 2;
        hGridgenDlgBox = hReadingDataDlgBox = hGridLocationDlgBox = nullptr;
        XpandSample(1);
        MSG stale;  // left by an earlier test, a quit message among them
        while (PeekMessage(&stale, nullptr, 0, 0, PM_REMOVE)) {
        }
        main = CreateMainWindow(ProgramInstance(), nullptr, SW_SHOWNORMAL);
        ASSERT_TRUE(IsWindow(main));
        Run();
    }
    void TearDown() override {
        if (IsWindow(main)) DestroyWindow(main);
        Run();
        ZoomFactor = 2;
        Zooming = 0;
        SetStartupState(main);
    }

    // Handles messages (and generation steps) until nothing is left to do.
    void Run() {
        int exitCode = 0;
        MSG waiting;
        while (DoGenerateGrid || PeekMessage(&waiting, nullptr, 0, 0, PM_NOREMOVE))
            if (!MessageLoopPass(exitCode)) break;
    }
    void Command(UINT id) {
        PostMessage(main, WM_COMMAND, id, 0);
        Run();
    }
    // "Load test data " with automatic generation: the 10 x 10 grid, painted.
    void LoadTestDataGrid() {
        Command(CmdLoadTestData);
        ASSERT_EQ(GridGeneratedOK, 1);
        ASSERT_EQ(DoGenerateGrid, 0);
    }
    void Click(UINT button, POINT device) {
        PostMessage(main, button, 0, MAKELPARAM(device.x, device.y));
        Run();
    }
    // The client pixel showing user point (x, y) in the view last painted.
    static POINT DeviceOf(float x, float y) {
        return DeviceOfLogical(POINT{std::int16_t(ScaleX(x)), std::int16_t(ScaleY(y))});
    }
    static POINT DeviceOfLogical(POINT logical) {
        IsotropicMapping mapping;
        mapping.windowOriginX = WindowPort().xOrigin;
        mapping.windowOriginY = WindowPort().yOrigin;
        mapping.windowExtentX = WindowPort().xExtent;
        mapping.windowExtentY = WindowPort().yExtent;
        mapping.viewportOriginX = ViewportPort().xOrigin;
        mapping.viewportOriginY = ViewportPort().yOrigin;
        mapping.viewportExtentX = ViewportPort().xExtent;
        mapping.viewportExtentY = ViewportPort().yExtent;
        return mapping.LogicalToDevice(logical);
    }
    bool Checked(UINT id) const {
        for (const auto& bar : platform->windows[main].menu.bar)
            for (const auto& item : bar.items)
                if (item.id == id) return item.checked;
        ADD_FAILURE() << "no menu item " << id;
        return false;
    }
    std::string Text(HWND dialog, int id) { return platform->ControlText(dialog, id); }

    HWND main = nullptr;
};
