// The "Recent files" submenu of File: the last files read, the newest first,
// kept in the settings store.
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/menu.h"
#include "platform/profile.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL_desktop.h"

namespace {

// Keeps the recent list in the profile, one "kind path" entry a file, and builds the submenu from
// it. No copy stays in memory: adding, showing and opening each read the entries again through
// RecentFiles, so a menu number finds its file as long as the entries are those the menu was built
// from. Adding rewrites the slots and then refreshes the menu.
constexpr std::size_t LongestShown = 60;  // longer paths lose their middle in the menu

std::string EntryName(std::size_t k) { return "RecentFiles/" + std::to_string(k + 1); }

// Normalizing lets "/a/../b" and "/b" count as one file; a path that cannot be made absolute is
// kept as given.
std::string Absolute(const char* path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? std::string(path) : absolute.lexically_normal().string();
}

// "3  /home/survey/harbour.txt", with the reader named when the file's
// extension would choose another.
std::string ItemText(std::size_t k, const FileToOpen& file) {
    std::string shown = file.path;
    // 20 + 3 + 37 characters make exactly LongestShown, so these numbers must change together.
    if (shown.size() > LongestShown) shown = shown.substr(0, 20) + "..." + shown.substr(shown.size() - 37);
    std::string text = std::to_string(k + 1) + "  " + shown;
    if (KindOfFile(file.path.c_str()) != file.kind) text += std::string(" (") + KindName(file.kind) + ")";
    return text;
}

void Keep(const std::vector<FileToOpen>& files) {
    for (std::size_t k = 0; k < RecentFileCount; ++k) {
        // Slots past the end of the list are removed, or an old entry left there would be read
        // back.
        if (k < files.size())
            WriteProfileString(EntryName(k), std::string(KindName(files[k].kind)) + " " + files[k].path);
        else
            RemoveProfileValue(EntryName(k));
    }
}

}  // namespace

std::vector<FileToOpen> RecentFiles() {
    std::vector<FileToOpen> files;
    for (std::size_t k = 0; k < RecentFileCount; ++k) {
        const std::string entry = GetProfileString(EntryName(k));
        // The first blank ends the kind, so the path may hold blanks itself: "csv /data/my
        // file.csv" gives "/data/my file.csv".
        const std::size_t blank = entry.find(' ');
        FileToOpen file;
        if (blank == std::string::npos || blank + 1 == entry.size() || !KindNamed(entry.substr(0, blank), file.kind))
            continue;  // not an entry this program wrote
        file.path = entry.substr(blank + 1);
        files.push_back(std::move(file));
    }
    return files;
}

void AddRecentFile(HWND window, FileKind kind, const char* path) {
    const std::string absolute = Absolute(path);
    std::vector<FileToOpen> files{FileToOpen{kind, absolute}};
    // An older entry with the same path is dropped whatever its kind, so the file moves to the
    // front with the kind last used.
    for (FileToOpen& file : RecentFiles())
        if (file.path != absolute && files.size() < RecentFileCount) files.push_back(std::move(file));
    Keep(files);
    ShowRecentFiles(window);
}

void ShowRecentFiles(HWND window) {
    std::vector<std::string> texts;
    const std::vector<FileToOpen> files = RecentFiles();
    for (std::size_t k = 0; k < files.size(); ++k) texts.push_back(ItemText(k, files[k]));
    SetSubmenuItems(GetMenu(window), CmdRecentFiles, CmdRecentFileFirst, texts);
}

bool RecentFileCommand(HWND hwnd, UINT id) {
    if (id < CmdRecentFileFirst || id >= CmdRecentFileFirst + RecentFileCount) return false;
    const std::vector<FileToOpen> files = RecentFiles();
    const std::size_t k = id - CmdRecentFileFirst;
    HWND window = hwnd;
    if (k < files.size()) OpenFileOfKind(window, files[k].kind, files[k].path.c_str());
    return true;
}
