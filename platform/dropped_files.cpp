/*
 * Keeps each reported drop in a process-wide list until it is finished. NativeFilesDropped stores
 * the paths and posts the object's address as the wParam of WM_DROPFILES; DragQueryFile reads
 * through that handle and DragFinish frees the object. Handles are looked up in the list before
 * use, so an unknown one reads as 0.
 */
#include "platform/dropped_files.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/backend.h"
#include "platform/message.h"
#include "platform/window.h"

struct DropObject {
    std::vector<std::string> paths;
};

namespace {
// Drops posted and not yet finished.
std::vector<std::unique_ptr<DropObject>>& Drops() {
    static std::vector<std::unique_ptr<DropObject>> drops;
    return drops;
}

DropObject* LiveDrop(HDROP drop) {
    for (const auto& entry : Drops())
        if (entry.get() == drop) return drop;
    return nullptr;
}
}  // namespace

void DragAcceptFiles(HWND window, BOOL accept) {
    if (IsWindow(window)) Backend().AcceptDroppedFiles(window, accept != 0);
}

UINT DragQueryFile(HDROP drop, UINT index, char* buffer, UINT size) {
    const DropObject* live = LiveDrop(drop);
    if (live == nullptr) return 0;
    if (index == 0xFFFFFFFFu) return UINT(live->paths.size());
    if (index >= live->paths.size()) return 0;
    const std::string& path = live->paths[index];
    // Copied whole or not at all: a 9-character path needs a size of 10; with 9 the buffer stays
    // untouched and 9 is still returned.
    if (buffer != nullptr && size > path.size()) std::memcpy(buffer, path.c_str(), path.size() + 1);
    return UINT(path.size());
}

void DragFinish(HDROP drop) {
    auto& drops = Drops();
    drops.erase(std::remove_if(drops.begin(), drops.end(), [drop](const auto& entry) { return entry.get() == drop; }),
                drops.end());
}

void NativeFilesDropped(HWND window, const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    Drops().push_back(std::make_unique<DropObject>(DropObject{paths}));
    // When posting fails no window learns of the handle to finish it, so the drop is removed at
    // once.
    if (!PostMessage(window, WM_DROPFILES, WPARAM(Drops().back().get()), 0)) Drops().pop_back();
}
