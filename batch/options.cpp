// Command-line parsing of tessoral-batch.  Every value is checked strictly
// here, so that the run itself sees only well-formed numbers and names; what
// the dialogs would refuse (a ratio of 25, two grid lines) is left to the run,
// which reports it with the program's own message.
#include "batch/options.h"

#include <sys/stat.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include "files/ERWRITE.h"

namespace batch {

namespace {

// Longest names the program's buffers take: the input file name (255
// characters) and a save prompt's answer (254 characters and the NUL).
constexpr std::size_t MaxInputPath = 255;
constexpr std::size_t MaxOutputPath = 254;
constexpr std::size_t MaxTitle = 254;  // what the title dialog keeps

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

bool ParseContourStep(std::string_view text, ContourLevelRequest& step) {
    const std::vector<std::string_view> parts = SplitCommas(text);
    return parts.size() == 3 && ParseReal(parts[0], step.start) && ParseReal(parts[1], step.increment) &&
           ParseReal(parts[2], step.end);
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Whether two output names end up in one file: the same existing file (links
// included), or the same path once made absolute and normalised, with the
// links of its existing part followed.
bool SameFile(const std::string& a, const std::string& b) {
    if (a == b) return true;
    struct stat first, second;
    if (::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    std::error_code failed;
    const auto normal = [&failed](const std::string& path) {
        return std::filesystem::weakly_canonical(std::filesystem::absolute(path, failed), failed);
    };
    const std::filesystem::path x = normal(a), y = normal(b);
    return !failed && x == y;
}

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

    bool Output(std::string_view name, std::optional<std::string_view> inlineValue,
                std::optional<std::string>& target, bool erMapper) {
        std::string_view file;
        if (!Once(target.has_value(), name) || !Value(name, inlineValue, file)) return false;
        if (file.empty()) return Fail(std::string(name) + " needs a file name");
        const std::string_view base = file.substr(file.rfind('/') == std::string_view::npos ? 0 : file.rfind('/') + 1);
        if (base.empty() || base == "." || base == "..") return Fail(std::string(name) + " needs a file name, not a folder");
        // The ER Mapper prompt adds ".ers" to a name without an extension.
        const std::size_t room = (erMapper && base.find('.') == std::string_view::npos) ? MaxOutputPath - 4
                                                                                        : MaxOutputPath;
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
                return Fail("--grid-lines needs NX,XSTART,XINC,NY,YSTART,YINC (whole line counts up to 32767, "
                            "real coordinates), not " + Quoted(text));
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
        if (arg == "--levels") return Whole(arg, inlineValue, 0, 65535, o.levels);
        if (arg == "--contour-step") {
            std::string_view text;
            if (!Once(o.contourStep.has_value(), arg) || !Value(arg, inlineValue, text)) return false;
            ContourLevelRequest step;
            if (!ParseContourStep(text, step))
                return Fail("--contour-step needs START,INC,END (real numbers), not " + Quoted(text));
            o.contourStep = step;
            return true;
        }
        if (arg == "--highlight") return Whole(arg, inlineValue, 0, 65535, o.highlight);
        if (arg == "--title") {
            std::string_view text;
            if (!Once(o.title.has_value(), arg) || !Value(arg, inlineValue, text)) return false;
            if (text.size() > MaxTitle)
                return Fail("--title: the title is longer than " + std::to_string(MaxTitle) + " characters");
            o.title = std::string(text);
            return true;
        }
        if (arg == "--points") return Flag(inlineValue, arg, o.points);
        if (arg == "--no-marks") return Flag(inlineValue, arg, o.dataPoints.noMarks);
        if (arg == "--label-xy") return Flag(inlineValue, arg, o.dataPoints.labelXY);
        if (arg == "--label-z") return Flag(inlineValue, arg, o.dataPoints.labelZ);
        if (arg == "--label-comments") return Flag(inlineValue, arg, o.dataPoints.labelComments);
        if (arg == "--connect") return Flag(inlineValue, arg, o.dataPoints.connect);
        if (arg == "--save-grid") return Output(arg, inlineValue, o.saveGrid, false);
        if (arg == "--xyz") return Output(arg, inlineValue, o.xyz, false);
        if (arg == "--ers") return Output(arg, inlineValue, o.ers, true);
        if (arg == "-q" || arg == "--quiet") return Flag(inlineValue, "--quiet", o.quiet);
        if (arg.size() > 1 && arg[0] == '-') return Fail("unknown option " + Quoted(arg));
        return Fail("unexpected argument " + Quoted(arg) + " (input files follow --metric, --nos, --dca or --load-grid)");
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
        std::vector<std::pair<std::string, std::string>> written;  // file, option
        if (o.saveGrid) written.emplace_back(*o.saveGrid, "--save-grid");
        if (o.xyz) written.emplace_back(*o.xyz, "--xyz");
        if (o.ers)
            for (const std::string& name : ErMapperNames(*o.ers)) written.emplace_back(name, "--ers");
        for (std::size_t a = 0; a < written.size(); ++a)
            for (std::size_t b = a + 1; b < written.size(); ++b)
                if (SameFile(written[a].first, written[b].first)) {
                    Fail(written[a].second + " and " + written[b].second + " would both write " +
                         Quoted(written[a].first));
                    return;
                }
    }

    int argc;
    const char* const* argv;
    int index = 1;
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
           "Once the grid is there, as the Edit menu's dialogs would apply them:\n"
           "  --levels N           N contour levels spread over the grid's range (1 to 100)\n"
           "  --contour-step START,INC,END\n"
           "                       levels from START in steps of INC up to END (input z units;\n"
           "                       used when --levels is not given or keeps the count)\n"
           "  --highlight N        highlight every N'th level (1 to 100, default 5)\n"
           "  --title TEXT         the map title\n"
           "  --points             draw the data points\n"
           "  --no-marks           no mark at each drawn point\n"
           "  --label-xy           label drawn points with x, y\n"
           "  --label-z            label drawn points with z\n"
           "  --label-comments     label drawn points with their comments\n"
           "  --connect            join the drawn points in input order\n"
           "\n"
           "Outputs, any of:\n"
           "  --save-grid FILE     Tessoral grid file\n"
           "  --xyz FILE           x y z triplets of the defined nodes\n"
           "  --ers FILE           ER Mapper header FILE (extension .ers) and raster beside it\n"
           "\n"
           "  -q, --quiet          no progress bar (shown only when stderr is a terminal)\n"
           "  -h, --help           this text\n"
           "      --version        the version\n"
           "\n"
           "Exit status: 0 when nothing went wrong, 1 when a failure was reported (the\n"
           "outputs that could be written still are), 2 for a usage error.\n";
}

}  // namespace batch
