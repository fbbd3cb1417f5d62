// Contour points for the GIS contours.
#include "exports/gis_contours_sink.h"

#include <charconv>

#include "model/SCATDATA.h"

namespace gis {

double ShortestDecimal(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = value;
    std::from_chars(text, written.ptr, shortest);
    return shortest;
}

void ContourSink::SetLevel(double written, bool highlighted) {
    // The gathered points belong to the old level, so they go out before level and highlight
    // change.
    EndPolyline();
    level = written;
    highlight = highlighted ? 1 : 0;
}

void ContourSink::DoLineTo(float x, float y, int draw) {
    if (Failed()) return;
    if (draw == 0) EndPolyline();
    xy.push_back(ShortestDecimal(x) + xNormalization);
    xy.push_back(ShortestDecimal(y) + yNormalization);
}

bool ContourSink::Finish() {
    EndPolyline();
    return !Failed();
}

void ContourSink::EndPolyline() {
    // Two points make four values; a lone point falls through to the clear below and is dropped.
    if (xy.size() >= 4 && !Failed()) {
        char error[TESSORAL_GDAL_ERROR_ROOM] = "";
        // Failed() tests whether why is empty, so an empty message from the plugin needs the
        // fallback text to count as a failure.
        if (!gdal.lines_add(lines, level, highlight, xy.data(), xy.size() / 2, error))
            why = error[0] != '\0' ? error : "GDAL could not add a line";
    }
    xy.clear();
}

}  // namespace gis
