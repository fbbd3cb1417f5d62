// The dialog manager: dialogs from templates, modal and modeless, keyboard
// navigation, default handling and controls by id.
#include "platform/dialog.h"

#include <cctype>
#include <climits>
#include <string>

#include "platform/backend.h"
#include "platform/message.h"
#include "platform/resource_lookup.h"
#include "platform/text_buffer.h"
#include "platform/user.h"
#include "platform/window_object.h"

namespace {

// Builds the core's window object first and the backend's window second, because the backend is
// handed the dialog's handle. The template is kept by address and must outlive the dialog.
HWND CreateDialogWindow(const DialogTemplate& resource, HWND owner, DLGPROC procedure, bool modal) {
    auto object = std::make_unique<WindowObject>();
    object->kind = WindowObject::Kind::Dialog;
    object->procedure = DialogManagerProcedure;
    object->dialogProcedure = procedure;
    object->dialogTemplate = &resource;
    object->owner = owner;
    object->modal = modal;
    HWND dialog = AdoptWindow(std::move(object));

    NativeWindowRequest request;
    request.kind = NativeWindowRequest::Kind::Dialog;
    request.owner = owner;
    request.title = resource.caption ? resource.caption : "";
    request.dialog = &resource;
    request.modal = modal;
    Backend().CreateNativeWindow(dialog, request);
    Backend().SetWindowTitle(dialog, request.title);
    return dialog;
}

// The id Enter presses: the default push button, else IDOK.
int DefaultButton(const DialogTemplate& resource) {
    for (const ControlTemplate& control : resource.controls)
        if (control.kind == ControlKind::DefPushButton) return control.id;
    return IDOK;
}

}  // namespace

// Also serves as the guard of the control functions below, which do not reach the backend for an
// id the template lacks. IDC_STATIC is refused because several labels may share it; of other
// duplicates the first counts.
const ControlTemplate* FindControl(HWND dialog, int id) {
    const WindowObject* object = LiveWindow(dialog);
    if (object == nullptr || object->dialogTemplate == nullptr || id == IDC_STATIC) return nullptr;
    for (const ControlTemplate& control : object->dialogTemplate->controls)
        if (control.id == id) return &control;
    return nullptr;
}

LRESULT DialogManagerProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    const WindowObject* object = LiveWindow(dialog);
    if (object == nullptr) return 0;
    // Any nonzero answer counts as handled and comes back as 1, not as the procedure's own value.
    if (object->dialogProcedure && object->dialogProcedure(dialog, message, wParam, lParam)) return 1;
    switch (message) {
    // Closing becomes the same command as Escape, leaving the dialog procedure to end the dialog.
    // It is posted, so it runs as a later message rather than inside the WM_CLOSE call.
    case WM_CLOSE: PostMessage(dialog, WM_COMMAND, IDCANCEL, 0); return 0;
    case WM_PAINT: return DefWindowProc(dialog, message, wParam, lParam);
    default: return 0;
    }
}

int DialogBox(HINSTANCE, const char* templateName, HWND owner, DLGPROC procedure) {
    const DialogTemplate* resource = FindDialogResource(templateName);
    if (resource == nullptr) return -1;
    HWND dialog = CreateDialogWindow(*resource, owner, procedure, true);
    const WindowObject* object = dialog;  // stays readable after destruction (a tombstone)
    // Sent while the window is still hidden, so the procedure can fill the controls unseen. It may
    // also end or destroy the dialog here, which is why that is tested before showing.
    SendMessage(dialog, WM_INITDIALOG, 0, 0);
    if (IsWindow(dialog) && !object->ended) ShowWindow(dialog, SW_SHOW);

    while (IsWindow(dialog) && !object->ended) {
        MSG message;
        // Takes messages for all windows, so the program's other windows are still served while
        // the modal dialog runs.
        if (!PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
            WaitMessage();
            continue;
        }
        if (message.message == WM_QUIT) {  // leave it for the program's own loop
            PostQuitMessage(int(message.wParam));
            break;
        }
        if (!IsDialogMessage(dialog, &message)) {
            TranslateMessage(&message);
            DispatchMessage(&message);
        }
    }
    // Without EndDialog, as after WM_QUIT or destruction from elsewhere, the answer is IDCANCEL.
    const int result = object->ended ? object->endCode : IDCANCEL;
    DestroyWindow(dialog);
    return result;
}

HWND CreateDialog(HINSTANCE instance, const char* templateName, HWND owner, DLGPROC procedure) {
    return CreateDialogParam(instance, templateName, owner, procedure, 0);
}

HWND CreateDialogParam(HINSTANCE, const char* templateName, HWND owner, DLGPROC procedure, LPARAM initParam) {
    const DialogTemplate* resource = FindDialogResource(templateName);
    if (resource == nullptr) return nullptr;
    HWND dialog = CreateDialogWindow(*resource, owner, procedure, false);
    SendMessage(dialog, WM_INITDIALOG, 0, initParam);
    // Without DialogVisible in the template the dialog stays hidden until the caller shows it.
    // Null comes back when the procedure destroyed it during WM_INITDIALOG.
    if (IsWindow(dialog) && (resource->style & DialogVisible)) ShowWindow(dialog, SW_SHOW);
    return IsWindow(dialog) ? dialog : nullptr;
}

BOOL EndDialog(HWND dialog, int result) {
    WindowObject* object = LiveWindow(dialog);
    if (object == nullptr || object->kind != WindowObject::Kind::Dialog) return 0;
    // Only marks the end: DialogBox sees the flag, leaves its loop and destroys the window. A
    // modeless dialog is merely hidden and exists until it is destroyed.
    object->ended = true;
    object->endCode = result;
    if (!object->modal) ShowWindow(dialog, SW_HIDE);
    return 1;
}

BOOL IsDialogMessage(HWND dialog, MSG* message) {
    const WindowObject* object = LiveWindow(dialog);
    if (object == nullptr || message == nullptr || message->hwnd != dialog) return 0;
    if (message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE) {
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        return 1;
    }
    if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN) {
        SendMessage(dialog, WM_COMMAND, WPARAM(DefaultButton(*object->dialogTemplate)), 0);
        return 1;
    }
    // Anything else for this dialog is dispatched here, so after a nonzero return the caller must
    // not dispatch it again.
    DispatchMessage(message);
    return 1;
}

BOOL SetDlgItemText(HWND dialog, int id, const char* text) {
    if (FindControl(dialog, id) == nullptr) return 0;
    Backend().SetControlText(dialog, id, text ? text : "");
    return 1;
}

int GetDlgItemText(HWND dialog, int id, char* buffer, int size) {
    if (FindControl(dialog, id) == nullptr) return CopyToBuffer("", buffer, size);
    return CopyToBuffer(Backend().ControlText(dialog, id), buffer, size);
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    // The UINT carries negative numbers too: 4294967295 is written as -1 when signed.
    const std::string text = isSigned ? std::to_string(int(value)) : std::to_string(value);
    return SetDlgItemText(dialog, id, text.c_str());
}

// The whole text must be one number, with spaces allowed around it. Failure returns 0 with
// *translated 0, which tells it from a real zero.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    if (translated) *translated = 0;
    if (FindControl(dialog, id) == nullptr) return 0;
    const std::string text = Backend().ControlText(dialog, id);
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (isSigned && i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    const std::size_t digitsStart = i;
    long long value = 0;
    // A negative number may reach 2147483648, one more than a positive one, so that INT_MIN can be
    // read.
    const long long limit = isSigned ? (negative ? -(long long)INT_MIN : INT_MAX) : (long long)UINT_MAX;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        value = value * 10 + (text[i] - '0');
        // Tested at each digit, so value stays below 42949672960 and cannot overflow long long.
        if (value > limit) return 0;
        ++i;
    }
    if (i == digitsStart) return 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i != text.size()) return 0;
    if (translated) *translated = 1;
    // A signed "-5" returns 4294967291, which the caller converts back to int.
    return negative ? UINT(-value) : UINT(value);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    if (FindControl(dialog, id) == nullptr) return 0;
    Backend().SetControlCheck(dialog, id, check);
    return 1;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    if (FindControl(dialog, id) == nullptr) return 0;
    return Backend().ControlCheck(dialog, id);
}
