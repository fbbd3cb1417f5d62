// Timers: a limited number may run at once; each posts WM_TIMER to its window.
#include <algorithm>
#include <vector>

#include "platform/backend.h"
#include "platform/message.h"
#include "platform/native_events.h"
#include "platform/window_object.h"

namespace {

struct RunningTimer {
    HWND window;
    UINT id;
};

// One entry per window and id pair: SetTimer removes an existing pair before it adds the new one.
std::vector<RunningTimer> running;
int capacity = 16;

std::vector<RunningTimer>::iterator Find(HWND window, UINT id) {
    return std::find_if(running.begin(), running.end(),
                        [&](const RunningTimer& timer) { return timer.window == window && timer.id == id; });
}

}  // namespace

// Setting a timer that already runs restarts it with the new interval. The old entry goes first,
// so a restart still succeeds when the table is full. Id 0 is refused because 0 is the failure
// result.
UINT SetTimer(HWND window, UINT id, UINT milliseconds, void*) {
    if (LiveWindow(window) == nullptr || id == 0) return 0;
    if (Find(window, id) != running.end()) {
        Backend().StopTimer(window, id);
        running.erase(Find(window, id));
    }
    if (int(running.size()) >= capacity) return 0;
    if (!Backend().StartTimer(window, id, milliseconds)) return 0;
    running.push_back({window, id});
    return id;
}

BOOL KillTimer(HWND window, UINT id) {
    const auto timer = Find(window, id);
    if (timer == running.end()) return 0;
    Backend().StopTimer(window, id);
    running.erase(timer);
    // A tick may already be waiting in the queue; without this the window would get WM_TIMER after
    // its timer was killed.
    DropTimerMessages(window, id);
    return 1;
}

// Lowering the limit stops no running timer; it makes SetTimer refuse new ones until enough have
// ended. A negative count acts as 0.
void SetTimerCapacity(int count) { capacity = std::max(count, 0); }

void StopTimersOf(HWND window) {
    // The ids are collected first because KillTimer erases from the list being walked.
    std::vector<UINT> ids;
    for (const RunningTimer& timer : running)
        if (timer.window == window) ids.push_back(timer.id);
    for (UINT id : ids) KillTimer(window, id);
}

// Called for a tick of the backend's timer. A tick that comes after the timer was removed is
// ignored, and so is one whose predecessor is still queued, so a slow window does not pile up
// WM_TIMER messages.
void NativeTimer(HWND window, UINT id) {
    if (Find(window, id) == running.end() || TimerMessageQueued(window, id)) return;
    PostMessage(window, WM_TIMER, id, 0);
}
