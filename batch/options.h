// The command line of tessoral-batch: what to read, the settings to apply as
// the dialogs would, and what to write.
#pragma once

#include <optional>
#include <string>

namespace batch {

enum class InputKind { None, Metric, Nos, Dca, LoadGrid, TestData };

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

// What a drawn output shows: the view and the switches of the View menu and
// "View Data Point Options" (defaults as at start-up).
struct PictureRequest {
    bool view3d = false;        // --view 3d
    bool contours3d = false;    // --contours: contour lines on the 3d surface
    int grid = 1;               // --grid: 0 none, 1 hidden surface grid, 2 transparent grid
    bool dataPoints = false;    // --data-points
    bool labelXY = false;       // --labels xy,z,comments
    bool labelZ = false;
    bool labelComments = false;
};

struct BatchOptions {
    InputKind input = InputKind::None;
    std::string inputFile;  // empty for the test data

    // "Data Input Options".
    std::optional<int> keepEveryNth;
    bool keepZeroZ = false;

    std::optional<int> gridSizeRatio;  // applied before reading
    std::optional<GridLineRequest> gridLines;
    GenerationOptionsRequest generation;  // applied after reading; gridSizeRatio unused
    bool noGenerate = false;

    std::optional<std::string> saveGrid;
    std::optional<std::string> xyz;
    std::optional<std::string> ers;
    std::optional<std::string> dxf;
    std::optional<std::string> geotiff;
    std::optional<std::string> crs;  // coordinate system recorded in the GeoTIFF

    PictureRequest picture;
    bool viewGiven = false, gridGiven = false, labelsGiven = false;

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
const char* UsageText();
// The --version line.
const char* VersionText();

}  // namespace batch
