// The program's message queue: posting, sending, taking and dispatching.
#include <deque>

#include "platform/backend.h"
#include "platform/message.h"
#include "platform/window_object.h"

namespace {

std::deque<MSG> queue;  // posted messages, oldest first

bool Matches(const MSG& message, HWND window, UINT first, UINT last) {
    // WM_QUIT is queued with a null window, so a call that names a window passes over it; a loop
    // that ends on WM_QUIT has to ask for any window.
    if (window != nullptr && message.hwnd != window) return false;
    if (first == 0 && last == 0) return true;
    return message.message >= first && message.message <= last;
}

bool SomethingWaiting() { return !queue.empty() || WindowWaitingForPaint(nullptr) != nullptr; }

}  // namespace

BOOL PeekMessage(MSG* message, HWND window, UINT first, UINT last, UINT remove) {
    if (message == nullptr) return 0;
    // Lets the backend report first, without waiting, so that what it posts can be found by the
    // search below.
    Backend().ProcessEvents(false);
    for (auto entry = queue.begin(); entry != queue.end(); ++entry) {
        if (!Matches(*entry, window, first, last)) continue;
        *message = *entry;
        // Erasing invalidates the iterator, which is harmless only because the function returns at
        // once.
        if (remove & PM_REMOVE) queue.erase(entry);
        return 1;
    }
    const bool paintWanted = (first == 0 && last == 0) || (WM_PAINT >= first && WM_PAINT <= last);
    if (HWND target = paintWanted ? WindowWaitingForPaint(window) : nullptr) {
        *message = MSG{target, WM_PAINT, 0, 0};  // stays due until the window is validated
        return 1;
    }
    return 0;
}

BOOL GetMessage(MSG* message, HWND window, UINT first, UINT last) {
    if (message == nullptr) return 0;
    while (!PeekMessage(message, window, first, last, PM_REMOVE)) WaitMessage();
    // The message is filled in for WM_QUIT too, so the caller finds the exit code in wParam.
    return message->message == WM_QUIT ? 0 : 1;
}

void WaitMessage() {
    // Checked before blocking: a message already queued raises no new native event, and the wait
    // could sleep with work pending.
    if (!SomethingWaiting()) Backend().ProcessEvents(true);
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A null window is accepted and queued; DispatchMessage later ignores such a message.
    if (window != nullptr && LiveWindow(window) == nullptr) return 0;
    queue.push_back(MSG{window, message, wParam, lParam});
    return 1;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcedure(window, message, wParam, lParam);
}

void PostQuitMessage(int exitCode) { queue.push_back(MSG{nullptr, WM_QUIT, WPARAM(exitCode), 0}); }

LRESULT DispatchMessage(const MSG* message) {
    if (message == nullptr || message->hwnd == nullptr) return 0;
    // The procedure may destroy its window, so the object is looked up afresh afterwards instead
    // of being held across the call.
    const LRESULT result = CallWindowProcedure(message->hwnd, message->message, message->wParam, message->lParam);
    // A procedure that paints nothing must not get the same WM_PAINT forever.
    if (message->message == WM_PAINT)
        if (WindowObject* object = LiveWindow(message->hwnd)) object->invalid = false;
    return result;
}

BOOL TranslateMessage(const MSG* message) {
    if (message == nullptr) return 0;
    if (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN) return 0;
    const WPARAM character = WPARAM(message->lParam & 0xFFFF);
    if (character == 0) return 0;
    const UINT kind = message->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    // Put in front so the character comes before keys already queued behind its own key press. For
    // Ctrl+A, lParam 0x10000001 splits into wParam 1 and lParam 0x10000000.
    queue.push_front(MSG{message->hwnd, kind, character, message->lParam & ~LPARAM(0xFFFF)});  // next to be taken
    return 1;
}

void DropQueuedMessages(HWND window) {
    std::erase_if(queue, [&](const MSG& message) { return message.hwnd == window; });
}

// Whether a WM_TIMER of this timer is already waiting.
bool TimerMessageQueued(HWND window, UINT id) {
    for (const MSG& message : queue)
        if (message.hwnd == window && message.message == WM_TIMER && message.wParam == id) return true;
    return false;
}

void DropTimerMessages(HWND window, UINT id) {
    // Timer ids are told apart per window, so the same id on another window keeps its message.
    std::erase_if(queue, [&](const MSG& message) {
        return message.hwnd == window && message.message == WM_TIMER && message.wParam == id;
    });
}
