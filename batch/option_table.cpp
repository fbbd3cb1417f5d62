/*
 * Describes the command line options and finds them by name. Each handler copies one value into
 * BatchOptions. Switches and whole numbers are stored without a test, since the numbers arrive
 * checked against the row's range. Text goes through a parser or helper, and the handler returns
 * an error message, or an empty string once the value is stored. Handlers judge one value at a
 * time and compare no option with another, so a conflict such as two inputs goes unnoticed here,
 * and a handler called twice keeps the later value.
 */
#include "batch/option_table.h"

#include <algorithm>

#include "base/file_path.h"
#include "model/SURFGRID.h"
#include "model/survey_mode.h"

namespace batch {

namespace {

// The longest path the system takes (the prompts' buffers hold as much).
constexpr std::size_t LongestPath = FilePathSize - 1;

// Shared by the input and output options. `room` is the longest length still accepted, without the
// terminating null, and an empty result means that the name fits. Whether the file exists or can
// be opened is not looked at.
std::string FileNameError(std::string_view file, std::size_t room, const OptionSpec& option) {
    if (file.empty()) return std::string(option.name) + " needs a file name";
    // A name of exactly `room` characters still passes.
    if (file.size() > room)
        return std::string(option.name) + ": the file name is longer than " + std::to_string(room) + " characters";
    return std::string();
}

// All inputs with a file share the fields input and inputFile, so a second input option would
// replace the first one's kind and name together. Returns the error message, or an empty string
// when the name was taken.
std::string Input(BatchOptions& o, InputKind kind, std::string_view file, const OptionSpec& option) {
    std::string error = FileNameError(file, LongestPath, option);
    if (!error.empty()) return error;
    // Set only after the check, so that a refused name leaves both fields as they were and the
    // kind never changes without its file.
    o.input = kind;
    o.inputFile = std::string(file);
    return error;
}

// `erMapper`: the ER Mapper prompt adds ".ers" to a name without an extension.
std::string Output(std::optional<std::string>& target, std::string_view file, const OptionSpec& option,
                   bool erMapper = false) {
    // Without a slash the whole text is the base name. "out/map.ers" gives "map.ers", while "out/"
    // gives an empty base and is refused below as a folder.
    const std::size_t slash = file.rfind('/');
    const std::string_view base = file.substr(slash == std::string_view::npos ? 0 : slash + 1);
    // An empty name is let through here, so that FileNameError answers it with "needs a file name"
    // and not with the message about a folder.
    if (!file.empty() && (base.empty() || base == "." || base == ".."))
        return std::string(option.name) + " needs a file name, not a folder";
    // The dot is looked for in the base name only: "v1.2/map" has no extension although its folder
    // has a dot. Any dot in the base counts, so "map.txt" is not expected to get ".ers" added.
    const bool extended = erMapper && base.find('.') == std::string_view::npos;
    // Four characters are kept free for the ".ers" still to be added, so that the finished name
    // also fits the prompts' buffers.
    std::string error = FileNameError(file, extended ? LongestPath - 4 : LongestPath, option);
    // The name is stored as typed, without the extension. A refused name leaves the target unset,
    // or with the value of an earlier use.
    if (error.empty()) target = std::string(file);
    return error;
}

// Gives the refusals one wording, for example: --view needs 2d or 3d, not "4d". `what` is copied
// into the result, so a temporary string's c_str() may be passed.
std::string Needs(const OptionSpec& option, const char* what, std::string_view value) {
    return std::string(option.name) + " needs " + what + ", not " + Quoted(value);
}

// The words must match exactly, in lower case. An unknown word leaves the current style alone and
// is repeated in the message.
std::string GridStyleValue(BatchOptions& o, std::string_view v, const OptionSpec& option) {
    if (v == "hidden")
        o.drawing.grid = GridStyle::Hidden;
    else if (v == "transparent")
        o.drawing.grid = GridStyle::Transparent;
    else if (v == "none")
        o.drawing.grid = GridStyle::None;
    else
        return Needs(option, "hidden, transparent or none", v);
    return std::string();
}

// The plus sign makes each lambda a plain function pointer, and its parameter list selects the
// kind of handler in the variant. --help and --version hold a null handler, so their role must be
// acted on before any handler is called. --tile-plan uses Output() for its name checks but keeps
// the role Setting, so it does not count as an output; --explain-node does, without a file.
// Defaults in the help are plain text and must be kept in step by hand. --sample must not go above
// 32767, because GridGenerationOptionsOK narrows it to a short.
const std::vector<OptionSection> table = {
    {"Input, exactly one:",
     {
         {"--metric", "FILE", {}, "x y z records separated by white space",
          +[](BatchOptions& o, std::string_view v, const OptionSpec& s) { return Input(o, InputKind::Metric, v, s); },
          OptionRole::Input},
         {"--nos", "FILE", {}, "packed latitude/longitude (DDDMMSSss) and z records",
          +[](BatchOptions& o, std::string_view v, const OptionSpec& s) { return Input(o, InputKind::Nos, v, s); },
          OptionRole::Input},
         {"--dca", "FILE", {}, "id,x,y,z,remarks lines",
          +[](BatchOptions& o, std::string_view v, const OptionSpec& s) { return Input(o, InputKind::Dca, v, s); },
          OptionRole::Input},
         {"--csv", "FILE", {},
          "x,y,z columns separated by commas or semicolons, with an\n"
          "optional header line and # comment lines",
          +[](BatchOptions& o, std::string_view v, const OptionSpec& s) { return Input(o, InputKind::Csv, v, s); },
          OptionRole::Input},
         {"--load-grid", "FILE", {},
          "a grid file saved by Tessoral (it holds no data points:\n"
          "add --no-generate to keep the grid as loaded)",
          +[](BatchOptions& o, std::string_view v, const OptionSpec& s) {
              return Input(o, InputKind::LoadGrid, v, s);
          },
          OptionRole::Input},
         {"--test-data", nullptr, {}, "the built-in ten-point data set",
          +[](BatchOptions& o) { o.input = InputKind::TestData; }, OptionRole::Input},
     }},
    {"Data input options, applied before reading:",
     {
         {"--large", nullptr, {},
          "large surveys: grids up to 10000 lines a side (automatic:\n"
          "10 to 2000), more than 2047999 points, coordinates written\n"
          "with the digits that give back the grid lines",
          +[](BatchOptions& o) { o.large = true; }},
         {"--columns", "X,Y,Z", {},
          "--csv: the header's names of the x, y and z columns, or\n"
          "their numbers from 1 (default x,y,z)",
          +[](BatchOptions& o, std::string_view v, const OptionSpec& s) {
              // SplitCommas keeps empty parts, so "x,,z" does give three parts and needs the
              // search for an empty one to be refused. "x,y" fails on the count. Blanks around a
              // name are not trimmed.
              const std::vector<std::string_view> parts = SplitCommas(v);
              if (parts.size() != 3 || std::find(parts.begin(), parts.end(), "") != parts.end())
                  return Needs(s, "three column names or numbers, X,Y,Z", v);
              // Kept as one string: names and column numbers are not told apart here, and no
              // header has been consulted yet.
              o.csvColumns = std::string(v);
              return std::string();
          }},
         {"--every", "N", WholeRange{1, 32767}, "keep every N'th record, {range} (default 1)",
          +[](BatchOptions& o, int n) { o.keepEveryNth = n; }},
         {"--keep-zero-z", nullptr, {},
          "DCA: points whose z is 0 take part in generation\n"
          "(default: they are excluded)",
          +[](BatchOptions& o) { o.keepZeroZ = true; }},
         {"--grid-ratio", "R", WholeRange{1, 20}, "automatic grid size ratio, {range} (default 4)",
          +[](BatchOptions& o, int n) { o.gridSizeRatio = n; }},
     }},
    {"After reading, as the dialogs' OK would apply them:",
     {
         {"--grid-lines", "NX,XSTART,XINC,NY,YSTART,YINC", {},
          "grid lines as \"Grid Line Coordinates\", in map units\n"
          "(decimal degrees for NOS input)",
          +[](BatchOptions& o, std::string_view v, const OptionSpec& s) {
              // Parsed into a local first, because ParseGridLines may fill some fields before it
              // meets a bad part. The options receive a complete set or nothing.
              GridLineRequest lines;
              // Only the syntax and the top of the counts are checked. A count of 2 or an
              // increment of 0 passes here and is refused later by GridLineCoordinatesOK, with the
              // dialog's own messages 30 and 20.
              if (!ParseGridLines(v, lines))
                  return Needs(s, "NX,XSTART,XINC,NY,YSTART,YINC (whole line counts up to 32767, real coordinates)",
                               v);
              o.gridLines = lines;
              return std::string();
          }},
         {"--sample", "N", WholeRange{1, 32767}, "use every N'th point for generation, {range} (default 1)",
          +[](BatchOptions& o, int n) { o.generation.sample = n; }},
         {"--scan", "R", WholeRange{1, 100}, "scan bandwidth cutoff, {range} (default 16)",
          +[](BatchOptions& o, int n) { o.generation.scanRatio = n; }},
         {"--distance", "PCT", WholeRange{1, 1000}, "distance cutoff in percent, {range} (default 150)",
          +[](BatchOptions& o, int n) { o.generation.densityRatio = n; }},
         {"--edge", "PCT", WholeRange{1, 1000}, "edge sensitivity in percent, {range} (default 100)",
          +[](BatchOptions& o, int n) { o.generation.edgeFactor = n; }},
         {"--undefined", "Z", {},
          "height for nodes without an estimate, in input units\n"
          "(default: such nodes stay undefined)",
          +[](BatchOptions& o, std::string_view v, const OptionSpec& s) {
              // Negative heights are valid, as GridGenerationOptionsOK shifts the data to suit.
              // With a lowest point of 5, a value of -10 gives a shift of 10 and an undefined
              // height of 0; a value of 20 gives a shift of -5 and an undefined height of 15.
              double z = 0;
              if (!ParseReal(v, z)) return Needs(s, "a real number", v);
              // Having a value at all is what switches the setting on, so 0 is a real height here
              // and not the same as leaving the option out.
              o.generation.undefinedZ = z;
              return std::string();
          }},
         {"--no-generate", nullptr, {}, "do not generate (with --load-grid the grid stays as loaded)",
          +[](BatchOptions& o) { o.noGenerate = true; }},
         {"--turn", "DEG", WholeRange{-32768, 32767}, "3d view: angle about the grid, {range} (default 35)",
          +[](BatchOptions& o, int n) { o.turn = n; }},
         {"--tilt", "DEG", WholeRange{0, 65535}, "3d view: angle above the grid, {range} (default 35)",
          +[](BatchOptions& o, int n) { o.tilt = n; }},
         {"--projection", "P", WholeRange{0, 65535},
          "3d view: perspective distance factor, {range}, 0 for a\n"
          "parallel view (default 5)",
          +[](BatchOptions& o, int n) { o.projection = n; }},
         {"--zratio", "PCT", WholeRange{0, 200},
          "3d view: height of the surface in percent of the grid's\n"
          "x extent, {range}, 0 for true scale (default 60)",
          +[](BatchOptions& o, int n) { o.zratio = n; }},
     }},
    {"Outputs, any of:",
     {
         {"--save-grid", "FILE", {}, "Tessoral grid file",
          +[](BatchOptions& o, std::string_view v, const OptionSpec& s) { return Output(o.saveGrid, v, s); },
          OptionRole::Output},
         {"--xyz", "FILE", {}, "x y z triplets of the defined nodes",
          +[](BatchOptions& o, std::string_view v, const OptionSpec& s) { return Output(o.xyz, v, s); },
          OptionRole::Output},
         {"--ers", "FILE", {}, "ER Mapper header FILE (extension .ers) and raster beside it",
          +[](BatchOptions& o, std::string_view v, const OptionSpec& s) { return Output(o.ers, v, s, true); },
          OptionRole::Output},
         {"--svg", "FILE", {}, "the view as the window shows it, as an SVG picture",
          +[](BatchOptions& o, std::string_view v, const OptionSpec& s) { return Output(o.svg, v, s); },
          OptionRole::Output},
         {"--png", "FILE", {}, "the same picture as a PNG image",
          +[](BatchOptions& o, std::string_view v, const OptionSpec& s) { return Output(o.png, v, s); },
          OptionRole::Output},
         {"--pdf", "FILE", {}, "the view printed on one page of a PDF file",
          +[](BatchOptions& o, std::string_view v, const OptionSpec& s) { return Output(o.pdf, v, s); },
          OptionRole::Output},
     }},
    {"Pictures (each setting starts from the program's start-up value):",
     {
         {"--size", "W,H", WholeRange{1, 16384}, "the window's client area in pixels, {range} each\n"
          "(default 800,600)",
          +[](BatchOptions& o, int width, int height) {
              // Both numbers were checked against the one range of the row, so width and height
              // share their limits.
              o.width = width;
              o.height = height;
          }},
         {"--page-size", "PAGE", WholeRange{10, 2000},
          "PDF page: A3, A4, A5, Letter, Legal or W,H in mm, {range}\n"
          "(default A4)",
          +[](BatchOptions& o, std::string_view v, const OptionSpec& s) {
              // The range is read without testing that it is there, so this row must keep one. It
              // bounds typed sizes only: "a4" is taken by name as 210 by 297, while "5,100" is
              // refused because 5 is below 10.
              if (!ParsePage(v, *s.range, o.pageWidthMm, o.pageHeightMm)) {
                  // Spells out the range from the row, so that the message follows when the limits
                  // change.
                  const std::string what =
                      "A3, A4, A5, Letter, Legal or WIDTH,HEIGHT in millimetres (" + RangeText(*s.range) + ")";
                  return Needs(s, what.c_str(), v);
              }
              return std::string();
          }},
         {"--view", "2d|3d", {}, "\"2d Contours\" (default) or \"3d Surface\"",
          +[](BatchOptions& o, std::string_view v, const OptionSpec& s) {
              // Refusing other words first lets the next line treat whatever is not "3d" as "2d".
              if (v != "2d" && v != "3d") return Needs(s, "2d or 3d", v);
              o.drawing.view3d = v == "3d";
              return std::string();
          }},
         {"--title", "TEXT", {}, "the map's title, at most 254 characters",
          +[](BatchOptions& o, std::string_view v, const OptionSpec& s) {
              // 254 is still accepted and 255 is not; a longer title is refused, never cut. An
              // empty title is accepted.
              if (v.size() > 254) return std::string(s.name) + ": the title is longer than 254 characters";
              o.title = std::string(v);
              return std::string();
          }},
         {"--levels", "N", WholeRange{1, 100}, "number of contour lines, {range} (default 10)",
          +[](BatchOptions& o, int n) { o.contours.levels = n; }},
         {"--contour-step", "START,INC,END", {},
          "contour lines from START in steps of INC up to END\n"
          "(input z units; ignored with a new --levels)",
          +[](BatchOptions& o, std::string_view v, const OptionSpec& s) {
              // Only the form of the three numbers is checked. The sign of INC and the order of
              // START and END are stored as given, and a failed parse leaves any earlier step in
              // place.
              ContourStep step;
              if (!ParseStep(v, step)) return Needs(s, "START,INC,END (real numbers)", v);
              o.contours.step = step;
              return std::string();
          }},
         {"--highlight", "N", WholeRange{1, 100}, "highlight every N'th line, {range} (default 5)",
          +[](BatchOptions& o, int n) { o.contours.highlight = n; }},
         {"--grid", "STYLE", {}, "hidden (default), transparent or none", &GridStyleValue},
         {"--points", nullptr, {}, "\"... with data points\"", +[](BatchOptions& o) { o.drawing.points = true; }},
         {"--contours-3d", nullptr, {}, "\"... with contours\" (3d view)",
          +[](BatchOptions& o) { o.drawing.contours3d = true; }},
         {"--corner-coords", nullptr, {}, "\"... with corner coordinates\"",
          +[](BatchOptions& o) { o.drawing.cornerCoords = true; }},
         {"--black-white", nullptr, {}, "\"black and white display \"",
          +[](BatchOptions& o) { o.drawing.blackWhite = true; }},
         {"--contour-labels", nullptr, {},
          "\"... with contour labels\": the 2d map writes each\n"
          "highlighted line's level along it",
          +[](BatchOptions& o) { o.drawing.contourLabels = true; }},
         {"--no-marks", nullptr, {}, "data points without their cross",
          +[](BatchOptions& o) { o.drawing.noMarks = true; }},
         {"--label-xy", nullptr, {}, "label data points with x,y", +[](BatchOptions& o) { o.drawing.labelXY = true; }},
         {"--label-z", nullptr, {}, "label data points with z", +[](BatchOptions& o) { o.drawing.labelZ = true; }},
         {"--label-comments", nullptr, {}, "label data points with their comments",
          +[](BatchOptions& o) { o.drawing.labelComments = true; }},
         {"--connect", nullptr, {}, "connect the data points in input order",
          +[](BatchOptions& o) { o.drawing.connect = true; }},
         {"--dxf", "FILE", {},
          "DXF drawing of what the view shows: grid lines, the data\n"
          "points when shown, contour lines on one layer per level\n"
          "(in the 3d view only with --contours-3d)",
          +[](BatchOptions& o, std::string_view v, const OptionSpec& s) { return Output(o.dxf, v, s); },
          OptionRole::Output},
         {"--geotiff", "FILE", {},
          "single-band float GeoTIFF of the grid: one pixel per node,\n"
          "centred on it (pixel is point), z in input units,\n"
          "undefined nodes -99999 (the nodata value)",
          +[](BatchOptions& o, std::string_view v, const OptionSpec& s) { return Output(o.geotiff, v, s); },
          OptionRole::Output},
         {"--contours", "FILE", {},
          "the contour lines for GIS, one feature per line with the\n"
          "fields level (input z units) and highlight: a GeoPackage,\n"
          "or by the extension .shp, .geojson or .fgb a Shapefile,\n"
          "GeoJSON or FlatGeobuf",
          +[](BatchOptions& o, std::string_view v, const OptionSpec& s) { return Output(o.gisContours, v, s); },
          OptionRole::Output},
         {"--crs", "CODE", {}, "coordinate system of --geotiff and --contours, e.g. EPSG:32610",
          +[](BatchOptions& o, std::string_view v, const OptionSpec& s) {
              // Only an empty code is refused at this point; whether the text names a known
              // coordinate system is not decided here.
              if (v.empty()) return std::string(s.name) + " needs a coordinate system, for example EPSG:32610";
              o.crs = std::string(v);
              return std::string();
          }},
     }},
    {"How good the grid is (outputs as well):",
     {
         {"--residuals", "FILE", {},
          "CSV file id,x,y,z,grid_z,residual: every point that took\n"
          "part, the grid's height at it (bilinear) and z minus that;\n"
          "the summary on stderr",
          +[](BatchOptions& o, std::string_view v, const OptionSpec& s) { return Output(o.residuals, v, s); },
          OptionRole::Output},
         {"--cross-validate", "FILE", {},
          "CSV file id,x,y,z,estimate,residual: every point that took\n"
          "part estimated with itself left out, and z minus that;\n"
          "the summary on stderr",
          +[](BatchOptions& o, std::string_view v, const OptionSpec& s) { return Output(o.crossValidate, v, s); },
          OptionRole::Output},
         // Up to the large surveys' limit: the grid's own size is checked
         // once it is made, with its message.
         {"--explain-node", "I,J", WholeRange{1, SurveyMode{true}.MaxGridLines()},
          "print how node I,J (from 1, as the dialogs count) got its\n"
          "height, or why it has none",
          +[](BatchOptions& o, int i, int j) { o.explainNode = std::make_pair(i, j); }, OptionRole::Output},
     }},
    {"Tiles of a large survey's grid (with --large):",
     {
         {"--tiles", "NX,NY", WholeRange{1, 1000}, "cut the grid into NX by NY tiles, {range} each",
          +[](BatchOptions& o, int nx, int ny) { o.tiles = std::make_pair(nx, ny); }},
         {"--tile", "I,J", WholeRange{0, 999},
          "compute tile I,J only (column and row from 0), from the\n"
          "points that can reach it (without an input: from the points\n"
          "file of the plan); with --tile-plan and --tiles",
          +[](BatchOptions& o, int i, int j) { o.tile = std::make_pair(i, j); }},
         {"--tile-plan", "FILE", {},
          "without --tile: write the plan of the tiles (the point count,\n"
          "offsets, cutoffs and grid lines they share) as JSON, with\n"
          "--tiles also each tile's points beside it; with --tile: read it",
          +[](BatchOptions& o, std::string_view v, const OptionSpec& s) { return Output(o.tilePlan, v, s); }},
     }},
    {nullptr,
     {
         {"--threads", "N", WholeRange{1, 256},
          "threads to read, presort and generate on, {range} (default:\n"
          "one per processor; 1 works on one thread; every N gives the\n"
          "same files)",
          +[](BatchOptions& o, int n) { o.threads = n; }},
         {"--quiet", nullptr, {}, "no progress bar (shown only when stderr is a terminal)",
          +[](BatchOptions& o) { o.quiet = true; }, OptionRole::Setting, "-q"},
         {"--help", nullptr, {}, "this text", OptionHandler{}, OptionRole::Help, "-h"},
         {"--version", nullptr, {}, "the version", OptionHandler{}, OptionRole::Version},
     }},
};

}  // namespace

// The reference, and the pointers FindOption returns, hold for the whole run, since the table is
// constant and never grows. It is built during static initialization, so initializers of statics
// in other source files must not rely on it.
const std::vector<OptionSection>& OptionTable() { return table; }

// Takes the bare name with its dashes and compares it exactly: "-q" finds --quiet, but "--level"
// does not find --levels, and "--levels=5" finds nothing.
const OptionSpec* FindOption(std::string_view name) {
    // The first match in table order wins, so a name used twice would hide the later row. The test
    // for a null short name must come before the comparison, because a string_view cannot be
    // compared with a null pointer.
    for (const OptionSection& section : table)
        for (const OptionSpec& option : section.options)
            if (name == option.name || (option.shortName != nullptr && name == option.shortName)) return &option;
    return nullptr;
}

}  // namespace batch
