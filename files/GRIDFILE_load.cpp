// Reading a grid file.
//
// The whole file is parsed and checked before anything is replaced, so a
// damaged file leaves the grid, the points and their offsets as they were.
// Tokens are white-space separated and at most 49 characters long; numbers
// are read in the C notation whatever the user's locale.
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "files/GRIDFILE.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"

namespace {

constexpr int MaxTokenLength = 49;

// A read-only file consumed one character at a time through a buffer.
class GridTextFile {
public:
    GridTextFile() = default;
    ~GridTextFile() { Close(); }
    GridTextFile(const GridTextFile&) = delete;
    GridTextFile& operator=(const GridTextFile&) = delete;

    // Opens a regular file.  Directories, pipes and devices are refused: they
    // cannot hold a grid, and opening or reading some of them would block.
    bool Open(const char* path) {
        if (path == nullptr) return false;
        fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return false;
        struct stat info;
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            Close();
            return false;
        }
        return true;
    }

    void Close() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }

    // The next character without consuming it; -1 at the end or after a read error.
    int Peek() {
        if (position == filled && !Fill()) return -1;
        return static_cast<unsigned char>(buffer[position]);
    }
    int Get() {
        const int c = Peek();
        if (c >= 0) ++position;
        return c;
    }

    // The next white-space separated token; false at the end of the file, on a
    // read error, or for a token longer than MaxTokenLength characters.
    // `length` tells an embedded NUL from the token's end.
    bool NextToken(char (&token)[MaxTokenLength + 1], int& length) {
        while (IsSpace(Peek())) Get();
        length = 0;
        // The white space that ends the token stays unread: the header's line end matters.
        for (int c = Peek(); c >= 0 && !IsSpace(c); c = Peek()) {
            if (length == MaxTokenLength) return false;
            token[length++] = char(Get());
        }
        token[length] = '\0';
        return length > 0;
    }

    static bool IsSpace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

private:
    bool Fill() {
        if (fd < 0) return false;
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0) {
                position = 0;
                filled = std::size_t(n);
                return true;
            }
            if (n < 0 && errno == EINTR) continue;
            return false;
        }
    }

    int fd = -1;
    char buffer[64 * 1024];
    std::size_t position = 0;
    std::size_t filled = 0;
};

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
bool ReadCoordinates(GridTextFile& in, int count, double& offset, std::vector<float>& lines) {
    char token[MaxTokenLength + 1];
    int length = 0;
    lines.resize(std::size_t(count));
    for (int k = 0; k < count; ++k) {
        float value = 0;
        if (!in.NextToken(token, length) || !ParseFloat(token, length, value)) return false;
        if (k == 0) offset = value;
        const float line = float(double(value) - offset);
        if (!std::isfinite(line)) return false;
        if (k > 0 && line < lines[std::size_t(k - 1)]) return false;
        lines[std::size_t(k)] = line;
    }
    return true;
}

bool ReadGridFile(GridTextFile& in, GridFileContent& grid) {
    char token[MaxTokenLength + 1];
    int length = 0;
    if (!in.NextToken(token, length) || !ParseDimension(token, length, grid.nx)) return false;
    if (!in.NextToken(token, length) || !ParseDimension(token, length, grid.ny)) return false;
    const int limit = SurfaceGrid::MaxXYdimension;
    if (grid.nx < 3 || grid.nx > limit || grid.ny < 3 || grid.ny > limit) return false;

    // The z offset is optional: the header line may end after the dimensions.
    while (in.Peek() == ' ' || in.Peek() == '\t') in.Get();
    const int next = in.Peek();
    grid.zAdjust = 0;
    if (next != '\n' && next != '\r' && next >= 0) {
        if (!in.NextToken(token, length)) return false;
        // Like atof: the longest number at the start of the token, 0 when there is none.
        grid.zAdjust = float(ParseDouble(token, nullptr));
        if (!std::isfinite(grid.zAdjust)) return false;
    }

    if (!ReadCoordinates(in, grid.nx, grid.xOffset, grid.x)) return false;
    if (!ReadCoordinates(in, grid.ny, grid.yOffset, grid.y)) return false;

    grid.z.resize(std::size_t(grid.nx) * std::size_t(grid.ny));
    bool anyDefined = false;
    for (float& node : grid.z) {
        if (!in.NextToken(token, length) || !ParseFloat(token, length, node)) return false;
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
void InstallGrid(const GridFileContent& grid) {
    xNormalization = grid.xOffset;
    yNormalization = grid.yOffset;
    NOSData = 0;
    Zgrid.New(grid.nx, grid.ny);
    for (int i = 0; i < grid.nx; ++i) Zgrid.xset(i, grid.x[std::size_t(i)]);
    for (int j = 0; j < grid.ny; ++j) Zgrid.yset(j, grid.y[std::size_t(j)]);
    for (int i = 0; i < grid.nx; ++i)
        for (int j = 0; j < grid.ny; ++j) Zgrid.zset(i, j, grid.z[std::size_t(i) * std::size_t(grid.ny) + j]);

    // Two points spanning the grid give the data ranges to the rest of the program.
    ScatterData.Reset();
    ScatterData.SetNext(Zgrid.x(0), Zgrid.y(0), Zgrid.zmin() - grid.zAdjust, nullptr, 0);
    ScatterData.SetNext(Zgrid.x(grid.nx - 1), Zgrid.y(grid.ny - 1), Zgrid.zmax() - grid.zAdjust, nullptr, 0);
    ScatterData.zAdjust(grid.zAdjust);
}

}  // namespace

int LoadGridData(HWND& window, const char* fileName) {
    ResetTitleAndLimit(window);
    GridTextFile in;
    if (!in.Open(fileName)) {
        NotifyUser(12);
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
    InstallGrid(grid);
    NewGridInstalled(NewGridLevels::TenSpread);
    SetSurfaceTitle(window, fileName);
    RestoreCursor();
    return 1;
}
