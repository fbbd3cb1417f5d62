// Command-line parsing of tessoral-batch, and its --help, both from the
// option table.  Every value is checked strictly here, against the range the
// help states, so that the run itself sees only well-formed numbers and
// names; what the dialogs would refuse for the data at hand (two grid lines,
// a sample that leaves fewer than 3 points) is left to the run, which reports
// it with the program's own message.
#include "batch/options.h"

#include <set>
#include <string_view>
#include <vector>

#include "batch/option_table.h"
#include "batch/option_values.h"
#include "files/ERWRITE.h"
#include "files/output_target.h"

namespace batch {

namespace {

// "--save-grid, --xyz, ... or --geotiff": the outputs of the table.
std::string OutputNames() {
    // The names are gathered first because the separator before each one depends on whether it is
    // the last: three names give "A, B or C", a single name stands alone.
    std::vector<std::string> names;
    for (const OptionSection& section : OptionTable())
        for (const OptionSpec& option : section.options)
            if (option.role == OptionRole::Output) names.emplace_back(option.name);
    std::string text;
    for (std::size_t k = 0; k < names.size(); ++k)
        text += (k == 0 ? "" : k + 1 == names.size() ? " or " : ", ") + names[k];
    return text;
}

// One parse of one argument list. Run walks the arguments, Option applies each through its table
// entry, and CheckWhole then judges the combination. A non-empty result.error is the failure flag
// that stops the walk, so no message may be empty. Neither `given` nor `result` is reset, so an
// object serves for one Run.
class Parser {
public:
    Parser(int argc, const char* const* argv) : argc(argc), argv(argv) {}

    ParseResult Run() {
        // argv[0], the program's name, is skipped. The index is a member because Value moves it on
        // when it takes the next argument.
        for (index = 1; index < argc && result.error.empty(); ++index) {
            std::string_view arg = argv[index];
            std::optional<std::string_view> inlineValue;
            // Long options are split at the first "=": "--levels=5" gives the name "--levels" and
            // the value "5", "--columns=a=b" the value "a=b". "--crs=" gives an empty value, which
            // still counts as given. A short option is looked up whole, "=" included.
            if (arg.size() > 2 && arg.substr(0, 2) == "--") {
                const std::size_t equals = arg.find('=');
                if (equals != std::string_view::npos) {
                    inlineValue = arg.substr(equals + 1);
                    arg = arg.substr(0, equals);
                }
            }
            if (!Option(arg, inlineValue)) break;
            // Help and version end the parse at once: later arguments are not read and CheckWhole
            // is skipped, so they need no input or output. An error in an earlier argument wins,
            // since the loop has stopped by then.
            if (result.outcome == ParseOutcome::Help || result.outcome == ParseOutcome::Version) return result;
        }
        if (result.error.empty()) CheckWhole();
        // The outcome is set in this one place, so Fail has only the message to record.
        if (!result.error.empty()) result.outcome = ParseOutcome::UsageError;
        return result;
    }

private:
    // The constant false lets a bool method record the error and leave in one statement, "return
    // Fail(...)".
    bool Fail(const std::string& message) {
        result.error = message;
        return false;
    }

    // The value of `option`: after "=" or the next argument.
    bool Value(const OptionSpec& option, std::optional<std::string_view> inlineValue, std::string_view& value) {
        if (inlineValue) {
            value = *inlineValue;
            return true;
        }
        // The next argument is taken whatever it looks like, so "-" (standard output) and "-5" are
        // values and not options. Moving the index keeps Run from reading it again as an option.
        if (index + 1 >= argc) return Fail(std::string(option.name) + " needs a value");
        value = argv[++index];
        return true;
    }

    // Applies one argument, and its value if it takes one, to result.options; false once an error
    // is recorded. The checks run from the name to the value, so a repeated option is refused
    // before its second value is read.
    bool Option(std::string_view arg, std::optional<std::string_view> inlineValue) {
        const OptionSpec* found = FindOption(arg);
        if (found == nullptr) {
            // A lone "-" is not taken for an option here; it gets the message about an unexpected
            // argument.
            if (arg.size() > 1 && arg[0] == '-') return Fail("unknown option " + Quoted(arg));
            return Fail("unexpected argument " + Quoted(arg) +
                        " (input files follow --metric, --nos, --dca, --csv or --load-grid)");
        }
        const OptionSpec& option = *found;
        const std::string name = option.name;
        // A null syntax marks an option without a value. The test comes before the help and
        // version branch so that it covers those two as well.
        if (option.syntax == nullptr && inlineValue) return Fail(name + " takes no value");
        if (option.role == OptionRole::Help || option.role == OptionRole::Version) {
            result.outcome = option.role == OptionRole::Help ? ParseOutcome::Help : ParseOutcome::Version;
            return true;
        }
        // Tested before the check for repeats, so that a second input gets this message even when
        // it is the same option again.
        if (option.role == OptionRole::Input && result.options.input != InputKind::None)
            return Fail("give exactly one input (--metric, --nos, --dca, --csv, --load-grid or --test-data)");
        // Options are told apart by the address of their table entry, so FindOption must return
        // the same entry for the same option each time. insert reports false when the entry is
        // already there.
        if (!given.insert(&option).second) return Fail(name + " is given twice");
        if (option.role == OptionRole::Output) outputGiven = true;

        BatchOptions& o = result.options;
        // The kind of handler in the entry decides how the value is read: a switch reads none and
        // is done before Value could take the next argument.
        if (const auto* handler = std::get_if<SwitchHandler>(&option.handler)) {
            (*handler)(o);
            return true;
        }
        std::string_view text;
        if (!Value(option, inlineValue, text)) return false;
        // An entry with a whole-number handler must have a range, which is dereferenced here
        // unchecked; the same holds for pairs.
        if (const auto* handler = std::get_if<WholeHandler>(&option.handler)) {
            int value = 0;
            if (!ParseWhole(text, *option.range, value))
                return Fail(name + " needs a whole number from " + RangeText(*option.range) + ", not " + Quoted(text));
            (*handler)(o, value);
            return true;
        }
        if (const auto* handler = std::get_if<WholePairHandler>(&option.handler)) {
            // Exactly two parts are needed: "3,4" gives 3 and 4, while "3" and "3,4,5" are
            // refused. The size is tested first, so parts[1] is read only when it exists. One
            // range holds for both numbers.
            const std::vector<std::string_view> parts = SplitCommas(text);
            int first = 0, second = 0;
            if (parts.size() != 2 || !ParseWhole(parts[0], *option.range, first) ||
                !ParseWhole(parts[1], *option.range, second))
                return Fail(name + " needs " + option.syntax + ", whole numbers from " + RangeText(*option.range) +
                            ", not " + Quoted(text));
            (*handler)(o, first, second);
            return true;
        }
        // The remaining kind checks its own text and returns the error, empty when it accepts.
        // std::get throws for another kind, so a new kind of handler needs its own branch above.
        const std::string error = std::get<TextHandler>(option.handler)(o, text, option);
        return error.empty() || Fail(error);
    }

    // Names an ER Mapper output writes: the header, and the raster beside it
    // without the extension.
    static std::vector<std::string> ErMapperNames(const std::string& path) {
        // The raster's name is derived from the header's, not from the path. SaveGridOutput calls
        // the same ERMapperHeaderName, so the check for clashes sees the header name that is
        // written.
        const std::string header = ERMapperHeaderName(path);
        return {header, ERMapperRasterName(header)};
    }

    // Rules between options, which can be judged only after the last argument. Each failure
    // returns at once because a second Fail would replace the message; the order of the tests thus
    // decides which error the user sees.
    void CheckWhole() {
        const BatchOptions& o = result.options;
        // A tile may go without an input: the run then reads the points file of its plan.
        if (o.input == InputKind::None && !o.tile) {
            Fail(
                "no input: give one of --metric FILE, --nos FILE, --dca FILE, --csv FILE, --load-grid FILE or "
                "--test-data");
            return;
        }
        if (o.csvColumns && o.input != InputKind::Csv) {
            Fail("--columns chooses the columns of --csv: give --csv FILE too");
            return;
        }
        if (!outputGiven && !o.tilePlan) {  // the plan is the output of a large survey's first step
            Fail("no output: give at least one of " + OutputNames());
            return;
        }
        if ((o.tile || o.tiles || o.tilePlan) && !o.large) {
            Fail("--tile, --tiles and --tile-plan need --large");
            return;
        }
        // Must stay ahead of the next test, which dereferences o.tiles.
        if (o.tile && (!o.tiles || !o.tilePlan)) {
            Fail("--tile needs --tiles NX,NY and --tile-plan FILE");
            return;
        }
        // Tiles count from 0: with --tiles 4,3 the highest tile is 3,2, and 4,0 is refused.
        if (o.tile && (o.tile->first >= o.tiles->first || o.tile->second >= o.tiles->second)) {
            Fail("--tile I,J needs I below NX and J below NY of --tiles");
            return;
        }
        // outputGiven says only that some output was given, so a tile needs this test of which one
        // it is.
        if (o.tile && !o.geotiff && !o.saveGrid && !o.xyz && !o.ers) {
            Fail("--tile writes its part of the grid: give --geotiff, --save-grid, --xyz or --ers");
            return;
        }
        if (o.crs && !o.geotiff && !o.gisContours) {
            Fail("--crs records the coordinate system of --geotiff and --contours: give one of them too");
            return;
        }
        // Each file name is kept with its option so that a clash can name both options. An ER
        // Mapper output enters two names, and so is compared under both.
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
        if (o.gisContours) written.emplace_back(*o.gisContours, "--contours");
        if (o.residuals) written.emplace_back(*o.residuals, "--residuals");
        if (o.crossValidate) written.emplace_back(*o.crossValidate, "--cross-validate");
        if (o.explainNode) written.emplace_back("-", "--explain-node");  // printed on standard output
        // "-" is standard output: one output at most, and never a pair of files.
        if (o.ers && *o.ers == "-") {
            Fail("--ers writes a header and a raster beside it, two files, not standard output (\"-\")");
            return;
        }
        // Gives "-" the name of the device, so that SameOutputTarget does not take it for a file
        // called "-" and can compare it with an output named /dev/stdout.
        const auto standardOutput = [](const std::string& name) { return name == "-" ? "/dev/stdout" : name; };
        // Compares each pair once and reports the first clash. Two "-" are tested first because
        // they get a message of their own; "--xyz -" with --explain-node ends there.
        for (std::size_t a = 0; a < written.size(); ++a)
            for (std::size_t b = a + 1; b < written.size(); ++b)
                if (written[a].first == "-" && written[b].first == "-") {
                    Fail(written[a].second + " and " + written[b].second +
                         " would both write standard output (\"-\"): only one output may");
                    return;
                } else if (SameOutputTarget(standardOutput(written[a].first), standardOutput(written[b].first))) {
                    Fail(written[a].second + " and " + written[b].second + " would both write " +
                         Quoted(written[a].first));
                    return;
                }
    }

    int argc;
    // Borrowed from the caller, and must stay valid during Run: the names and values are views
    // into it until a handler takes them.
    const char* const* argv;
    int index = 1;
    std::set<const OptionSpec*> given;
    bool outputGiven = false;
    ParseResult result;
};

}  // namespace

ParseResult ParseArguments(int argc, const char* const* argv) { return Parser(argc, argv).Run(); }

const char* VersionText() { return "tessoral-batch 3.1\n"; }

namespace {

constexpr std::size_t HelpColumn = 23;  // where the help of every option starts

// "  --levels N", "  -q, --quiet", or "      --version" beside short names.
std::string OptionLabel(const OptionSpec& option, bool shortNames) {
    std::string label = "  ";
    if (option.shortName != nullptr)
        label += std::string(option.shortName) + ", ";
    else if (shortNames)
        label += "    ";
    // The four blanks above are as wide as "-q, ", which lines up the long names of a section.
    label += option.name;
    if (option.syntax != nullptr) label += std::string(" ") + option.syntax;
    return label;
}

// The option's help lines beside its label (under it when the label is
// too long), the range written where the help states it.
void AppendOptionHelp(std::string& text, const OptionSpec& option, bool shortNames) {
    std::string help = option.help;
    // Only the first mark is replaced, and its 7 characters are the length of "{range}". An entry
    // whose help has the mark must have a range.
    const std::size_t mark = help.find("{range}");
    if (mark != std::string::npos) help.replace(mark, 7, RangeText(*option.range));
    std::string line = OptionLabel(option, shortNames);
    // At least two blanks part label and help. "  --levels N" has 12 characters and gets 11
    // blanks; a label of 22 or more stands on a line of its own.
    line += line.size() + 2 <= HelpColumn ? std::string(HelpColumn - line.size(), ' ')
                                          : "\n" + std::string(HelpColumn, ' ');
    // `line` holds the label for the first help line and blanks for those after it. The last
    // piece, or a help without a line break, is added after the loop.
    std::size_t start = 0;
    for (std::size_t end = help.find('\n'); end != std::string::npos; end = help.find('\n', start)) {
        text += line + help.substr(start, end - start) + "\n";
        line = std::string(HelpColumn, ' ');
        start = end + 1;
    }
    text += line + help.substr(start) + "\n";
}

std::string BuildUsage() {
    std::string text =
        "Usage: tessoral-batch INPUT [OPTIONS]\n"
        "Reads survey points or a grid file, grids the points as the Tessoral program does\n"
        "and writes the grid.  Every message the program would show is written to stderr\n"
        "as one line \"CAPTION: TEXT\".\n";
    for (const OptionSection& section : OptionTable()) {
        text += "\n";
        if (section.heading != nullptr) text += std::string(section.heading) + "\n";
        bool shortNames = false;
        // The whole section is looked through first, since one short name indents the labels of
        // all its options.
        for (const OptionSpec& option : section.options) shortNames = shortNames || option.shortName != nullptr;
        for (const OptionSpec& option : section.options) AppendOptionHelp(text, option, shortNames);
    }
    text +=
        "\n"
        "Exit status: 0 when nothing went wrong, 1 when a failure was reported (after a\n"
        "refused setting nothing is written; after a failed read or write the outputs\n"
        "that could be written still are), 2 for a usage error (among them a value out\n"
        "of its range and a run without any output).\n";
    return text;
}

}  // namespace

const std::string& UsageText() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::string text = BuildUsage();
    return text;
}

}  // namespace batch
