// Number fields of the dialogs: every real number looks the same and every
// typing error gets the same message.
//
// Plain numbers are shown in general notation at precision 4 (1234.567,
// 1.2346e+05, 0.0001).  x and y coordinates of NOS data are shown and typed
// as packed degrees (DDDMMSSss, 49300000 for 49.5 degrees); of other data as
// plain numbers.  A reader that cannot use a field reports it itself (a beep
// and a box quoting the field's text), gives 0.0 and returns 1; 0 means valid.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/types.h"

// The texts the setters put into a field.
std::string FloatFieldText(double value);
std::string FloatFieldTextXY(double value);  // packed degrees with NOS data

void SetDlgItemFloat(HWND& dlg, int id, const double& value);
void SetDlgItemFloatXY(HWND& dlg, int id, const double& value);
// The field shows the map coordinate origin + offset: in large surveys with
// the digits that give the offset back (model/coordinate_text.h), else as
// SetDlgItemFloatXY.
void SetDlgItemCoordinate(HWND& dlg, int id, float offset, double origin);
void SetDlgItemLong(HWND& dlg, int id, const long& value);

// A plain number making up the whole text (leading blanks allowed, an empty
// text is 0.0).  Anything else, and a value that is not a finite double
// ("nan", "inf", 1e999), is invalid.
std::int16_t ReadFloatField(const std::string& text, double& value);
// The same for a value the program keeps as a float: beyond the float range
// it is invalid too.
std::int16_t ReadFloatFieldSingle(const std::string& text, double& value);
// A coordinate: with NOS data the packed degrees at the start of the text
// (what follows is ignored), at most 720 degrees; otherwise ReadFloatField.
std::int16_t ReadFloatFieldXY(const std::string& text, double& value);

// The floating point conversion message for a number that was read but
// cannot be used, quoted in general notation.
void ReportUnusableNumber(double value);

// The same readings of a dialog's control (at most 254 characters of it).
std::int16_t GetDlgItemFloat(HWND& dlg, int id, double& value);
std::int16_t GetDlgItemFloatXY(HWND& dlg, int id, double& value);
// The control's text, at most 254 characters.
std::string DlgItemText(HWND dlg, int id);

// Integer fields, read as the platform reads them without error detection
// and held to 16 bits: text that is not such a number reads as 0.
UINT GetDlgItemWord(HWND dlg, int id);  // unsigned, 0 ... 65535
int GetDlgItemShort(HWND dlg, int id);  // signed, -32768 ... 32767

// Coordinate fields that show a number rounded but keep it exact: a field
// filled through Show reads back through Read as the value it was filled
// from for as long as it shows the text it was given; a field the user has
// typed into is read as its text.  Either way the text is read and checked
// as GetDlgItemFloatXY reads it, with its messages.
class ExactFields {
public:
    void Forget() { kept.clear(); }
    // SetDlgItemFloatXY with `shown`, keeping `exact` behind the text; in
    // large surveys `shown` is a spacing, shown as the float it is in the
    // fewest digits.
    void Show(HWND dlg, int id, double shown, double exact);
    void Show(HWND dlg, int id, double value) { Show(dlg, id, value, value); }
    // A map coordinate: as Show, but in large surveys written with the
    // digits that give back its offset from `origin` in float
    // (model/coordinate_text.h).
    void ShowCoordinate(HWND dlg, int id, double value, double origin);
    std::int16_t Read(HWND dlg, int id, double& value) const;

private:
    struct Kept {
        std::string text;
        double value;
    };
    std::map<int, Kept> kept;  // by control id
};

// The Help button of a dialog: the help file at `context`, message 1 when
// it cannot be shown.
void ShowDialogHelp(HWND dlg, unsigned long context);
