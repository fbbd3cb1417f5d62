// Dialog field helpers: every number a dialog shows or reads has the same
// look.  Plain numbers in general notation at precision 4; x and y
// coordinates the same, or in packed degrees (DDDMMSSss) with NOS data.
#pragma once

#include "platform/types.h"

void SetDlgItemFloat(HWND& dlg, int id, const double& value);
void SetDlgItemFloatXY(HWND& dlg, int id, const double& value);
void SetDlgItemLong(HWND& dlg, int id, const long& value);
