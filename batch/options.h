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

// "Contour Intervals": a number of levels spread over the grid, or levels
// from a start in steps up to an end (input z units), and the highlight.
struct ContourLevelRequest {
    double start = 0;
    double increment = 0;
    double end = 0;
};

// "View Data Point Options" switches that the user sets.
struct DataPointRequest {
    bool noMarks = false;
    bool labelXY = false;
    bool labelZ = false;
    bool labelComments = false;
    bool connect = false;

    bool Empty() const { return !noMarks && !labelXY && !labelZ && !labelComments && !connect; }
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

    // "3d Rotation Parameters" and "Change Surface Z-Ratio"; an empty field
    // keeps the value the dialog shows when it opens.
    std::optional<int> turn;        // degrees about the grid, -32768 .. 32767
    std::optional<int> tilt;        // degrees above the grid, 0 .. 65535
    std::optional<int> projection;  // perspective distance factor, 0 .. 65535 (0: parallel)
    std::optional<int> zratio;      // percent, 0 .. 65535 (the setting stops at 200)

    // Applied once the grid is there, as the Edit menu's dialogs would.
    std::optional<int> levels;                       // "Number of lines:"
    std::optional<ContourLevelRequest> contourStep;  // "Start: ", "Increment:", "End: "
    std::optional<int> highlight;                    // "Highlight every " N "'th line. "
    std::optional<std::string> title;
    DataPointRequest dataPoints;
    bool points = false;  // View: "... with data points"

    std::optional<std::string> saveGrid;
    std::optional<std::string> xyz;
    std::optional<std::string> ers;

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
