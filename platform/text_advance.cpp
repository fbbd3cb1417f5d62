/*
 * Adds up the advances of a line's characters in font units and turns the sum into ems, with a
 * fixed table for printable ASCII and one shared width for characters beyond it.
 */
#include "platform/text_advance.h"

namespace {

constexpr double UnitsPerEm = 2048;
constexpr int DigitAdvance = 1303;

// DejaVu Sans advances of ' ' (32) to '~' (126), in font units.
constexpr short AsciiAdvances[95] = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,  1303, 1303, 1303,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087, 2048, 1401, 1405, 1430, 1577, 1294,
    1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612, 1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403,
    1251, 1403, 799,  690,  799,  1716, 1024, 1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186,
    569,  1995, 1298, 1253, 1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716,
};

}  // namespace

double TextAdvanceEm(std::string_view text) {
    long units = 0;
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        // A continuation byte (10xxxxxx) matches neither test and adds nothing, so a multi-byte
        // character counts once, by its lead byte.
        if (c >= 32 && c < 127)
            units += AsciiAdvances[c - 32];
        else if ((c & 0xC0) == 0xC0)
            units += DigitAdvance;  // the lead byte of a character beyond ASCII
    }
    // For "A1" this gives (1401 + 1303) / 2048, about 1.32 em.
    return units / UnitsPerEm;
}
