// State and entity writers shared by the DXF writer and its contour sink.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "files/output_file.h"
#include "model/number_format.h"

namespace dxf {

// The output of the OutputDXFfile call in progress; null between calls.
extern OutputFile* Output;
extern float DXFzAdjust;        // zAdjust when the output began
extern float DXFLevel;          // the level being traced, internal z units
extern std::int16_t DXFWriteError;  // set by the contour sink when a write failed
extern float LastDXFPoint[3];   // x, y and level of the previous sink call
extern std::string LevelLayer;  // "CONTOUR" + the suffix of DXFLevel

// Sets DXFLevel, its layer name and its z as written.
void SetLevel(float level);

// A coordinate or height as written: the scientific notation of the value.
// Each is formatted once and reused by every entity that shares it.
struct Number {
    char text[ScientificRoom];
    unsigned char size = 0;
    void Set(double value) { size = static_cast<unsigned char>(WriteScientific(text, value)); }
    std::string_view View() const { return {text, size}; }
};
// Map coordinates of a normalized x or y (the offset added back).
void SetX(Number& n, float x);
void SetY(Number& n, float y);

// Entities appended to `out`.
void AppendLine(std::string& out, const std::string& layer, const Number& x1, const Number& y1, const Number& z1,
                const Number& x2, const Number& y2, const Number& z2);
void AppendPoint(std::string& out, const Number& x, const Number& y, const Number& z);
void AppendText(std::string& out, const Number& x, const Number& y, const Number& z, const Number& height,
                const char* label);

// z of an internal height in input units, as written.
inline float OutputZ(float z) { return float(double(z) - double(DXFzAdjust)); }

}  // namespace dxf
