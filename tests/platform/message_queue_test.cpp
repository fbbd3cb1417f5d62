// The queue: order of posted, sent and paint messages; destruction.
#include <gtest/gtest.h>

#include "platform/window_fixture.h"

using Values = std::vector<WPARAM>;

TEST_F(WindowTest, PostedMessagesArriveInPostingOrderAfterSentOnes) {
    HWND window = MakeWindow();
    // Empties the queue of what creating and showing the window left there, so that the log
    // cleared next holds nothing but this test's messages.
    Drain();
    log.clear();
    PostMessage(window, WM_COMMAND, 1, 0);
    PostMessage(window, WM_COMMAND, 2, 0);
    SendMessage(window, WM_COMMAND, 3, 0);  // handled at once
    EXPECT_EQ(Received(WM_COMMAND), (Values{3}));
    // Posted after 3 was handled, but still behind 1 and 2, which have been waiting: the order
    // becomes 3, 1, 2, 4.
    PostMessage(window, WM_COMMAND, 4, 0);
    Drain();
    EXPECT_EQ(Received(WM_COMMAND), (Values{3, 1, 2, 4}));
}

TEST_F(WindowTest, PaintComesOnlyWhenNoPostedMessageWaitsAndOnce) {
    HWND window = MakeWindow();
    Drain();
    log.clear();
    // The repaint is asked for before either command is posted, yet WM_PAINT has to come last.
    InvalidateRect(window, nullptr, 0);
    PostMessage(window, WM_COMMAND, 1, 0);
    InvalidateRect(window, nullptr, 0);  // one paint covers both
    PostMessage(window, WM_COMMAND, 2, 0);
    Drain();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].message, WM_COMMAND);
    EXPECT_EQ(log[1].message, WM_COMMAND);
    EXPECT_EQ(log[2].message, WM_PAINT);
    MSG message;
    // The paint was handled by the default procedure, after which the window must no longer ask
    // for one.
    EXPECT_FALSE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(WindowTest, QuitMessageCarriesTheExitCodeInItsTurn) {
    HWND window = MakeWindow();
    Drain();
    PostMessage(window, WM_COMMAND, 1, 0);
    PostQuitMessage(7);
    MSG message;
    ASSERT_TRUE(GetMessage(&message, nullptr, 0, 0));
    EXPECT_EQ(message.message, WM_COMMAND);
    // GetMessage returns zero for WM_QUIT, which ends a message loop, but still fills in the
    // message, so the exit code can be read from wParam.
    EXPECT_FALSE(GetMessage(&message, nullptr, 0, 0));
    EXPECT_EQ(message.message, WM_QUIT);
    EXPECT_EQ(message.wParam, 7u);
}

TEST_F(WindowTest, DestroyingSendsDestroyFirstThenOwnedDialogsAndDropsQueuedMessages) {
    HWND window = MakeWindow();
    HWND dialog = CreateDialog(ProgramInstance(), "READINGDATA", window, nullptr);
    ASSERT_TRUE(IsWindow(dialog));
    EXPECT_EQ(GetParent(dialog), window);
    Drain();
    log.clear();
    PostMessage(window, WM_COMMAND, 1, 0);
    EXPECT_TRUE(DestroyWindow(window));
    ASSERT_FALSE(log.empty());
    // The command posted above was never dispatched, so WM_DESTROY is the first entry after the
    // clear.
    EXPECT_EQ(log.front().message, WM_DESTROY);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(IsWindow(dialog));
    // The backend keeps its record of a destroyed window and flags it, while IsWindow already
    // denies the handle.
    EXPECT_TRUE(platform->windows[dialog].destroyed);
    Drain();
    EXPECT_TRUE(Received(WM_COMMAND).empty());
    // A kept handle of a destroyed window is refused everywhere.
    EXPECT_FALSE(PostMessage(window, WM_COMMAND, 2, 0));
    EXPECT_EQ(SendMessage(window, WM_COMMAND, 2, 0), 0);
    EXPECT_FALSE(DestroyWindow(window));
    EXPECT_EQ(GetMenu(window), nullptr);
    EXPECT_EQ(SetTimer(window, 1, 10, nullptr), 0u);
}

TEST_F(WindowTest, CloseRequestDestroysByDefault) {
    HWND window = MakeWindow();
    PostMessage(window, WM_CLOSE, 0, 0);
    Drain();
    EXPECT_FALSE(IsWindow(window));
    // The recording procedure passes WM_CLOSE to DefWindowProc, which destroys the window;
    // WM_DESTROY must arrive exactly once.
    EXPECT_EQ(Received(WM_DESTROY).size(), 1u);
}

TEST_F(WindowTest, TimersPostOneTickAtATimeAndStopWithTheirWindow) {
    HWND window = MakeWindow();
    Drain();
    log.clear();
    ASSERT_EQ(SetTimer(window, 1, 1000, nullptr), 1u);
    // Two waits let the timer fire twice, but a tick still in the queue keeps a second from being
    // added.
    WaitMessage();  // the headless user waits: running timers fire
    WaitMessage();
    MSG message;
    ASSERT_TRUE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, WM_TIMER);
    EXPECT_EQ(message.wParam, 1u);
    EXPECT_FALSE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));  // ticks do not pile up
    EXPECT_TRUE(KillTimer(window, 1));
    EXPECT_FALSE(KillTimer(window, 1));
    EXPECT_TRUE(platform->timers.empty());
    SetTimer(window, 2, 1000, nullptr);
    DestroyWindow(window);
    EXPECT_TRUE(platform->timers.empty());
}

TEST_F(WindowTest, TimersCanRunOut) {
    HWND window = MakeWindow();
    SetTimerCapacity(2);
    EXPECT_EQ(SetTimer(window, 1, 1000, nullptr), 1u);
    EXPECT_EQ(SetTimer(window, 2, 1000, nullptr), 2u);
    EXPECT_EQ(SetTimer(window, 3, 1000, nullptr), 0u);
    // Timer 1 already holds one of the two places, so setting it again works where the new timer 3
    // was refused. Killing timer 2 then frees a place for 3.
    EXPECT_EQ(SetTimer(window, 1, 500, nullptr), 1u);  // restarting one needs no new timer
    KillTimer(window, 2);
    EXPECT_EQ(SetTimer(window, 3, 1000, nullptr), 3u);
    // With room for 16 and two timers running, the refusal below can't come from the capacity.
    SetTimerCapacity(16);
    platform->timersAvailable = false;  // the window system itself refuses
    EXPECT_EQ(SetTimer(window, 4, 1000, nullptr), 0u);
}
