// Data point labels.
#include "views/PAINTCON_point_text.h"
#include "model/survey_mode.h"
#include "model/coordinate_text.h"

#include <charconv>
#include <cstring>
#include <string>

#include "base/TESSORAL.h"
#include "model/SCATDATA.h"
#include "model/number_format.h"
#include "model/packed_degrees.h"
#include "views/PAINTCON_options.h"

namespace {
constexpr int LabelPrecision = 3;
static_assert(LabelPrecision <= GeneralFastPrecision);

// A whole number of packed degrees at `to`; returns the end.
char* WriteWhole(char* to, long value) { return std::to_chars(to, to + 24, value).ptr; }
}  // namespace

void AppendDataPointText(std::string& out, long i) {
    // The numbers are gathered here and appended in one piece, then the comment.
    char numbers[3 * GeneralRoom + 8];
    // The end pointer marks how much is filled; while it equals numbers, the later parts know that
    // no comma is due.
    char* end = numbers;
    if (DrawingOptions.LabelXY) {
        double xOffset = 0, yOffset = 0;
        LoadNormalization(xOffset, yOffset);
        // Added in double, since a float keeps only about seven digits and a large offset would
        // swallow the small ones.
        const double x = double(ScatterData.x(i)) + xOffset;
        const double y = double(ScatterData.y(i)) + yOffset;
        // NOS data takes this branch even when the large survey mode is on.
        if (NOSData) {
            end = WriteWhole(end, ConvertDecDeg(x));
            *end++ = ',';
            end = WriteWhole(end, ConvertDecDeg(y));
        } else if (CurrentSurveyMode().large) {
            const std::string text =
                CoordinateText(ScatterData.x(i), xOffset) + "," + CoordinateText(ScatterData.y(i), yOffset);
            // The copy is cut at two numbers' room, which leaves GeneralRoom + 8 characters for
            // the z and the commas.
            std::memcpy(end, text.data(), std::min(text.size(), std::size_t(2 * GeneralRoom)));
            end += std::min(text.size(), std::size_t(2 * GeneralRoom));
        } else {
            end += WriteGeneral(end, x, LabelPrecision);
            *end++ = ',';
            end += WriteGeneral(end, y, LabelPrecision);
        }
    }
    if (DrawingOptions.LabelZ) {
        if (end != numbers) *end++ = ',';
        // The adjustment is taken off in double, so the subtraction adds no float rounding.
        end += WriteGeneral(end, double(ScatterData.z(i)) - double(ScatterData.zAdjust()), LabelPrecision);
    }
    if (DrawingOptions.LabelComments && end != numbers) *end++ = ',';
    out.append(numbers, std::size_t(end - numbers));
    // The comment goes straight to out, so its length is not bound by the numbers buffer.
    if (DrawingOptions.LabelComments)
        if (const char* comment = ScatterData.comment(i)) out += comment;
}

std::unique_ptr<char[]> FormatDataPointText(long i) {
    static std::string text;  // built here, then copied into the new text
    // The static string keeps its contents between calls, and AppendDataPointText only adds to it.
    text.clear();
    AppendDataPointText(text, i);
    auto result = std::make_unique_for_overwrite<char[]>(text.size() + 1);
    std::memcpy(result.get(), text.c_str(), text.size() + 1);
    return result;
}
