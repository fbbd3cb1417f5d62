// Files opened by name and by what they hold: the command line's, the
// dropped ones, the recent files and those the File menu's prompts choose.
#include <cctype>
#include <cstring>
#include <deque>
#include <string>

#include "files/LOADDATA.h"
#include "platform/dropped_files.h"
#include "platform/window.h"
#include "shell/TESSORAL_actions.h"
#include "shell/TESSORAL_desktop.h"

namespace {

// Turns a path into a load by its kind: a table ties each kind to a name and an extension, and
// OpenFileOfKind sends grids to LoadGridFile and the rest to ReadPointFile with the matching
// format. Command-line and dropped files join one waiting queue, from which OpenNextWaitingFile
// takes the front file, one a call. A file that opens successfully also enters the recent list.
struct KindEntry {
    FileKind kind;
    const char* name;
    const char* extension;  // null: the kind no extension names
};
constexpr KindEntry Kinds[] = {
    {FileKind::Metric, "metric", nullptr}, {FileKind::Nos, "nos", ".nos"},   {FileKind::Dca, "dca", ".dca"},
    {FileKind::Csv, "csv", ".csv"},        {FileKind::Grid, "grid", ".grd"},
};

// Only the text is lowered, so the ending must be given in lower case: "A.GRD" matches ".grd".
bool EndsWithIgnoringCase(const std::string& text, const char* ending) {
    const std::size_t length = std::strlen(ending);
    if (text.size() < length) return false;
    for (std::size_t k = 0; k < length; ++k)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - length + k])) != ending[k]) return false;
    return true;
}

PointFormat FormatOf(FileKind kind) {
    switch (kind) {
    case FileKind::Nos: return PointFormat::Nos;
    case FileKind::Dca: return PointFormat::Dca;
    case FileKind::Csv: return PointFormat::Csv;
    default: return PointFormat::Metric;
    }
}

}  // namespace

FileKind KindOfFile(const char* path) {
    const std::string name = path ? path : "";
    for (const KindEntry& entry : Kinds)
        if (entry.extension && EndsWithIgnoringCase(name, entry.extension)) return entry.kind;
    return FileKind::Metric;
}

const char* KindName(FileKind kind) {
    for (const KindEntry& entry : Kinds)
        if (entry.kind == kind) return entry.name;
    return "metric";
}

// When no entry has the name, kind is left untouched.
bool KindNamed(const std::string& name, FileKind& kind) {
    for (const KindEntry& entry : Kinds)
        if (name == entry.name) {
            kind = entry.kind;
            return true;
        }
    return false;
}

int OpenFileOfKind(HWND& window, FileKind kind, const char* path) {
    const int opened =
        kind == FileKind::Grid ? LoadGridFile(window, path) : ReadPointFile(window, FormatOf(kind), path);
    if (opened) AddRecentFile(window, kind, path);
    return opened;
}

namespace {
std::deque<FileToOpen> waiting;  // files to open, in turn
}  // namespace

void UseCommandLine(const ProgramCommandLine& command) {
    waiting.insert(waiting.end(), command.files.begin(), command.files.end());
    if (!command.columns.empty()) CsvColumnNames(command.columns);
}

bool OpenNextWaitingFile(HWND window) {
    if (waiting.empty() || !IsWindow(window)) return false;
    // A copy, not a reference: pop_front destroys the queue's entry while its path is still
    // needed.
    const FileToOpen file = waiting.front();
    waiting.pop_front();
    OpenFileOfKind(window, file.kind, file.path.c_str());
    // True means that a file was taken from the queue, even if reading it failed.
    return true;
}

LRESULT OnDropFiles(HWND, WPARAM wParam) {
    const HDROP drop = reinterpret_cast<HDROP>(wParam);
    const UINT count = DragQueryFile(drop, 0xFFFFFFFFu, nullptr, 0);
    for (UINT k = 0; k < count; ++k) {
        // The length returned leaves out the terminating null, so the string gets one character
        // more for the copy and drops it afterwards.
        std::string path(DragQueryFile(drop, k, nullptr, 0) + 1, '\0');
        DragQueryFile(drop, k, path.data(), UINT(path.size()));
        path.pop_back();
        waiting.push_back(FileToOpen{KindOfFile(path.c_str()), path});
    }
    // This releases the drop handle, so the paths must be copied out before it.
    DragFinish(drop);
    return 0;
}
