// cmake --install into a folder of its own puts the programs, the help
// pages and the desktop's files where a desktop finds them, and the
// desktop's own tools accept them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/test_paths.h"

namespace {

// The exit status of a shell command, its output appended to `out`.
int Shell(const std::string& command, std::string& out) {
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return -1;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Install, PutsProgramsPagesAndDesktopFilesWhereTheyAreFound) {
    const std::string prefix = ScratchFolder() + "/prefix";
    std::string log;
    ASSERT_EQ(Shell("'" + std::string(TESSORAL_CMAKE) + "' --install '" + TESSORAL_BINARY_DIR + "' --prefix '" +
                        prefix + "'",
                    log),
              0)
        << log;
    for (const char* file : {"bin/tessoral", "bin/tessoral-batch", "share/tessoral/help/index.html",
                             "share/applications/tessoral.desktop", "share/icons/hicolor/scalable/apps/tessoral.svg",
                             "share/mime/packages/tessoral.xml"})
        EXPECT_TRUE(std::filesystem::is_regular_file(prefix + "/" + file)) << file;

    std::string validation;
    EXPECT_EQ(Shell("desktop-file-validate '" + prefix + "/share/applications/tessoral.desktop'", validation), 0)
        << validation;
    EXPECT_EQ(validation, "");
    // The icon is the program's own, an SVG picture.
    EXPECT_EQ(ReadWholeFile(prefix + "/share/icons/hicolor/scalable/apps/tessoral.svg").rfind("<svg ", 0), 0u);
    // The MIME types build into a database that names the files' patterns.
    std::string mime;
    EXPECT_EQ(Shell("update-mime-database '" + prefix + "/share/mime'", mime), 0) << mime;
    const std::string globs = ReadWholeFile(prefix + "/share/mime/globs2");
    for (const char* type :
         {"application/x-tessoral-grid:*.grd", "text/x-tessoral-nos:*.nos", "text/x-tessoral-dca:*.dca"})
        EXPECT_NE(globs.find(type), std::string::npos) << type;
    // The installed batch tool runs.
    EXPECT_EQ(Shell("'" + prefix + "/bin/tessoral-batch' --version", log), 0);
}

}  // namespace
