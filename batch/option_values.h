// Readers of the values the command line gives: whole numbers, reals that
// fit a float, comma-separated lists.  Each takes the whole text or nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "batch/options.h"

namespace batch {

// Lowest and highest whole number an option takes, both included.
struct WholeRange {
    long low = 0;
    long high = 0;
};
// "LOW to HIGH", as the help and the usage errors state it.
std::string RangeText(const WholeRange& range);

// An optionally signed decimal integer inside `range`.
bool ParseWhole(std::string_view text, const WholeRange& range, int& value);
// A decimal real (C notation) that fits a single-precision float.
bool ParseReal(std::string_view text, double& value);
// The parts of `text` between commas (one part when there is none).
std::vector<std::string_view> SplitCommas(std::string_view text);

// NX,XSTART,XINC,NY,YSTART,YINC: whole line counts up to 32767, real coordinates.
bool ParseGridLines(std::string_view text, GridLineRequest& lines);
// START,INC,END: three reals.
bool ParseStep(std::string_view text, ContourStep& step);
// A named sheet (A3, A4, A5, Letter, Legal, in any case) or W,H in
// millimetres, each inside `range`.
bool ParsePage(std::string_view text, const WholeRange& range, double& width, double& height);

// The text in double quotes, as the usage errors show a value.
std::string Quoted(std::string_view text);

}  // namespace batch
