// How far the program's limits reach.
//
// The default mode is the program for small machines: at most 125 lines a
// side, 2,047,999 points, and coordinates written with the usual 4 to 7
// significant digits.  Large surveys raise the limits (10,000 lines a side,
// the automatic grid within 10 ... 2,000, points up to 2^31 - 1, each limited
// by memory) and write every coordinate with the digits it needs to come
// back to the offset that is stored (model/number_format.h).
#pragma once

#include <cmath>

struct SurveyMode {
    bool large = false;

    int MaxGridLines() const { return large ? 10000 : 125; }
    // The automatic grid's largest side.
    int AutomaticGridMax() const { return large ? 2000 : 125; }
    long MaxPoints() const { return large ? 2147483647L : 2047999L; }
    // Every how many grid lines the views draw of a grid with `lines` lines a
    // side shown `zoom` times enlarged: 1, except that large surveys show
    // about 125 (cells finer than a pixel would paint the view in the pen's
    // colour).
    int ShownLineStep(int lines, double zoom = 1) const {
        if (!large) return 1;
        const double step = std::ceil(double(lines) / 125.0 / (zoom > 1 ? zoom : 1));
        return step > 1 ? int(step) : 1;
    }
};

// The program's mode.  Setting it applies its limits to the point store and
// the grid (which keep their contents); the shell shows it in the title.
const SurveyMode& CurrentSurveyMode();
void SetSurveyMode(const SurveyMode& mode);
