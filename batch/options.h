// The command line of tessoral-batch: what to read, the settings to apply as
// the dialogs would, and what to write.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace batch {

enum class InputKind { None, Metric, Nos, Dca, Csv, LoadGrid, TestData };

// "Grid Line Coordinates": number of lines, first line and spacing per axis,
// in map units (decimal degrees for NOS input).
struct GridLineRequest {
    int nx = 0;
    double xstart = 0;
    double xincrement = 0;
    int ny = 0;
    double ystart = 0;
    double yincrement = 0;
};

// The fields of "Grid Generation Options" that the user changes; an empty
// field keeps the value the dialog shows when it opens.
struct GenerationOptionsRequest {
    std::optional<int> gridSizeRatio;
    std::optional<int> sample;
    std::optional<int> scanRatio;
    std::optional<int> densityRatio;
    std::optional<int> edgeFactor;
    std::optional<double> undefinedZ;  // in input units; set: the check box is ticked

    bool Empty() const {
        return !gridSizeRatio && !sample && !scanRatio && !densityRatio && !edgeFactor && !undefinedZ;
    }
};

// "Contour Lines ": a number of lines, or start, increment and end (input z units).
struct ContourStep {
    double start = 0;
    double increment = 0;
    double end = 0;
};

struct ContourRequest {
    std::optional<int> levels;
    std::optional<ContourStep> step;
    std::optional<int> highlight;
    bool Empty() const { return !levels && !step && !highlight; }
};

enum class GridStyle { Unchanged, Hidden, Transparent, None };

// The View menu's switches and "View Data Point Options", each from its
// start-up value.
struct DrawingRequest {
    bool view3d = false;
    GridStyle grid = GridStyle::Unchanged;
    bool points = false;
    bool contours3d = false;
    bool cornerCoords = false;
    bool blackWhite = false;
    bool noMarks = false;
    bool labelXY = false;
    bool labelZ = false;
    bool labelComments = false;
    bool connect = false;
    bool contourLabels = false;  // ours
};

struct BatchOptions {
    InputKind input = InputKind::None;
    std::string inputFile;  // empty for the test data

    std::optional<std::string> csvColumns;  // ours: the columns --csv reads

    // "Data Input Options".
    std::optional<int> keepEveryNth;
    bool keepZeroZ = false;

    std::optional<int> gridSizeRatio;  // applied before reading
    std::optional<GridLineRequest> gridLines;
    GenerationOptionsRequest generation;  // applied after reading; gridSizeRatio unused
    bool noGenerate = false;

    // "3d Rotation Parameters" and "Change Surface Z-Ratio"; an empty field
    // keeps the value the dialog shows when it opens.
    std::optional<int> turn;        // degrees about the grid, -32768 .. 32767
    std::optional<int> tilt;        // degrees above the grid, 0 .. 65535
    std::optional<int> projection;  // perspective distance factor, 0 .. 65535 (0: parallel)
    std::optional<int> zratio;      // percent, 0 .. 200

    std::optional<std::string> saveGrid;
    std::optional<std::string> xyz;
    std::optional<std::string> ers;
    std::optional<std::string> dxf;
    std::optional<std::string> geotiff;
    std::optional<std::string> gisContours;  // --contours: the contour lines for GIS
    std::optional<std::string> crs;          // coordinate system of the GeoTIFF and the GIS contours

    // How good the grid is: CSV files of residuals and of the leave-one-out
    // estimates, and the explanation of one node (indices from 1).
    std::optional<std::string> residuals;
    std::optional<std::string> crossValidate;
    std::optional<std::pair<int, int>> explainNode;

    // Pictures: a window paint of a client area of size (SVG, PNG), a print (PDF).
    std::optional<std::string> svg;
    std::optional<std::string> png;
    std::optional<std::string> pdf;
    int width = 800;
    int height = 600;
    double pageWidthMm = 210;  // A4
    double pageHeightMm = 297;
    std::optional<std::string> title;
    ContourRequest contours;
    DrawingRequest drawing;

    std::optional<int> threads;  // worker threads; empty: one per processor
    bool quiet = false;
};

enum class ParseOutcome { Run, Help, Version, UsageError };

struct ParseResult {
    ParseOutcome outcome = ParseOutcome::Run;
    BatchOptions options;
    std::string error;  // for UsageError: what is wrong, one line without the program name
};

ParseResult ParseArguments(int argc, const char* const* argv);

// The --help text.
const std::string& UsageText();
// The --version line.
const char* VersionText();

}  // namespace batch
