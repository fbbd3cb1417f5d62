// Reading numbers from dialog fields, with the conversion messages.
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/TESSORAL.h"
#include "dialogs/DLGUTIL.h"
#include "files/LOADDATA_input.h"
#include "model/packed_degrees.h"
#include "platform/dialog.h"
#include "platform/user.h"

namespace {

constexpr int FieldBuffer = 256;  // 254 characters are taken from a control

std::int16_t Refuse(const char* caption, const char* what, const std::string& text, double& value) {
    MessageBeep(MB_ICONEXCLAMATION);
    const std::string message = std::string("Error interpreting ") + what + " '" + text + "'. Try again. ";
    MessageBox(nullptr, message.c_str(), caption, MB_OK | MB_TASKMODAL);
    value = 0.0;
    return 1;
}

// The packed-degree integer at the start of the text, after blanks: a sign
// and digits, as the NOS reader takes them.
bool LeadingInteger(const std::string& text, long& packed) {
    std::size_t start = 0;
    while (start < text.size() && IsSpace(text[start])) ++start;
    std::size_t stop = start;
    if (stop < text.size() && (text[stop] == '+' || text[stop] == '-')) ++stop;
    while (stop < text.size() && IsDigit(text[stop])) ++stop;
    std::int32_t value = 0;
    if (!ParseInteger(text.data() + start, stop - start, value)) return false;
    packed = value;
    return true;
}

}  // namespace

std::int16_t ReadFloatField(const std::string& text, double& value) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double number = std::strtod(begin, &end);
    // strtod also takes "nan", "inf" and values beyond the double range (as
    // infinity); none of them is a number a setting could use.
    if (end == begin + text.size() && std::isfinite(number)) {
        value = number;
        return 0;
    }
    return Refuse("floating point conversion failure", "floating point number", text, value);
}

std::int16_t ReadFloatFieldSingle(const std::string& text, double& value) {
    double number = 0;
    if (ReadFloatField(text, number)) {
        value = 0.0;
        return 1;
    }
    if (std::fabs(number) > double(FLT_MAX))
        return Refuse("floating point conversion failure", "floating point number", text, value);
    value = number;
    return 0;
}

std::int16_t ReadFloatFieldXY(const std::string& text, double& value) {
    if (!NOSData) return ReadFloatField(text, value);
    long packed = 0;
    if (LeadingInteger(text, packed)) {
        const double degrees = ConvertDegDec(packed);
        if (degrees <= 720.0) {
            value = degrees;
            return 0;
        }
    }
    return Refuse("NOS number conversion failure", "NOS number", text, value);
}

void ReportUnusableNumber(double value) {
    double ignored = 0;
    Refuse("floating point conversion failure", "floating point number", FloatFieldText(value), ignored);
}

std::string DlgItemText(HWND dlg, int id) {
    char buffer[FieldBuffer] = {};
    GetDlgItemText(dlg, id, buffer, FieldBuffer - 1);
    return buffer;
}

std::int16_t GetDlgItemFloat(HWND& dlg, int id, double& value) { return ReadFloatField(DlgItemText(dlg, id), value); }

std::int16_t GetDlgItemFloatXY(HWND& dlg, int id, double& value) {
    return ReadFloatFieldXY(DlgItemText(dlg, id), value);
}
