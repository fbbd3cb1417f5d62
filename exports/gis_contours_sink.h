// The GIS contours' line sink: the tracer's points gathered into one
// polyline at a time, each handed to the GDAL plugin as a feature once it
// ends (at the next move, the next level, or Finish).
#pragma once

#include <string>
#include <vector>

#include "contour/CONTOUR.h"
#include "plugins/gdal_plugin.h"

namespace gis {

// The shortest decimal that reads back as `value`, as a double: a
// coordinate held in single precision, written without the digits its
// binary form adds (1.6f as 1.6, not 1.60000002384).
double ShortestDecimal(float value);

class ContourSink final : public LineSink {
public:
    // `lines`: the plugin's open layer, which the sink adds to.
    ContourSink(const TessoralGdalPlugin& gdal, TessoralLines* lines) : gdal(gdal), lines(lines) {}
    ContourSink(const ContourSink&) = delete;
    ContourSink& operator=(const ContourSink&) = delete;

    // The level traced from now, as written (input z units), and its highlight.
    void SetLevel(double level, bool highlight);
    void DoLineTo(float x, float y, int draw) override;
    // Hands over the last polyline; false once an addition has failed.
    bool Finish();
    bool Failed() const { return !why.empty(); }
    // What the plugin said about the failed addition.
    const std::string& Why() const { return why; }

private:
    // The polyline gathered so far, as one feature; a lone point is no line.
    void EndPolyline();

    const TessoralGdalPlugin& gdal;
    TessoralLines* const lines;
    double level = 0;
    int highlight = 0;
    std::vector<double> xy;  // map coordinates, x and y in turn
    std::string why;
};

}  // namespace gis
