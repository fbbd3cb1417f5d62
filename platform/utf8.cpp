/*
 * Decodes UTF-8 strictly, one code point at a time; the check of a whole text is this decoder run
 * until the end or the first bad sequence.
 */
#include "platform/utf8.h"

bool NextCodePoint(std::string_view text, std::size_t& at, char32_t& codePoint) {
    if (at >= text.size()) return false;
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    // The lead byte's top bits give the number of continuation bytes, or -1 when it cannot start a
    // sequence. For C3 A9, 0xC3 >> 5 is 6, so one follows and the value is (3 << 6) | 0x29 = 0xE9.
    const int follow = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
    if (follow < 0 || at + std::size_t(follow) >= text.size()) return false;
    char32_t value = follow == 0 ? lead : follow == 1 ? (lead & 0x1F) : follow == 2 ? (lead & 0x0F) : (lead & 0x07);
    for (int k = 1; k <= follow; ++k) {
        const unsigned char c = static_cast<unsigned char>(text[at + std::size_t(k)]);
        if ((c >> 6) != 2) return false;
        value = (value << 6) | (c & 0x3F);
    }
    // The smallest value that needs each length: C0 80 decodes to 0, below 0x80, and is refused as
    // overlong.
    static constexpr char32_t smallest[4] = {0, 0x80, 0x800, 0x10000};
    if (value < smallest[follow] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
    codePoint = value;
    at += std::size_t(follow) + 1;
    return true;
}

bool ValidUtf8(std::string_view text) {
    char32_t codePoint = 0;
    for (std::size_t at = 0; at < text.size();)
        if (!NextCodePoint(text, at, codePoint)) return false;
    return true;
}
