// Outputs go to a temporary file beside their name and replace it only once
// complete: a failed write leaves the earlier file as it was and no
// temporary file behind, whatever the name is and wherever it lies.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "base/UTILITYS.h"
#include "files/ERWRITE.h"
#include "files/GRIDFILE.h"
#include "files/output_file.h"
#include "grid_fixture.h"
#include "support/child_process.h"
#include "support/file_size_limit.h"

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

// A grid whose file is far larger than the limits below (about 200 kB).
void MakeLargeGrid() {
    GridFileFixture::MakeGrid(GridFileFixture::Lines(125, 1), GridFileFixture::Lines(125, 1),
                              [](int i, int j) { return float(i * j) / 7.0f; });
}

int WriteGridWithSizeLimit(const std::string& path, rlim_t bytes) {
    FileSizeLimit limit(bytes);
    return WriteGridFile(path.c_str());
}

TEST_F(OutputFileTest, FailedWriteKeepsTheEarlierFile) {
    MakeLargeGrid();
    const std::string path = folder + "/kept.grd";
    ASSERT_TRUE(WriteWholeFile(path, "earlier grid"));
    EXPECT_EQ(WriteGridWithSizeLimit(path, 10000), 0);
    ASSERT_EQ(platform->boxes.size(), 1u);
    EXPECT_EQ(platform->boxes[0].text, "Error writing Grid output to the file " + path + ". Output terminated. ");
    EXPECT_EQ(ReadWholeFile(path), "earlier grid");
    EXPECT_EQ(OtherEntries(folder, {"kept.grd"}), std::vector<std::string>{});
    EXPECT_EQ(LastFileError().path, path);
    EXPECT_EQ(LastFileError().error, EFBIG);
}

// A name as long as the file system allows leaves no room for a suffix: the
// temporary file's own short name still fits, so the old file is never
// written over in place.
TEST_F(OutputFileTest, LongestNameIsReplacedNotWrittenInPlace) {
    MakeLargeGrid();
    const std::string name(255, 'g');
    const std::string path = folder + "/" + name;
    ASSERT_TRUE(WriteWholeFile(path, "earlier grid"));
    EXPECT_EQ(WriteGridWithSizeLimit(path, 10000), 0);
    EXPECT_EQ(ReadWholeFile(path), "earlier grid");
    EXPECT_EQ(OtherEntries(folder, {name}), std::vector<std::string>{});
    EXPECT_EQ(WriteGridFile(path.c_str()), 1);
    EXPECT_EQ(ReadWholeFile(path).substr(0, 12), "125 125 0e+0");
}

TEST_F(OutputFileTest, ReplacedFileKeepsItsModeOwnerAndGroupAndLinksStay) {
    MakeGrid({0, 1, 2}, {0, 1, 2}, [](int, int) { return 1.0f; });
    const std::string target = folder + "/target.grd";
    const std::string link = folder + "/link.grd";
    ASSERT_TRUE(WriteWholeFile(target, "old"));
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    const bool chowned = Privileged() && chown(target.c_str(), NobodyUser, NobodyGroup) == 0;
    ASSERT_EQ(symlink("target.grd", link.c_str()), 0);

    ASSERT_EQ(WriteGridFile(link.c_str()), 1);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadWholeFile(target).substr(0, 10), "3 3 0e+00\r");
    struct stat info {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    if (chowned) {
        EXPECT_EQ(info.st_uid, NobodyUser);
        EXPECT_EQ(info.st_gid, NobodyGroup);
    }
    EXPECT_EQ(OtherEntries(folder, {"target.grd", "link.grd"}), std::vector<std::string>{});
}

// A link to a file not there yet names that file: it is made, the link stays.
TEST_F(OutputFileTest, DanglingLinkGetsItsTargetCreated) {
    MakeGrid({0, 1, 2}, {0, 1, 2}, [](int, int) { return 1.0f; });
    std::filesystem::create_directories(folder + "/sub");
    const std::string link = folder + "/link.grd";
    ASSERT_EQ(symlink("sub/made.grd", link.c_str()), 0);
    ASSERT_EQ(WriteGridFile(link.c_str()), 1);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadWholeFile(folder + "/sub/made.grd").substr(0, 10), "3 3 0e+00\r");
}

// A replaced file is a new file: a hard link to the old one keeps the old
// content.  Ordinary files are replaced wherever they lie, /dev/shm included.
TEST_F(OutputFileTest, OrdinaryFilesAreReplacedEvenUnderDev) {
    MakeGrid({0, 1, 2}, {0, 1, 2}, [](int, int) { return 1.0f; });
    if (!std::filesystem::is_directory("/dev/shm")) GTEST_SKIP() << "no /dev/shm";
    const std::string path = "/dev/shm/tessoral-test-" + std::to_string(getpid()) + ".grd";
    const std::string second = path + ".link";
    ASSERT_TRUE(WriteWholeFile(path, "old"));
    ASSERT_EQ(link(path.c_str(), second.c_str()), 0);
    EXPECT_EQ(WriteGridFile(path.c_str()), 1);
    EXPECT_EQ(ReadWholeFile(path).substr(0, 10), "3 3 0e+00\r");
    EXPECT_EQ(ReadWholeFile(second), "old");
    unlink(path.c_str());
    unlink(second.c_str());
}

// /dev/fd/N names a file the caller holds open: it is written through that
// descriptor, so the holder sees the data where it expects them (after what
// an appending descriptor already holds).
TEST_F(OutputFileTest, FilesHeldOpenThroughDevAreWrittenThroughTheirDescriptor) {
    MakeGrid({0, 1, 2}, {0, 1, 2}, [](int, int) { return 1.0f; });
    const std::string captured = folder + "/captured";
    ASSERT_TRUE(WriteWholeFile(captured, "earlier\n"));
    const int fd = open(captured.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(fd, 0);
    const std::string name = "/dev/fd/" + std::to_string(fd);
    EXPECT_EQ(WriteGridFile(name.c_str()), 1);
    close(fd);
    EXPECT_EQ(ReadWholeFile(captured).substr(0, 18), "earlier\n3 3 0e+00\r");
}

// An ordinary user may not replace what he may not write, nor make a file in
// a folder he may not write: both are refused with the system's reason and
// the file keeps its content.
TEST_F(OutputFileTest, WhatTheUserMayNotWriteIsRefused) {
    if (!Privileged()) GTEST_SKIP() << "needs root to act as another user";
    MakeGrid({0, 1, 2}, {0, 1, 2}, [](int, int) { return 1.0f; });
    const std::string readOnlyFile = folder + "/open/read-only.grd";
    const std::string inReadOnlyFolder = folder + "/closed/writable.grd";
    std::filesystem::create_directories(folder + "/open");
    std::filesystem::create_directories(folder + "/closed");
    ASSERT_TRUE(WriteWholeFile(readOnlyFile, "old"));
    ASSERT_TRUE(WriteWholeFile(inReadOnlyFolder, "old"));
    ASSERT_EQ(chmod((folder + "/open").c_str(), 0777), 0);
    ASSERT_EQ(chmod(readOnlyFile.c_str(), 0444), 0);
    ASSERT_EQ(chmod(inReadOnlyFolder.c_str(), 0666), 0);
    ASSERT_EQ(chmod((folder + "/closed").c_str(), 0555), 0);
    for (const std::string& path : {readOnlyFile, inReadOnlyFolder}) {
        const int status = RunInChild([&] {
            if (!BecomeNobody()) return 10;
            if (WriteGridFile(path.c_str()) != 0) return 1;
            if (platform->boxes.size() != 1 || platform->boxes[0].text != "Error - Cannot open output file. ") return 2;
            return LastFileError().path == path && LastFileError().error == EACCES ? 0 : 3;
        });
        EXPECT_EQ(status, 0) << path;
        EXPECT_EQ(ReadWholeFile(path), "old") << path;
    }
    EXPECT_EQ(OtherEntries(folder + "/open", {"read-only.grd"}), std::vector<std::string>{});
    chmod((folder + "/closed").c_str(), 0755);
}

// A full file system refuses the new file: the old one is kept as it was,
// on /dev/shm as anywhere.
TEST_F(OutputFileTest, FullDevShmKeepsTheOldFile) {
    if (!Privileged()) GTEST_SKIP() << "needs root to mount a small file system";
    MakeLargeGrid();
    const int status = RunInChild([&] {
        if (!PrivateMounts() || !MountSmallTmpfs("/dev/shm", 64)) return 10;
        const std::string path = "/dev/shm/survey.grd";
        if (!WriteWholeFile(path, "earlier grid")) return 11;
        if (WriteGridFile(path.c_str()) != 0) return 1;
        if (ReadWholeFile(path) != "earlier grid") return 2;
        return OtherEntries("/dev/shm", {"survey.grd"}).empty() ? 0 : 3;
    });
    EXPECT_EQ(status, 0);
}

TEST_F(OutputFileTest, PendingOutputsCanBeRemovedAndUncommittedOnesAreDiscarded) {
    const std::string path = folder + "/pending.xyz";
    {
        OutputFile out;
        ASSERT_TRUE(out.Open(path.c_str()));
        out.Buffer() = "partial";
        EXPECT_TRUE(out.Good());
        EXPECT_EQ(OtherEntries(folder, {}).size(), 1u);
        RemovePendingOutputs();  // what the batch tool's signal handler does
        EXPECT_EQ(OtherEntries(folder, {}), std::vector<std::string>{});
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

const auto Text = [](const char* text) {
    return [text](OutputFile& out) {
        out.Buffer() = text;
        return out.Good();
    };
};

TEST_F(OutputFileTest, PartsArePutInPlaceTogether) {
    const std::string first = folder + "/pair.ers";
    const std::string second = folder + "/pair";
    ASSERT_EQ(WriteOutputFiles({{first.c_str(), Text("one")}, {second.c_str(), Text("two")}}, OutputTerminated), 1);
    EXPECT_EQ(ReadWholeFile(first), "one");
    EXPECT_EQ(ReadWholeFile(second), "two");

    // The second part fails: the first keeps what it held.
    const auto failing = [](OutputFile&) { return false; };
    EXPECT_EQ(WriteOutputFiles({{first.c_str(), Text("new")}, {second.c_str(), failing}}, OutputTerminated), 0);
    EXPECT_EQ(ReadWholeFile(first), "one");
    EXPECT_EQ(ReadWholeFile(second), "two");
    ASSERT_EQ(platform->boxes.size(), 1u);
    EXPECT_EQ(platform->boxes[0].caption, "Write failure");
    EXPECT_EQ(platform->cursor, CursorShape::Arrow);
    EXPECT_EQ(OtherEntries(folder, {"pair.ers", "pair"}), std::vector<std::string>{});
}

// A signal after the first of a pair's renames puts the old file back, so
// the pair is the old one whole: the batch tool's handler, in a child.
TEST_F(OutputFileTest, SignalBetweenTheRenamesOfAPairPutsTheOldFileBack) {
    const std::string header = folder + "/pair.ers";
    const std::string raster = folder + "/pair";
    for (const bool rasterExisted : {true, false}) {
        ASSERT_TRUE(WriteWholeFile(header, "old header"));
        if (rasterExisted) {
            ASSERT_TRUE(WriteWholeFile(raster, "old raster"));
        }
        const int status = RunInChild([&] {
            std::signal(SIGTERM, [](int) {
                RemovePendingOutputs();
                _exit(143);
            });
            SetGroupRenameObserver([](std::size_t renamed) {
                if (renamed == 1) raise(SIGTERM);
            });
            WriteOutputFiles({{header.c_str(), Text("new header")}, {raster.c_str(), Text("new raster")}},
                             OutputTerminated);
            return 1;
        });
        EXPECT_EQ(status, 143);
        EXPECT_EQ(ReadWholeFile(header), "old header");
        if (rasterExisted) {
            EXPECT_EQ(ReadWholeFile(raster), "old raster");
        }
        EXPECT_EQ(std::filesystem::exists(raster), rasterExisted);
        EXPECT_EQ(OtherEntries(folder, {"pair.ers", "pair"}), std::vector<std::string>{});
        std::filesystem::remove(raster);
    }
}

// Another program putting files in place in the folder holds its lock: the
// pair waits for it, so that two programs never mix their pairs.
TEST_F(OutputFileTest, PairWaitsForTheFolderLock) {
    MakeGrid({0, 25, 50}, {0, 10, 20}, [](int i, int j) { return float(i + j); });
    const std::string header = folder + "/locked.ers";
    const int lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    const pid_t child = fork();
    if (child == 0) _exit(WriteERMapperFile(header.c_str()) == 1 ? 0 : 1);
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, WNOHANG), 0);
    EXPECT_FALSE(std::filesystem::exists(header));
    flock(lock, LOCK_UN);
    close(lock);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(std::filesystem::exists(header));
    EXPECT_TRUE(std::filesystem::exists(folder + "/locked"));
}

// Where outputs must be distinct files, a name that has come to mean a file
// put in place before is refused when it is committed; so is a pair whose
// two names are one file (a header linked to its raster's name).
TEST_F(OutputFileTest, OutputsThatTurnOutToBeOneFileAreRefusedWhenCommitted) {
    MakeGrid({0, 25, 50}, {0, 10, 20}, [](int i, int j) { return float(i + j); });
    RequireDistinctOutputs(true);
    const std::string target = folder + "/target.grd";
    EXPECT_EQ(WriteGridFile(target.c_str()), 1);
    const std::string grid = ReadWholeFile(target);
    ASSERT_EQ(symlink("target.grd", (folder + "/link.xyz").c_str()), 0);
    EXPECT_EQ(WriteXYZfile((folder + "/link.xyz").c_str()), 0);
    RequireDistinctOutputs(false);
    EXPECT_EQ(ReadWholeFile(target), grid);
    EXPECT_EQ(LastFileError().note, "another output of this run writes that file");

    ASSERT_EQ(symlink("same", (folder + "/same.ers").c_str()), 0);
    EXPECT_EQ(WriteERMapperFile((folder + "/same.ers").c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(folder + "/same"));
    EXPECT_EQ(OtherEntries(folder, {"target.grd", "link.xyz", "same.ers"}), std::vector<std::string>{});
}

}  // namespace
