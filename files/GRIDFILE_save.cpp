// Writing the grid file.
#include <string>

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "files/GRIDFILE.h"
#include "files/output_file.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"
#include "model/coordinate_text.h"
#include "model/number_format.h"
#include "model/survey_mode.h"

namespace {

// One block of grid-line coordinates: a line end after every 10th value and
// one more after the block.  False once a write has failed.
template <typename Coordinate>
bool WriteCoordinateBlock(OutputFile& out, int count, Coordinate coordinate) {
    // One reference serves the whole block, because the coordinate callable appends to this same
    // buffer between the blanks and line ends added here.
    std::string& text = out.Buffer();
    for (int k = 0; k < count; ++k) {
        coordinate(text, k);
        text += ' ';
        // k starts at 0, so the break follows the 10th, 20th, ... value. With 12 values the block
        // is a line of 10 and a line of 2; with 10 values the break below leaves an empty line,
        // which the reader skips as white space.
        if (k % 10 == 9) text += "\r\n";
        if (!out.Good()) return false;
    }
    text += "\r\n";
    return out.Good();
}

bool WriteGrid(OutputFile& out) {
    const int nx = Zgrid.xsize();
    const int ny = Zgrid.ysize();
    const bool large = CurrentSurveyMode().large;
    std::string& text = out.Buffer();
    // The marker must come before the dimensions, since the reader looks for it in the first token
    // only.
    if (large) text += LargeGridMarker + std::string("\r\n");
    text += std::to_string(nx);
    text += ' ';
    text += std::to_string(ny);
    text += ' ';
    AppendScientific(text, ScatterData.zAdjust());
    text += "\r\n";
    if (!out.Good()) return false;

    // The grid line is stored relative to the offset, and the sum is taken in double: 1 + 20000000
    // gives 20000001, which a float would round to 20000000.
    const auto xLine = [large](std::string& t, int i) {
        if (large)
            AppendCoordinate(t, Zgrid.x(i), xNormalization);
        else
            AppendScientific(t, double(Zgrid.x(i)) + xNormalization);
    };
    const auto yLine = [large](std::string& t, int j) {
        if (large)
            AppendCoordinate(t, Zgrid.y(j), yNormalization);
        else
            AppendScientific(t, double(Zgrid.y(j)) + yNormalization);
    };
    if (!WriteCoordinateBlock(out, nx, xLine)) return false;
    if (!WriteCoordinateBlock(out, ny, yLine)) return false;

    // Runs on across columns instead of restarting with each i: with ny = 4 the first break comes
    // after z(2,1), value 2 * 4 + 1 = 9 counted from 0.
    long counter = 0;
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j) {
            // Undefined nodes are written too, because the reader places heights by position alone
            // and expects nx * ny of them.
            AppendScientific(text, Zgrid.z(i, j));
            text += ' ';
            if (counter % 10 == 9) text += "\r\n";
            ++counter;
            if (!out.Good()) return false;
        }
    }
    return true;
}

}  // namespace

int WriteGridFile(const char* path) { return WriteOutputFiles({{path, WriteGrid}}, OutputTerminated); }

int SaveGridData(HWND& window) {
    char file[FilePathSize];
    if (!GetSaveFile(file, window, "Save grid data to file")) return 0;
    return WriteGridFile(file);
}
