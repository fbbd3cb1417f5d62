// State and entity writers shared by the DXF writer and its contour sink.
#pragma once

#include <string>

#include "files/buffered_output.h"

namespace dxf {

// The output of the OutputDXFfile call in progress; null between calls.
extern BufferedOutput* Output;
extern float DXFzAdjust;        // zAdjust when the output began
extern float DXFLevel;          // the level being traced, internal z units
extern short DXFWriteError;     // set by the contour sink when a write failed
extern float LastDXFPoint[3];   // x, y and level of the previous sink call
extern std::string LevelLayer;  // "CONTOUR" + the suffix of DXFLevel

// Sets DXFLevel and its layer name.
void SetLevel(float level);

// Entities appended to `out`: x and y are normalized coordinates, to which the
// normalization offsets are added; z is already in input units.
void AppendLine(std::string& out, const std::string& layer, float x1, float y1, float z1, float x2, float y2,
                float z2);
void AppendPoint(std::string& out, float x, float y, float z);
void AppendText(std::string& out, float x, float y, float z, float height, const char* label);

// z of an internal height in input units, as written.
inline float OutputZ(float z) { return float(double(z) - double(DXFzAdjust)); }

}  // namespace dxf
