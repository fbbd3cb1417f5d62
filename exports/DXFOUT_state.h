// The block, the numbers, the layers and the entity writers shared by the
// DXF writer and its contour sink.
#pragma once

#include <cstddef>
#include <string_view>

#include "files/output_file.h"
#include "model/number_format.h"

namespace dxf {

// Entities are written straight into a block of memory, which hands the
// output file's buffer BlockSize bytes at a time (a divisor of its flush
// size, so that the file is written in whole, aligned pieces) and the rest at
// the end.
class Block {
public:
    static constexpr std::size_t BlockSize = 16 * 1024;
    static_assert(OutputFile::FlushSize % BlockSize == 0);
    // The most an entity writes at Cursor() before End() (its label aside).
    static constexpr std::size_t EntityRoom = 1024;

    explicit Block(OutputFile& out) : out(out) {}
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    // Where the next entity goes; EntityRoom bytes are free there.
    char* Cursor() { return end; }
    // Ends an entity written up to `to`; false once a write has failed.
    bool End(char* to) {
        end = to;
        return std::size_t(end - text) < BlockSize || HandOver();
    }
    // Appends a piece of any size at `to` (a label); returns where the
    // entity goes on, with EntityRoom bytes free, or null once a write has failed.
    char* Put(char* to, const char* data, std::size_t size);
    // Hands everything gathered to the output file; false once a write has failed.
    bool Finish() {
        out.Buffer().append(text, std::size_t(end - text));
        end = text;
        return out.Good();
    }

private:
    // Hands the first BlockSize bytes over (at least that many are gathered)
    // and keeps the rest.
    bool HandOver();

    OutputFile& out;
    char* end = text;
    char text[BlockSize + EntityRoom];
};

// A coordinate or height as written: the scientific notation of the value.
// Each is formatted once and copied by every entity that shares it.
struct Number {
    char text[2 * ScientificRoom] = {};  // room for a large survey's coordinate too
    unsigned char size = 0;
    void Set(double value) { size = static_cast<unsigned char>(WriteScientific(text, value)); }
    void Set(const std::string& value);
};
// Map coordinates of a normalized x or y (the offset added back).
void SetX(Number& n, float x);
void SetY(Number& n, float y);

// A layer name with its line end.
struct Layer {
    static constexpr std::size_t Room = 48;
    char text[Room] = {};
    unsigned char size = 0;
    void Set(std::string_view name);
};
// Entities written at `to` (EntityRoom bytes free there); each returns its end.
char* PutLine(char* to, const Layer& layer, const Number& x1, const Number& y1, const Number& z1, const Number& x2,
              const Number& y2, const Number& z2);
char* PutPoint(char* to, const Number& x, const Number& y, const Number& z);
// A TEXT entity up to its label's group code; the label and its line end follow.
char* PutTextStart(char* to, const Number& x, const Number& y, const Number& z, const Number& height);
// A label on one value line, at `to`, with its line end; null once a write
// has failed.  Only a label with a comment can hold line breaks.
char* PutLabel(Block& block, char* to, std::string_view label, bool withComment);

// z of an internal height in input units, as written: the point store's
// zAdjust of the drawing taken back out.
inline float OutputZ(float z, float zAdjust) { return float(double(z) - double(zAdjust)); }

}  // namespace dxf
