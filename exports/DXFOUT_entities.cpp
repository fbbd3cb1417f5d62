// The DXF entities and the level layer names.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "exports/DXFOUT.h"
#include "exports/DXFOUT_state.h"
#include "model/SCATDATA.h"
#include "model/number_format.h"
#include "platform/utf8.h"

namespace dxf {

namespace {

// Fixed-size copies, so that each piece is a few moves: a literal without its
// NUL, a number (its whole room; what lies beyond its text is overwritten by
// the next piece) and a layer line.
template <std::size_t N>
char* Put(char* to, const char (&literal)[N]) {
    std::memcpy(to, literal, N - 1);
    return to + N - 1;
}
char* Put(char* to, const Number& n) {
    std::memcpy(to, n.text, sizeof n.text);
    return to + n.size;
}
char* Put(char* to, const Layer& layer) {
    std::memcpy(to, layer.text, sizeof layer.text);
    return to + layer.size;
}

}  // namespace

bool Block::HandOver() {
    out.Buffer().append(text, BlockSize);
    const std::size_t rest = std::size_t(end - text) - BlockSize;  // less than EntityRoom
    std::memmove(text, text + BlockSize, rest);
    end = text + rest;
    return out.Good();
}

char* Block::Put(char* to, const char* data, std::size_t size) {
    for (;;) {
        const std::size_t used = std::size_t(to - text);
        if (used + size <= BlockSize) {  // EntityRoom stays free
            std::memcpy(to, data, size);
            return to + size;
        }
        // Fill the block up (BlockSize bytes or more) and hand a block over.
        const std::size_t piece = std::min(size, sizeof text - used);
        std::memcpy(to, data, piece);
        data += piece;
        size -= piece;
        end = to + piece;
        if (!HandOver()) return nullptr;
        to = end;
    }
}

void SetX(Number& n, float x) { n.Set(double(x) + xNormalization); }
void SetY(Number& n, float y) { n.Set(double(y) + yNormalization); }

void Layer::Set(std::string_view name) {
    const std::size_t kept = std::min(name.size(), Room - 2);  // names are far shorter
    std::memcpy(text, name.data(), kept);
    std::memcpy(text + kept, "\r\n", 2);
    size = static_cast<unsigned char>(kept + 2);
}

char* PutLine(char* to, const Layer& layer, const Number& x1, const Number& y1, const Number& z1, const Number& x2,
              const Number& y2, const Number& z2) {
    to = Put(to, "  0\r\nLINE\r\n  8\r\n");
    to = Put(to, layer);
    to = Put(Put(Put(to, " 10\r\n"), x1), "\r\n");
    to = Put(Put(Put(to, " 20\r\n"), y1), "\r\n");
    to = Put(Put(Put(to, " 30\r\n"), z1), "\r\n");
    to = Put(Put(Put(to, " 11\r\n"), x2), "\r\n");
    to = Put(Put(Put(to, " 21\r\n"), y2), "\r\n");
    return Put(Put(Put(to, " 31\r\n"), z2), "\r\n");
}

char* PutPoint(char* to, const Number& x, const Number& y, const Number& z) {
    to = Put(to, "  0\r\nPOINT\r\n  8\r\nSCATDATA\r\n");
    to = Put(Put(Put(to, " 10\r\n"), x), "\r\n");
    to = Put(Put(Put(to, " 20\r\n"), y), "\r\n");
    return Put(Put(Put(to, " 30 \r\n"), z), "\r\n");
}

char* PutTextStart(char* to, const Number& x, const Number& y, const Number& z, const Number& height) {
    to = Put(to, "  0\r\nTEXT\r\n  8\r\nSCATDATA\r\n");
    to = Put(Put(Put(to, " 10\r\n"), x), "\r\n");
    to = Put(Put(Put(to, " 20\r\n"), y), "\r\n");
    to = Put(Put(Put(to, " 30\r\n"), z), "\r\n");
    to = Put(Put(Put(to, " 40\r\n"), height), "\r\n");
    return Put(to, "  1\r\n");
}

namespace {

// Whether the label needs rewriting: a comment with a line break, or text
// beyond ASCII that is well-formed UTF-8.
bool Rewritten(std::string_view label, bool withComment, bool& escaped) {
    bool breaks = false, wide = false;
    for (const char c : label) {
        breaks |= withComment && ((c == '\r') | (c == '\n'));
        wide |= static_cast<unsigned char>(c) >= 0x80;
    }
    escaped = wide && ValidUtf8(label);
    return breaks || escaped;
}

void AppendEscape(std::string& out, unsigned unit) {
    static const char digits[] = "0123456789ABCDEF";
    out += "\\U+";
    for (int shift = 12; shift >= 0; shift -= 4) out += digits[(unit >> shift) & 15];
}

}  // namespace

// A point's comment may hold line breaks, which would end the value early and
// shift every group after it: each break (CR LF, CR or LF) becomes a blank.
// Text beyond ASCII that is UTF-8 is written as DXF's escapes, \U+ and four
// hexadecimal digits a character (a UTF-16 pair beyond U+FFFF), which CAD
// programs decode; bytes of another encoding stay as they are, the code page
// DXF readers assume.
char* PutLabel(Block& block, char* to, std::string_view label, bool withComment) {
    bool escaped = false;
    if (!Rewritten(label, withComment, escaped)) {
        to = block.Put(to, label.data(), label.size());
    } else {
        std::string oneLine;
        oneLine.reserve(label.size() + 8);
        for (std::size_t k = 0; k < label.size();) {
            char32_t code = 0;
            if (escaped && static_cast<unsigned char>(label[k]) >= 0x80 && NextCodePoint(label, k, code)) {
                if (code > 0xFFFF) {
                    AppendEscape(oneLine, 0xD800 + ((code - 0x10000) >> 10));
                    AppendEscape(oneLine, 0xDC00 + ((code - 0x10000) & 0x3FF));
                } else {
                    AppendEscape(oneLine, unsigned(code));
                }
                continue;
            }
            const char c = label[k++];
            if (withComment && c == '\r' && k < label.size() && label[k] == '\n') ++k;
            oneLine += (withComment && (c == '\r' || c == '\n')) ? ' ' : c;
        }
        to = block.Put(to, oneLine.data(), oneLine.size());
    }
    return to != nullptr ? Put(to, "\r\n") : nullptr;
}

}  // namespace dxf

std::string LevelLayerSuffix(float level) {
    std::string text = FormatScientific(level);
    const std::size_t unitExponent = text.find("e+00");
    if (unitExponent != std::string::npos) text.erase(unitExponent);
    auto replaceFirst = [&text](char from, char to) {
        const std::size_t at = text.find(from);
        if (at != std::string::npos) text[at] = to;
    };
    replaceFirst('.', '_');
    replaceFirst('-', 'm');
    replaceFirst('-', 'm');
    replaceFirst('+', '_');
    return text;
}
