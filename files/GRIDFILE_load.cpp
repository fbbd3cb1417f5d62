// Reading a grid file.
//
// The whole file is parsed and checked before anything is replaced, so a
// damaged file leaves the grid, the points and their offsets as they were.
// It is read as the point files are (a pipe included); tokens are white-space
// separated and at most 49 characters long; numbers are read in the C
// notation whatever the user's locale.
#include <locale.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "files/GRIDFILE.h"
#include "files/LOADDATA_input.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"
#include "model/survey_mode.h"
#include "resources/message_ids.h"

namespace {

// The next white-space separated token, with a NUL after it; false at the
// end of the file, on a read error, or for a token longer than
// MaxNumberLength characters.  `length` tells an embedded NUL from the
// token's end.  The white space that ends the token stays unread: the
// header's line end matters.
bool NextGridToken(InputFile& in, char (&token)[MaxNumberLength + 1], int& length) {
    const char* text = nullptr;
    std::size_t size = 0;
    if (NextToken(in, token, text, size) != TokenResult::Ok) return false;
    std::memmove(token, text, size);
    token[size] = '\0';
    length = int(size);
    return true;
}

locale_t ClassicLocale() {
    static const locale_t classic = ::newlocale(LC_ALL_MASK, "C", locale_t(0));
    return classic;
}

// strtod in the C notation; `end` receives the first character not used.
double ParseDouble(const char* text, char** end) {
    const locale_t classic = ClassicLocale();
    return classic != locale_t(0) ? ::strtod_l(text, end, classic) : std::strtod(text, end);
}

// A grid dimension: an optionally signed decimal integer.
bool ParseDimension(const char* token, int length, int& value) {
    int k = (token[0] == '+' || token[0] == '-') ? 1 : 0;
    const bool negative = token[0] == '-';
    if (k == length) return false;
    long magnitude = 0;
    for (; k < length; ++k) {
        if (token[k] < '0' || token[k] > '9') return false;
        magnitude = magnitude * 10 + (token[k] - '0');
        if (magnitude > 1000000) magnitude = 1000000;  // far beyond any limit; stays in range
    }
    value = int(negative ? -magnitude : magnitude);
    return true;
}

// A real token that converts completely to a finite float.
bool ParseFloat(const char* token, int length, float& value) {
    char* end = nullptr;
    const double parsed = ParseDouble(token, &end);
    if (end != token + length) return false;
    value = float(parsed);
    return std::isfinite(value);
}

// Everything a grid file holds, in the units the grid stores.
struct GridFileContent {
    int nx = 0;
    int ny = 0;
    float zAdjust = 0;
    double xOffset = 0;  // the first x grid line in map units
    double yOffset = 0;
    std::vector<float> x, y;
    std::vector<float> z;  // node (i, j) at i * ny + j, the order of the file
    float zLow = 0;        // range of the defined heights, as the grid will keep it
    float zHigh = 0;
};

// One coordinate block: the first value becomes the offset, every value is
// stored relative to it.  Grid lines must not decrease.
// `wide`: the values are read in double (the marked layout).
bool ReadCoordinates(InputFile& in, int count, double& offset, std::vector<float>& lines, bool wide) {
    char token[MaxNumberLength + 1];
    int length = 0;
    lines.resize(std::size_t(count));
    for (int k = 0; k < count; ++k) {
        double value = 0;
        if (!NextGridToken(in, token, length)) return false;
        if (wide) {
            char* end = nullptr;
            value = ParseDouble(token, &end);
            if (end != token + length || !std::isfinite(value)) return false;
        } else {
            float narrow = 0;
            if (!ParseFloat(token, length, narrow)) return false;
            value = narrow;
        }
        if (k == 0) offset = value;
        const float line = float(value - offset);
        if (!std::isfinite(line)) return false;
        if (k > 0 && line < lines[std::size_t(k - 1)]) return false;
        lines[std::size_t(k)] = line;
    }
    return true;
}

bool ReadGridFile(InputFile& in, GridFileContent& grid) {
    char token[MaxNumberLength + 1];
    int length = 0;
    if (!NextGridToken(in, token, length)) return false;
    // The marked layout of large surveys, only while they are on.
    const bool large = std::strcmp(token, LargeGridMarker) == 0;
    if (large && !(CurrentSurveyMode().large && NextGridToken(in, token, length))) return false;
    if (!ParseDimension(token, length, grid.nx)) return false;
    if (!NextGridToken(in, token, length) || !ParseDimension(token, length, grid.ny)) return false;
    const int limit = large ? CurrentSurveyMode().MaxGridLines() : SurfaceGrid::MaxXYdimension;
    if (grid.nx < 3 || grid.nx > limit || grid.ny < 3 || grid.ny > limit) return false;

    // The z offset is optional: the header line may end after the dimensions.
    while (in.Peek() == ' ' || in.Peek() == '\t') in.Get();
    const int next = in.Peek();
    grid.zAdjust = 0;
    if (next != '\n' && next != '\r' && next >= 0) {
        if (!NextGridToken(in, token, length)) return false;
        // Like atof: the longest number at the start of the token, 0 when there is none.
        grid.zAdjust = float(ParseDouble(token, nullptr));
        if (!std::isfinite(grid.zAdjust)) return false;
    }

    if (!ReadCoordinates(in, grid.nx, grid.xOffset, grid.x, large)) return false;
    if (!ReadCoordinates(in, grid.ny, grid.yOffset, grid.y, large)) return false;

    grid.z.resize(std::size_t(grid.nx) * std::size_t(grid.ny));
    bool anyDefined = false;
    for (float& node : grid.z) {
        if (!NextGridToken(in, token, length) || !ParseFloat(token, length, node)) return false;
        if (node >= 0) {
            if (!anyDefined || node < grid.zLow) grid.zLow = node;
            if (!anyDefined || node > grid.zHigh) grid.zHigh = node;
            anyDefined = true;
        }
    }
    // The two points that represent the grid in the store must be finite too.
    return std::isfinite(grid.zLow - grid.zAdjust) && std::isfinite(grid.zHigh - grid.zAdjust);
}

void ReportGridReadFailure(const char* fileName) {
    ReportFileFailure(FileFailure::Read,
                      std::string("Error reading a grid from file ") + fileName + ". Input terminated. ");
    RestoreCursor();
    NewGridInstalled(NewGridLevels::Kept);
    std::strcpy(szTitle, " ");
}

// Replaces the grid, the point store and the offsets with what the file held.
// False (nothing replaced) when memory cannot hold the grid.
bool InstallGrid(const GridFileContent& grid) {
    if (!Zgrid.New(grid.nx, grid.ny)) return false;
    xNormalization = grid.xOffset;
    yNormalization = grid.yOffset;
    NOSData = 0;
    for (int i = 0; i < grid.nx; ++i) Zgrid.xset(i, grid.x[std::size_t(i)]);
    for (int j = 0; j < grid.ny; ++j) Zgrid.yset(j, grid.y[std::size_t(j)]);
    for (int i = 0; i < grid.nx; ++i)
        for (int j = 0; j < grid.ny; ++j) Zgrid.zset(i, j, grid.z[std::size_t(i) * std::size_t(grid.ny) + j]);

    // Two points spanning the grid give the data ranges to the rest of the program.
    ScatterData.Reset();
    ScatterData.SetNext(Zgrid.x(0), Zgrid.y(0), Zgrid.zmin() - grid.zAdjust, nullptr, 0);
    ScatterData.SetNext(Zgrid.x(grid.nx - 1), Zgrid.y(grid.ny - 1), Zgrid.zmax() - grid.zAdjust, nullptr, 0);
    ScatterData.zAdjust(grid.zAdjust);
    return true;
}

}  // namespace

int LoadGridData(HWND& window, const char* fileName) {
    ResetTitleAndLimit(window);
    InputFile in;
    if (!in.Open(fileName)) {
        NotifyFileError(Message::CannotOpenGridFile, FileFailure::Read, in.OpenFailure());
        return 0;
    }
    SetWaitCursor();
    GridFileContent grid;
    const bool complete = ReadGridFile(in, grid);
    in.Close();
    if (!complete) {
        ReportGridReadFailure(fileName);
        return 0;
    }
    if (!InstallGrid(grid)) {
        NotifyUser(Message::GridOutOfMemory);
        RestoreCursor();
        return 0;
    }
    NewGridInstalled(NewGridLevels::TenSpread);
    SetSurfaceTitle(window, fileName);
    RestoreCursor();
    return 1;
}
