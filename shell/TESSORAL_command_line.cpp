// The program's command line: the files to open and how to read them.
#include <string_view>

#include "shell/TESSORAL_desktop.h"

namespace {

// Turns the argument list into a ProgramCommandLine in one pass from left to right. Options change
// the state that later arguments are read under, and each file is stored with the kind in force
// when it is met. Help, version and the first error end the pass at once, so what comes after them
// is not looked at. No file is opened here.
struct ReaderOption {
    const char* name;
    FileKind kind;
};
constexpr ReaderOption ReaderOptions[] = {
    {"--metric", FileKind::Metric}, {"--nos", FileKind::Nos}, {"--dca", FileKind::Dca}, {"--csv", FileKind::Csv}};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Three parts between commas, none empty.
bool ThreeColumns(std::string_view text) {
    // Counts the commas passed, so the last part is number parts + 1. For "x,y,z" parts is 2 at
    // the last one and the result is true; "x,y" gives 2 parts and false.
    int parts = 0;
    for (std::size_t start = 0;; ++parts) {
        const std::size_t comma = text.find(',', start);
        // The part ends at the comma or at the end of the text; ending where it starts means it is
        // empty. This refuses "", "x,,z" and "x,y,".
        if ((comma == std::string_view::npos ? text.size() : comma) == start) return false;
        if (comma == std::string_view::npos) return parts + 1 == 3;
        start = comma + 1;
    }
}

}  // namespace

ProgramCommandLine ParseProgramArguments(int argc, const char* const* argv) {
    ProgramCommandLine line;
    // Points into ReaderOptions, which outlives the call. It holds until another reader option
    // replaces it: in "a.grd --nos b.txt c.csv" the first file goes by its extension and both
    // others are read as NOS.
    const FileKind* reader = nullptr;  // the reader option in force, if any
    bool options = true;
    // Returns a copy of the line, which still holds the files and settings gathered before the
    // error.
    const auto fail = [&line](const std::string& error) {
        line.outcome = ProgramCommandLine::Outcome::UsageError;
        line.error = error;
        return line;
    };
    for (int k = 1; k < argc; ++k) {
        const std::string_view arg = argv[k];
        // Only the first "--" is dropped; a second one is taken as a file name. The reader in
        // force stays in force.
        if (options && arg == "--") {
            options = false;
            continue;
        }
        // A single "-" is too short to be an option and counts as a file name.
        if (options && arg.size() > 1 && arg[0] == '-') {
            if (arg == "--help" || arg == "-h") return line.outcome = ProgramCommandLine::Outcome::Help, line;
            if (arg == "--version") return line.outcome = ProgramCommandLine::Outcome::Version, line;
            if (arg == "--no-settings") {
                line.noSettings = true;
                continue;
            }
            if (arg == "--columns") {
                // With no argument left, columns is empty and ThreeColumns refuses it, so
                // argv[++k] below is reached only when that argument exists.
                const std::string_view columns = k + 1 < argc ? std::string_view(argv[k + 1]) : std::string_view();
                if (!ThreeColumns(columns)) return fail("--columns needs X,Y,Z: three column names or numbers");
                line.columns = argv[++k];
                continue;
            }
            bool known = false;
            for (const ReaderOption& option : ReaderOptions)
                if (arg == option.name) {
                    reader = &option.kind;
                    known = true;
                }
            if (!known) return fail("unknown option " + Quoted(arg));
            continue;
        }
        // KindOfFile is asked only when no reader option came before.
        line.files.push_back(FileToOpen{reader ? *reader : KindOfFile(argv[k]), std::string(arg)});
    }
    return line;
}

// The options are spelled out here separately from the parser, so a change to one needs the same
// change in the other.
const char* ProgramUsageText() {
    return "Usage: tessoral [OPTIONS] [FILE...]\n"
           "Shows survey points gridded as a contour map or a 3d surface.  Each FILE is\n"
           "read in turn (the last one stays shown): .grd a grid file, .nos NOS points,\n"
           ".dca DCA points, .csv CSV points, anything else metric x y z points.\n"
           "\n"
           "  --metric, --nos, --dca, --csv\n"
           "                       read the files that follow with that reader\n"
           "  --columns X,Y,Z      CSV: the header's names of the x, y and z columns, or\n"
           "                       their numbers from 1 (default x,y,z)\n"
           "  --no-settings        start clean: read no remembered settings, keep none\n"
           "  -h, --help           this text\n"
           "      --version        the version\n";
}

const char* ProgramVersionText() { return "tessoral 3.1\n"; }
