// Integer fields and the Help button.
#include "base/UTILITYS.h"
#include "dialogs/DLGUTIL.h"
#include "platform/dialog.h"
#include "platform/user.h"
#include "resources/message_ids.h"

// Reads whole-number fields so that failed or out-of-range text gives 0, which callers cannot tell
// from a typed 0, and opens the help file.
UINT GetDlgItemWord(HWND dlg, int id) {
    BOOL translated = 0;
    const UINT value = GetDlgItemInt(dlg, id, &translated, 0);
    return translated && value <= 65535 ? value : 0;
}

int GetDlgItemShort(HWND dlg, int id) {
    BOOL translated = 0;
    // The signed result comes back as UINT; the cast restores negatives.
    const int value = int(GetDlgItemInt(dlg, id, &translated, 1));
    return translated && value >= -32768 && value <= 32767 ? value : 0;
}

void ShowDialogHelp(HWND dlg, unsigned long context) {
    if (!WinHelp(dlg, "tessoral.hlp", HELP_CONTEXT, context)) NotifyUser(Message::HelpNotAvailable);
}
