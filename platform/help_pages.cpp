/*
 * Builds candidate paths as plain strings and tests them with stat, so a result names something
 * that was there at the time of the call, and an empty string means no answer.
 */
#include "platform/help_pages.h"

#include <sys/stat.h>

#include "platform/resource_lookup.h"
#include "platform/user.h"

namespace {

bool IsFile(const std::string& path) {
    struct stat status;
    return !path.empty() && stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

std::string FindHelpFolder(const std::string& executableFolder) {
    for (const char* relative : {"/help", "/../share/tessoral/help"}) {
        const std::string folder = executableFolder + relative;
        if (IsFile(folder + "/" + HelpIndexPage)) return folder;
    }
    return std::string();
}

std::string HelpPagePath(const std::string& folder, UINT command, unsigned long data) {
    if (folder.empty()) return std::string();
    const char* page = nullptr;
    if (command == HELP_INDEX) page = HelpIndexPage;
    if (command == HELP_CONTEXT) {
        page = FindHelpPage(data);
        if (page == nullptr) page = HelpIndexPage;
    }
    // Commands other than the two above, such as HELP_QUIT, end here without a page.
    if (page == nullptr) return std::string();
    const std::string path = folder + "/" + page;
    return IsFile(path) ? path : std::string();
}
