// Outputs go to a temporary file beside their name and replace it only once
// complete: a failed write leaves the earlier file as it was and no
// temporary file behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>

#include "base/UTILITYS.h"
#include "files/GRIDFILE.h"
#include "files/output_file.h"
#include "grid_fixture.h"

namespace {

using OutputFileTest = GridFileFixture;

// Names in folder other than the ones given.
std::vector<std::string> OtherEntries(const std::string& folder, const std::vector<std::string>& known) {
    std::vector<std::string> others;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (std::find(known.begin(), known.end(), name) == known.end()) others.push_back(name);
    }
    return others;
}

// A file size limit makes the writes of a large grid fail part way, as a
// full disk would.
TEST_F(OutputFileTest, FailedWriteKeepsTheEarlierFile) {
    MakeGrid(Lines(125, 1), Lines(125, 1), [](int i, int j) { return float(i * j) / 7.0f; });
    const std::string path = folder + "/kept.grd";
    ASSERT_TRUE(WriteWholeFile(path, "earlier grid"));

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 10000;
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int written = WriteGridFile(path.c_str());
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(written, 0);
    ASSERT_EQ(platform->boxes.size(), 1u);
    EXPECT_EQ(platform->boxes[0].text, "Error writing Grid output to the file " + path + ". Output terminated. ");
    EXPECT_EQ(ReadWholeFile(path), "earlier grid");
    EXPECT_EQ(OtherEntries(folder, {"kept.grd"}), std::vector<std::string>{});
    EXPECT_EQ(LastFileError().path, path);
    EXPECT_EQ(LastFileError().error, EFBIG);
}

TEST_F(OutputFileTest, ReplacedFileKeepsItsPermissionsAndLinksStay) {
    MakeGrid({0, 1, 2}, {0, 1, 2}, [](int, int) { return 1.0f; });
    const std::string target = folder + "/target.grd";
    const std::string link = folder + "/link.grd";
    ASSERT_TRUE(WriteWholeFile(target, "old"));
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    ASSERT_EQ(symlink("target.grd", link.c_str()), 0);

    ASSERT_EQ(WriteGridFile(link.c_str()), 1);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadWholeFile(target).substr(0, 10), "3 3 0e+00\r");
    struct stat info {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(OtherEntries(folder, {"target.grd", "link.grd"}), std::vector<std::string>{});
}

// /dev/fd/N names a file the caller holds open: it is written itself, so the
// holder sees the data (a replacement would leave it the old, empty file).
TEST_F(OutputFileTest, FilesHeldOpenThroughDevAreWrittenInPlace) {
    MakeGrid({0, 1, 2}, {0, 1, 2}, [](int, int) { return 1.0f; });
    const std::string captured = folder + "/captured";
    const int fd = open(captured.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    const std::string name = "/dev/fd/" + std::to_string(fd);
    EXPECT_EQ(WriteGridFile(name.c_str()), 1);
    struct stat info {};
    ASSERT_EQ(fstat(fd, &info), 0);
    EXPECT_GT(info.st_size, 0);
    close(fd);
}

TEST_F(OutputFileTest, PendingOutputsCanBeRemovedAndUncommittedOnesAreDiscarded) {
    const std::string path = folder + "/pending.xyz";
    {
        OutputFile out;
        ASSERT_TRUE(out.Open(path.c_str()));
        out.Buffer() = "partial";
        EXPECT_TRUE(out.Good());
        EXPECT_NE(out.TemporaryPath(), path);
        EXPECT_TRUE(std::filesystem::exists(out.TemporaryPath()));
        RemovePendingOutputs();  // what the batch tool's signal handler does
        EXPECT_FALSE(std::filesystem::exists(out.TemporaryPath()));
        out.Close();
    }
    {
        OutputFile out;
        ASSERT_TRUE(out.Open(path.c_str()));
        out.Buffer() = "never committed";
        out.Close();
    }
    EXPECT_EQ(OtherEntries(folder, {}), std::vector<std::string>{});
}

// A library that writes by name (the PNG and PDF surfaces) writes to the
// temporary path; the ER Mapper pair shows that parts are put in place together.
TEST_F(OutputFileTest, PartsWrittenByNameArePutInPlaceTogether) {
    const std::string first = folder + "/picture.png";
    const std::string second = folder + "/picture.txt";
    const auto byName = [](const char* text) {
        return [text](OutputFile& out) { return WriteWholeFile(out.TemporaryPath(), text); };
    };
    ASSERT_EQ(WriteOutputFiles({{first.c_str(), byName("one")}, {second.c_str(), byName("two")}}, OutputTerminated), 1);
    EXPECT_EQ(ReadWholeFile(first), "one");
    EXPECT_EQ(ReadWholeFile(second), "two");

    // The second part fails: the first keeps what it held.
    const auto failing = [](OutputFile&) { return false; };
    EXPECT_EQ(WriteOutputFiles({{first.c_str(), byName("new")}, {second.c_str(), failing}}, OutputTerminated), 0);
    EXPECT_EQ(ReadWholeFile(first), "one");
    EXPECT_EQ(ReadWholeFile(second), "two");
    ASSERT_EQ(platform->boxes.size(), 1u);
    EXPECT_EQ(platform->boxes[0].caption, "Write failure");
    EXPECT_EQ(platform->cursor, CursorShape::Arrow);
    EXPECT_EQ(OtherEntries(folder, {"picture.png", "picture.txt"}), std::vector<std::string>{});
}

}  // namespace
