// A test window whose procedure records every message it gets, on a fresh
// headless backend.
#pragma once

#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/message.h"
#include "platform/window.h"
#include "support/headless_fixture.h"

struct Received {
    HWND window;
    UINT message;
    WPARAM wParam;
};

class WindowTest : public HeadlessTest {
public:
    static std::vector<::Received> log;  // what the recording windows got

protected:
    void SetUp() override;
    void TearDown() override;

    // A new visible window of the recording class, with the TESSORAL menu.
    HWND MakeWindow();
    // Handles messages until the queue is empty (paints included).
    void Drain();
    // The messages of one kind the windows received, in order.
    std::vector<WPARAM> Received(UINT message) const;

    std::vector<HWND> made;
};
