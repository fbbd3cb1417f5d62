/*
 * Turns the printer the user chose into a drawing context for the caller, or destroys it when
 * PD_RETURNDC is absent.
 */
#include "platform/commdlg_print.h"

#include "platform/backend.h"

BOOL PrintDlg(PRINTDLG* request) {
    if (request == nullptr || request->lStructSize != sizeof(PRINTDLG)) return 0;
    std::unique_ptr<DrawingDevice> printer = Backend().ChoosePrinter(request->hwndOwner);
    if (!printer) return 0;
    request->hDC = (request->Flags & PD_RETURNDC) ? CreateDeviceContext(printer.release(), true) : nullptr;
    return 1;
}
