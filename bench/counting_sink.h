// A line sink that only counts the tracer's points (and sums them, so that
// nothing of the trace can be left out): the tracer's own cost.
#pragma once

#include "contour/CONTOUR.h"

struct CountingSink final : LineSink {
    long points = 0;
    double sum = 0;
    void DoLineTo(float x, float y, int draw) override {
        points += 1;
        sum += x + y + draw;
    }
};
