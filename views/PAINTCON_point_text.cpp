// Data point labels.
#include "views/PAINTCON_point_text.h"

#include <cstring>
#include <string>

#include "base/TESSORAL.h"
#include "files/LOADDATA.h"
#include "model/SCATDATA.h"
#include "model/number_format.h"
#include "views/PAINTCON_options.h"

namespace {
constexpr int LabelPrecision = 3;
}

std::unique_ptr<char[]> FormatDataPointText(long i) {
    static std::string text;  // built here, then copied into the new text
    text.clear();
    if (DrawingOptions.LabelXY) {
        double xOffset = 0, yOffset = 0;
        LoadNormalization(xOffset, yOffset);
        const double x = double(ScatterData.x(i)) + xOffset;
        const double y = double(ScatterData.y(i)) + yOffset;
        if (NOSData) {
            text += std::to_string(ConvertDecDeg(x));
            text += ',';
            text += std::to_string(ConvertDecDeg(y));
        } else {
            AppendGeneral(text, x, LabelPrecision);
            text += ',';
            AppendGeneral(text, y, LabelPrecision);
        }
    }
    if (DrawingOptions.LabelZ) {
        if (!text.empty()) text += ',';
        AppendGeneral(text, double(ScatterData.z(i)) - double(ScatterData.zAdjust()), LabelPrecision);
    }
    if (DrawingOptions.LabelComments) {
        if (!text.empty()) text += ',';
        if (const char* comment = ScatterData.comment(i)) text += comment;
    }
    auto result = std::make_unique_for_overwrite<char[]>(text.size() + 1);
    std::memcpy(result.get(), text.c_str(), text.size() + 1);
    return result;
}
