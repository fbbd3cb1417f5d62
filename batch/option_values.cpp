/*
 * Turns the text of option values into numbers, lists and page sizes. The parsers return false for
 * text they cannot use in full and leave the message to the caller; ParseWhole and ParseReal write
 * their result only on success. The comma forms split the text first and then hand each part to
 * these two.
 */
#include "batch/option_values.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace batch {

std::string RangeText(const WholeRange& range) {
    return std::to_string(range.low) + " to " + std::to_string(range.high);
}

bool ParseWhole(std::string_view text, const WholeRange& range, int& value) {
    if (text.empty() || text.size() > 20) return false;
    std::size_t k = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (k == text.size()) return false;
    for (std::size_t i = k; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    const std::string copy(text);
    errno = 0;
    const long parsed = std::strtol(copy.c_str(), nullptr, 10);
    // strtol reports overflow through errno, which is why it is cleared above. The range test also
    // keeps the cast to int exact.
    if (errno != 0 || parsed < range.low || parsed > range.high) return false;
    value = int(parsed);
    return true;
}

bool ParseReal(std::string_view text, double& value) {
    if (text.empty() || text.size() > 49) return false;
    // strtod alone would also take leading blanks, hexadecimal, "inf" and "nan".
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return false;
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(copy.c_str(), &end);
    // The end test refuses leftovers: "1e" and "1-2" both stop after the 1.
    if (end != copy.c_str() + copy.size() || errno == ERANGE || !std::isfinite(parsed) ||
        std::fabs(parsed) > double(FLT_MAX))
        return false;
    value = parsed;
    return true;
}

// Two commas give three parts, and empty text gives one empty part. The views point into `text`,
// which must outlive them.
std::vector<std::string_view> SplitCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

bool ParseGridLines(std::string_view text, GridLineRequest& lines) {
    const std::vector<std::string_view> parts = SplitCommas(text);
    const WholeRange counts{0, 32767};
    // Stops at the first bad part, so the fields before it are already written when this returns
    // false.
    return parts.size() == 6 && ParseWhole(parts[0], counts, lines.nx) && ParseReal(parts[1], lines.xstart) &&
           ParseReal(parts[2], lines.xincrement) && ParseWhole(parts[3], counts, lines.ny) &&
           ParseReal(parts[4], lines.ystart) && ParseReal(parts[5], lines.yincrement);
}

bool ParseStep(std::string_view text, ContourStep& step) {
    const std::vector<std::string_view> parts = SplitCommas(text);
    return parts.size() == 3 && ParseReal(parts[0], step.start) && ParseReal(parts[1], step.increment) &&
           ParseReal(parts[2], step.end);
}

bool ParsePage(std::string_view text, const WholeRange& range, double& width, double& height) {
    struct Sheet {
        const char* name;
        double width, height;
    };
    static const Sheet sheets[] = {
        {"a3", 297, 420}, {"a4", 210, 297}, {"a5", 148, 210}, {"letter", 215.9, 279.4}, {"legal", 215.9, 355.6}};
    std::string lower(text);
    // Folds ASCII letters only, whatever the locale, so "Letter" and "LETTER" both match.
    for (char& c : lower) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const Sheet& sheet : sheets)
        if (lower == sheet.name) {
            width = sheet.width;
            height = sheet.height;
            return true;
        }
    const std::vector<std::string_view> parts = SplitCommas(text);
    // Both bounds are included; named sheets have returned before this test.
    const auto inside = [&range](double v) { return v >= double(range.low) && v <= double(range.high); };
    return parts.size() == 2 && ParseReal(parts[0], width) && ParseReal(parts[1], height) && inside(width) &&
           inside(height);
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace batch
