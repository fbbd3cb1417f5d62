// Cursor services: two system shapes, the current cursor and the display count.
#include "platform/backend.h"
#include "platform/user.h"

struct CursorObject {
    CursorShape shape;
};

namespace {
CursorObject arrowCursor{CursorShape::Arrow};
CursorObject waitCursor{CursorShape::Wait};
HCURSOR current = &arrowCursor;
int displayCount = 0;
}  // namespace

HCURSOR LoadCursor(HINSTANCE, int id) {
    switch (id) {
    case IDC_ARROW: return &arrowCursor;
    case IDC_WAIT: return &waitCursor;
    default: return nullptr;
    }
}

// Null changes nothing and just reads the current cursor.
HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR previous = current;
    if (cursor != nullptr) {
        current = cursor;
        // The count goes along so that changing the shape does not bring back a hidden cursor.
        Backend().ShowCursorShape(current->shape, displayCount);
    }
    return previous;
}

// Calls nest: after two hides the count is -2, and two shows are needed to reach 0 again.
int ShowCursor(BOOL show) {
    displayCount += show ? 1 : -1;
    Backend().ShowCursorShape(current->shape, displayCount);
    return displayCount;
}
