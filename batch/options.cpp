// Command-line parsing of tessoral-batch.  Every value is checked strictly
// here, so that the run itself sees only well-formed numbers and names; what
// the dialogs would refuse (a ratio of 25, two grid lines) is left to the run,
// which reports it with the program's own message.
#include "batch/options.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "files/ERWRITE.h"
#include "files/output_target.h"

namespace batch {

namespace {

// Longest names the program's buffers take: the input file name (255
// characters) and a save prompt's answer (254 characters and the NUL).
constexpr std::size_t MaxInputPath = 255;
constexpr std::size_t MaxOutputPath = 254;

bool ParseWhole(std::string_view text, long low, long high, int& value) {
    if (text.empty() || text.size() > 20) return false;
    std::size_t k = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (k == text.size()) return false;
    for (std::size_t i = k; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    const std::string copy(text);
    errno = 0;
    const long parsed = std::strtol(copy.c_str(), nullptr, 10);
    if (errno != 0 || parsed < low || parsed > high) return false;
    value = int(parsed);
    return true;
}

// A decimal real (C notation) that fits a single-precision float.
bool ParseReal(std::string_view text, double& value) {
    if (text.empty() || text.size() > 49) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return false;
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE || !std::isfinite(parsed) ||
        std::fabs(parsed) > double(FLT_MAX))
        return false;
    value = parsed;
    return true;
}

std::vector<std::string_view> SplitCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

bool ParseGridLines(std::string_view text, GridLineRequest& lines) {
    const std::vector<std::string_view> parts = SplitCommas(text);
    if (parts.size() != 6) return false;
    return ParseWhole(parts[0], 0, 32767, lines.nx) && ParseReal(parts[1], lines.xstart) &&
           ParseReal(parts[2], lines.xincrement) && ParseWhole(parts[3], 0, 32767, lines.ny) &&
           ParseReal(parts[4], lines.ystart) && ParseReal(parts[5], lines.yincrement);
}

bool ParseSize(std::string_view text, int& width, int& height) {
    const std::vector<std::string_view> parts = SplitCommas(text);
    return parts.size() == 2 && ParseWhole(parts[0], 1, 16384, width) && ParseWhole(parts[1], 1, 16384, height);
}

bool ParseStep(std::string_view text, ContourStep& step) {
    const std::vector<std::string_view> parts = SplitCommas(text);
    return parts.size() == 3 && ParseReal(parts[0], step.start) && ParseReal(parts[1], step.increment) &&
           ParseReal(parts[2], step.end);
}

// A named sheet or WIDTH,HEIGHT in millimetres.
bool ParsePage(std::string_view text, double& width, double& height) {
    struct Sheet {
        const char* name;
        double width, height;
    };
    static const Sheet sheets[] = {
        {"a3", 297, 420}, {"a4", 210, 297}, {"a5", 148, 210}, {"letter", 215.9, 279.4}, {"legal", 215.9, 355.6}};
    std::string lower(text);
    for (char& c : lower) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const Sheet& sheet : sheets)
        if (lower == sheet.name) {
            width = sheet.width;
            height = sheet.height;
            return true;
        }
    const std::vector<std::string_view> parts = SplitCommas(text);
    return parts.size() == 2 && ParseReal(parts[0], width) && ParseReal(parts[1], height) && width >= 10 &&
           height >= 10 && width <= 2000 && height <= 2000;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

class Parser {
public:
    Parser(int argc, const char* const* argv) : argc(argc), argv(argv) {}

    ParseResult Run() {
        for (index = 1; index < argc && result.error.empty(); ++index) {
            std::string_view arg = argv[index];
            std::optional<std::string_view> inlineValue;
            if (arg.size() > 2 && arg.substr(0, 2) == "--") {
                const std::size_t equals = arg.find('=');
                if (equals != std::string_view::npos) {
                    inlineValue = arg.substr(equals + 1);
                    arg = arg.substr(0, equals);
                }
            }
            if (!Option(arg, inlineValue)) break;
            if (result.outcome == ParseOutcome::Help || result.outcome == ParseOutcome::Version) return result;
        }
        if (result.error.empty()) CheckWhole();
        if (!result.error.empty()) result.outcome = ParseOutcome::UsageError;
        return result;
    }

private:
    bool Fail(const std::string& message) {
        result.error = message;
        return false;
    }

    // The value of the option `name`: after "=" or the next argument.
    bool Value(std::string_view name, std::optional<std::string_view> inlineValue, std::string_view& value) {
        if (inlineValue) {
            value = *inlineValue;
            return true;
        }
        if (index + 1 >= argc) return Fail(std::string(name) + " needs a value");
        value = argv[++index];
        return true;
    }

    bool Once(bool alreadySet, std::string_view name) {
        if (alreadySet) return Fail(std::string(name) + " is given twice");
        return true;
    }

    bool Whole(std::string_view name, std::optional<std::string_view> inlineValue, long low, long high,
               std::optional<int>& target) {
        std::string_view text;
        if (!Once(target.has_value(), name) || !Value(name, inlineValue, text)) return false;
        int value = 0;
        if (!ParseWhole(text, low, high, value))
            return Fail(std::string(name) + " needs a whole number from " + std::to_string(low) + " to " +
                        std::to_string(high) + ", not " + Quoted(text));
        target = value;
        return true;
    }

    bool Input(InputKind kind, std::string_view name, std::optional<std::string_view> inlineValue) {
        if (result.options.input != InputKind::None)
            return Fail("give exactly one input (--metric, --nos, --dca, --load-grid or --test-data)");
        result.options.input = kind;
        if (kind == InputKind::TestData) {
            if (inlineValue) return Fail("--test-data takes no value");
            return true;
        }
        std::string_view file;
        if (!Value(name, inlineValue, file)) return false;
        if (file.empty()) return Fail(std::string(name) + " needs a file name");
        if (file.size() > MaxInputPath)
            return Fail(std::string(name) + ": the file name is longer than " + std::to_string(MaxInputPath) +
                        " characters");
        result.options.inputFile = std::string(file);
        return true;
    }

    bool Output(std::string_view name, std::optional<std::string_view> inlineValue, std::optional<std::string>& target,
                bool erMapper) {
        std::string_view file;
        if (!Once(target.has_value(), name) || !Value(name, inlineValue, file)) return false;
        if (file.empty()) return Fail(std::string(name) + " needs a file name");
        const std::string_view base = file.substr(file.rfind('/') == std::string_view::npos ? 0 : file.rfind('/') + 1);
        if (base.empty() || base == "." || base == "..")
            return Fail(std::string(name) + " needs a file name, not a folder");
        // The ER Mapper prompt adds ".ers" to a name without an extension.
        const std::size_t room =
            (erMapper && base.find('.') == std::string_view::npos) ? MaxOutputPath - 4 : MaxOutputPath;
        if (file.size() > room)
            return Fail(std::string(name) + ": the file name is longer than " + std::to_string(room) + " characters");
        target = std::string(file);
        return true;
    }

    bool Flag(std::optional<std::string_view> inlineValue, std::string_view name, bool& target) {
        if (inlineValue) return Fail(std::string(name) + " takes no value");
        if (target) return Fail(std::string(name) + " is given twice");
        target = true;
        return true;
    }

    bool Option(std::string_view arg, std::optional<std::string_view> inlineValue) {
        BatchOptions& o = result.options;
        GenerationOptionsRequest& g = o.generation;
        if (arg == "-h" || arg == "--help") {
            if (inlineValue) return Fail("--help takes no value");
            result.outcome = ParseOutcome::Help;
            return true;
        }
        if (arg == "--version") {
            if (inlineValue) return Fail("--version takes no value");
            result.outcome = ParseOutcome::Version;
            return true;
        }
        if (arg == "--metric") return Input(InputKind::Metric, arg, inlineValue);
        if (arg == "--nos") return Input(InputKind::Nos, arg, inlineValue);
        if (arg == "--dca") return Input(InputKind::Dca, arg, inlineValue);
        if (arg == "--load-grid") return Input(InputKind::LoadGrid, arg, inlineValue);
        if (arg == "--test-data") return Input(InputKind::TestData, arg, inlineValue);
        if (arg == "--every") return Whole(arg, inlineValue, 1, 32767, o.keepEveryNth);
        if (arg == "--keep-zero-z") return Flag(inlineValue, arg, o.keepZeroZ);
        if (arg == "--grid-ratio") return Whole(arg, inlineValue, 0, 65535, o.gridSizeRatio);
        if (arg == "--grid-lines") {
            std::string_view text;
            if (!Once(o.gridLines.has_value(), arg) || !Value(arg, inlineValue, text)) return false;
            GridLineRequest lines;
            if (!ParseGridLines(text, lines))
                return Fail(
                    "--grid-lines needs NX,XSTART,XINC,NY,YSTART,YINC (whole line counts up to 32767, "
                    "real coordinates), not " +
                    Quoted(text));
            o.gridLines = lines;
            return true;
        }
        if (arg == "--sample") return Whole(arg, inlineValue, 0, 32767, g.sample);
        if (arg == "--scan") return Whole(arg, inlineValue, 0, 65535, g.scanRatio);
        if (arg == "--distance") return Whole(arg, inlineValue, 0, 65535, g.densityRatio);
        if (arg == "--edge") return Whole(arg, inlineValue, 0, 65535, g.edgeFactor);
        if (arg == "--undefined") {
            std::string_view text;
            if (!Once(g.undefinedZ.has_value(), arg) || !Value(arg, inlineValue, text)) return false;
            double z = 0;
            if (!ParseReal(text, z)) return Fail("--undefined needs a real number, not " + Quoted(text));
            g.undefinedZ = z;
            return true;
        }
        if (arg == "--turn") return Whole(arg, inlineValue, -32768, 32767, o.turn);
        if (arg == "--tilt") return Whole(arg, inlineValue, 0, 65535, o.tilt);
        if (arg == "--projection") return Whole(arg, inlineValue, 0, 65535, o.projection);
        if (arg == "--zratio") return Whole(arg, inlineValue, 0, 65535, o.zratio);
        if (arg == "--no-generate") return Flag(inlineValue, arg, o.noGenerate);
        if (arg == "--save-grid") return Output(arg, inlineValue, o.saveGrid, false);
        if (arg == "--xyz") return Output(arg, inlineValue, o.xyz, false);
        if (arg == "--ers") return Output(arg, inlineValue, o.ers, true);
        if (arg == "--svg") return Output(arg, inlineValue, o.svg, false);
        if (arg == "--png") return Output(arg, inlineValue, o.png, false);
        if (arg == "--pdf") return Output(arg, inlineValue, o.pdf, false);
        if (arg == "--size") {
            std::string_view text;
            if (!Once(o.sizeGiven, arg) || !Value(arg, inlineValue, text)) return false;
            if (!ParseSize(text, o.width, o.height))
                return Fail("--size needs WIDTH,HEIGHT in pixels (1 to 16384), not " + Quoted(text));
            o.sizeGiven = true;
            return true;
        }
        if (arg == "--page-size") {
            std::string_view text;
            if (!Once(o.pageGiven, arg) || !Value(arg, inlineValue, text)) return false;
            if (!ParsePage(text, o.pageWidthMm, o.pageHeightMm))
                return Fail(
                    "--page-size needs A3, A4, A5, Letter, Legal or WIDTH,HEIGHT in millimetres "
                    "(10 to 2000), not " +
                    Quoted(text));
            o.pageGiven = true;
            return true;
        }
        if (arg == "--view") {
            std::string_view text;
            if (!Once(viewGiven, arg) || !Value(arg, inlineValue, text)) return false;
            if (text != "2d" && text != "3d") return Fail("--view needs 2d or 3d, not " + Quoted(text));
            o.drawing.view3d = text == "3d";
            viewGiven = true;
            return true;
        }
        if (arg == "--title") {
            std::string_view text;
            if (!Once(o.title.has_value(), arg) || !Value(arg, inlineValue, text)) return false;
            if (text.size() > 254) return Fail("--title: the title is longer than 254 characters");
            o.title = std::string(text);
            return true;
        }
        if (arg == "--levels") return Whole(arg, inlineValue, -32768, 32767, o.contours.levels);
        if (arg == "--highlight") return Whole(arg, inlineValue, -32768, 32767, o.contours.highlight);
        if (arg == "--contour-step") {
            std::string_view text;
            if (!Once(o.contours.step.has_value(), arg) || !Value(arg, inlineValue, text)) return false;
            ContourStep step;
            if (!ParseStep(text, step))
                return Fail("--contour-step needs START,INC,END (real numbers), not " + Quoted(text));
            o.contours.step = step;
            return true;
        }
        if (arg == "--grid") {
            std::string_view text;
            if (!Once(o.drawing.grid != GridStyle::Unchanged, arg) || !Value(arg, inlineValue, text)) return false;
            if (text == "hidden")
                o.drawing.grid = GridStyle::Hidden;
            else if (text == "transparent")
                o.drawing.grid = GridStyle::Transparent;
            else if (text == "none")
                o.drawing.grid = GridStyle::None;
            else
                return Fail("--grid needs hidden, transparent or none, not " + Quoted(text));
            return true;
        }
        if (arg == "--points") return Flag(inlineValue, arg, o.drawing.points);
        if (arg == "--contours-3d") return Flag(inlineValue, arg, o.drawing.contours3d);
        if (arg == "--corner-coords") return Flag(inlineValue, arg, o.drawing.cornerCoords);
        if (arg == "--black-white") return Flag(inlineValue, arg, o.drawing.blackWhite);
        if (arg == "--no-marks") return Flag(inlineValue, arg, o.drawing.noMarks);
        if (arg == "--label-xy") return Flag(inlineValue, arg, o.drawing.labelXY);
        if (arg == "--label-z") return Flag(inlineValue, arg, o.drawing.labelZ);
        if (arg == "--label-comments") return Flag(inlineValue, arg, o.drawing.labelComments);
        if (arg == "--connect") return Flag(inlineValue, arg, o.drawing.connect);
        if (arg == "--dxf") return Output(arg, inlineValue, o.dxf, false);
        if (arg == "--geotiff") return Output(arg, inlineValue, o.geotiff, false);
        if (arg == "--crs") {
            std::string_view text;
            if (!Once(o.crs.has_value(), arg) || !Value(arg, inlineValue, text)) return false;
            if (text.empty()) return Fail("--crs needs a coordinate system, for example EPSG:32610");
            o.crs = std::string(text);
            return true;
        }
        if (arg == "-q" || arg == "--quiet") return Flag(inlineValue, "--quiet", o.quiet);
        if (arg.size() > 1 && arg[0] == '-') return Fail("unknown option " + Quoted(arg));
        return Fail("unexpected argument " + Quoted(arg) +
                    " (input files follow --metric, --nos, --dca or --load-grid)");
    }

    // Names an ER Mapper output writes: the header, and the raster beside it
    // without the extension.
    static std::vector<std::string> ErMapperNames(const std::string& path) {
        const std::string header = ERMapperHeaderName(path);
        return {header, ERMapperRasterName(header)};
    }

    void CheckWhole() {
        const BatchOptions& o = result.options;
        if (o.input == InputKind::None) {
            Fail("no input: give one of --metric FILE, --nos FILE, --dca FILE, --load-grid FILE or --test-data");
            return;
        }
        if (o.crs && !o.geotiff) {
            Fail("--crs records the coordinate system of --geotiff: give --geotiff FILE too");
            return;
        }
        std::vector<std::pair<std::string, std::string>> written;  // file, option
        if (o.saveGrid) written.emplace_back(*o.saveGrid, "--save-grid");
        if (o.xyz) written.emplace_back(*o.xyz, "--xyz");
        if (o.ers)
            for (const std::string& name : ErMapperNames(*o.ers)) written.emplace_back(name, "--ers");
        if (o.svg) written.emplace_back(*o.svg, "--svg");
        if (o.png) written.emplace_back(*o.png, "--png");
        if (o.pdf) written.emplace_back(*o.pdf, "--pdf");
        if (o.dxf) written.emplace_back(*o.dxf, "--dxf");
        if (o.geotiff) written.emplace_back(*o.geotiff, "--geotiff");
        for (std::size_t a = 0; a < written.size(); ++a)
            for (std::size_t b = a + 1; b < written.size(); ++b)
                if (SameOutputTarget(written[a].first, written[b].first)) {
                    Fail(written[a].second + " and " + written[b].second + " would both write " +
                         Quoted(written[a].first));
                    return;
                }
    }

    int argc;
    const char* const* argv;
    int index = 1;
    bool viewGiven = false;
    ParseResult result;
};

}  // namespace

ParseResult ParseArguments(int argc, const char* const* argv) { return Parser(argc, argv).Run(); }

const char* VersionText() { return "tessoral-batch 3.1\n"; }

const char* UsageText() {
    return "Usage: tessoral-batch INPUT [OPTIONS]\n"
           "Reads survey points or a grid file, grids the points as the Tessoral program does\n"
           "and writes the grid.  Every message the program would show is written to stderr\n"
           "as one line \"CAPTION: TEXT\".\n"
           "\n"
           "Input, exactly one:\n"
           "  --metric FILE        x y z records separated by white space\n"
           "  --nos FILE           packed latitude/longitude (DDDMMSSss) and z records\n"
           "  --dca FILE           id,x,y,z,remarks lines\n"
           "  --load-grid FILE     a grid file saved by Tessoral (it holds no data points:\n"
           "                       add --no-generate to keep the grid as loaded)\n"
           "  --test-data          the built-in ten-point data set\n"
           "\n"
           "Data input options, applied before reading:\n"
           "  --every N            keep every N'th record (default 1)\n"
           "  --keep-zero-z        DCA: points whose z is 0 take part in generation\n"
           "                       (default: they are excluded)\n"
           "  --grid-ratio R       automatic grid size ratio, 1 to 20 (default 4)\n"
           "\n"
           "After reading, as the dialogs' OK would apply them:\n"
           "  --grid-lines NX,XSTART,XINC,NY,YSTART,YINC\n"
           "                       grid lines as \"Grid Line Coordinates\", in map units\n"
           "                       (decimal degrees for NOS input)\n"
           "  --sample N           use every N'th point for generation (default 1)\n"
           "  --scan R             scan bandwidth cutoff, 1 to 100 (default 16)\n"
           "  --distance PCT       distance cutoff in percent, 1 to 1000 (default 150)\n"
           "  --edge PCT           edge sensitivity in percent, 1 to 1000 (default 100)\n"
           "  --undefined Z        height for nodes without an estimate, in input units\n"
           "                       (default: such nodes stay undefined)\n"
           "  --no-generate        do not generate (with --load-grid the grid stays as loaded)\n"
           "  --turn DEG           3d view: angle about the grid, -32768 to 32767 (default 35)\n"
           "  --tilt DEG           3d view: angle above the grid, 0 to 65535 (default 35)\n"
           "  --projection P       3d view: perspective distance factor, 0 for a parallel\n"
           "                       view (default 5)\n"
           "  --zratio PCT         3d view: height of the surface in percent of the grid's\n"
           "                       x extent, 0 for true scale, at most 200 (default 60)\n"
           "\n"
           "Outputs, any of:\n"
           "  --save-grid FILE     Tessoral grid file\n"
           "  --xyz FILE           x y z triplets of the defined nodes\n"
           "  --ers FILE           ER Mapper header FILE (extension .ers) and raster beside it\n"
           "  --svg FILE           the view as the window shows it, as an SVG picture\n"
           "  --png FILE           the same picture as a PNG image\n"
           "  --pdf FILE           the view printed on one page of a PDF file\n"
           "\n"
           "Pictures (each setting starts from the program's start-up value):\n"
           "  --size W,H           the window's client area in pixels (default 800,600)\n"
           "  --page-size PAGE     PDF page: A3, A4, A5, Letter, Legal or W,H in mm (default A4)\n"
           "  --view 2d|3d         \"2d Contours\" (default) or \"3d Surface\"\n"
           "  --title TEXT         the map's title, at most 254 characters\n"
           "  --levels N           number of contour lines, 1 to 100 (default 10)\n"
           "  --contour-step START,INC,END\n"
           "                       contour lines from START in steps of INC up to END\n"
           "                       (input z units; ignored with a new --levels)\n"
           "  --highlight N        highlight every N'th line, 1 to 100 (default 5)\n"
           "  --grid STYLE         hidden (default), transparent or none\n"
           "  --points             \"... with data points\"\n"
           "  --contours-3d        \"... with contours\" (3d view)\n"
           "  --corner-coords      \"... with corner coordinates\"\n"
           "  --black-white        \"black and white display \"\n"
           "  --no-marks           data points without their cross\n"
           "  --label-xy           label data points with x,y\n"
           "  --label-z            label data points with z\n"
           "  --label-comments     label data points with their comments\n"
           "  --connect            connect the data points in input order\n"
           "  --dxf FILE           DXF drawing of what the view shows: grid lines, the data\n"
           "                       points when shown, contour lines on one layer per level\n"
           "                       (in the 3d view only with --contours-3d)\n"
           "  --geotiff FILE       single-band float GeoTIFF of the grid: one pixel per node,\n"
           "                       centred on it (pixel is point), z in input units,\n"
           "                       undefined nodes -99999 (the nodata value)\n"
           "  --crs CODE           coordinate system recorded in the GeoTIFF, e.g. EPSG:32610\n"
           "\n"
           "  -q, --quiet          no progress bar (shown only when stderr is a terminal)\n"
           "  -h, --help           this text\n"
           "      --version        the version\n"
           "\n"
           "Exit status: 0 when nothing went wrong, 1 when a failure was reported (the\n"
           "outputs that could be written still are), 2 for a usage error.\n";
}

}  // namespace batch
