// What a user meets when an output cannot be written as asked: the old file
// stays as it was, or the output is refused with a line naming the file.
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "batch/batch_runner.h"
#include "support/child_process.h"
#include "support/test_paths.h"

namespace {

bool LimitFileSize(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

std::size_t Entries(const std::string& folder) {
    return std::size_t(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

bool IsWholePdf(const std::string& pdf) {
    return pdf.rfind("%PDF-", 0) == 0 && pdf.find("%%EOF", pdf.size() > 8 ? pdf.size() - 8 : 0) != std::string::npos;
}

// Qt's PDF writer does not report failed writes: a PDF cut short by the
// file size limit must not replace the old one, nor end the run with 0.
TEST(BatchWritePath, PdfCutShortKeepsTheOldOne) {
    const std::string folder = ScratchFolder();
    const std::string pdf = folder + "/map.pdf";
    ASSERT_TRUE(WriteWholeFile(pdf, "earlier map"));
    const BatchRun run = RunBatchTool(LatticeRun({"--pdf", pdf}), folder, [] { return LimitFileSize(1024); });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Write failure: Error writing Print output to the file " + pdf + ". Output terminated. \n");
    EXPECT_EQ(ReadWholeFile(pdf), "earlier map");
    EXPECT_EQ(Entries(folder), 3u);  // with stdout.txt and stderr.txt
}

// A pipe has no size: what counts is that every byte was taken.
TEST(BatchWritePath, PdfToAPipeIsWhole) {
    const std::string folder = ScratchFolder();
    std::string command = "set -o pipefail; '" + BatchExecutable() + "'";
    for (const std::string& arg : LatticeRun({"--pdf", "/dev/stdout"})) command += " '" + arg + "'";
    command += " | cat > '" + folder + "/piped.pdf' 2> '" + folder + "/err.txt'";
    const int status = std::system(("bash -c \"" + command + "\"").c_str());
    EXPECT_EQ(status, 0) << ReadWholeFile(folder + "/err.txt");
    EXPECT_TRUE(IsWholePdf(ReadWholeFile(folder + "/piped.pdf")));
}

// An ER Mapper pair is two ordinary files: a raster named /dev/stdout would
// leave a header file in /dev.
TEST(BatchWritePath, ErMapperPairOnADeviceIsRefused) {
    const std::string folder = ScratchFolder();
    const BatchRun run = RunBatchTool(LatticeRun({"--ers", "/dev/stdout"}), folder);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "Tessoral: Error - Cannot open output file. \ntessoral-batch: cannot write /dev/stdout: an ER Mapper "
              "header and raster must be ordinary files (Operation not supported)\n");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(FileExists("/dev/stdout.ers"));
}

// The same folder mounted twice is one folder, so one name in it is one file
// even when nothing is there yet.
TEST(BatchWritePath, OutputsThroughABindMountAreOneFile) {
    if (!Privileged()) GTEST_SKIP() << "needs root to mount";
    const std::string folder = ScratchFolder();
    std::filesystem::create_directories(folder + "/a");
    std::filesystem::create_directories(folder + "/b");
    const BatchRun run =
        RunBatchTool(LatticeRun({"--save-grid", folder + "/a/out.grd", "--xyz", folder + "/b/out.grd"}), folder, [&] {
            return PrivateMounts() &&
                   mount((folder + "/a").c_str(), (folder + "/b").c_str(), nullptr, MS_BIND, nullptr) == 0;
        });
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("would both write"), std::string::npos) << run.err;
    EXPECT_EQ(Entries(folder + "/a"), 0u);
}

// As an ordinary user: a read-only file, and a writable file in a read-only
// folder, are refused with a line that names the file and says why.
TEST(BatchWritePath, WhatTheUserMayNotWriteIsRefusedWithTheReason) {
    if (!Privileged()) GTEST_SKIP() << "needs root to act as another user";
    const std::string folder = ScratchFolder();
    std::filesystem::create_directories(folder + "/open");
    std::filesystem::create_directories(folder + "/closed");
    const std::string readOnly = folder + "/open/read-only.xyz";
    const std::string inClosedFolder = folder + "/closed/writable.xyz";
    ASSERT_TRUE(WriteWholeFile(readOnly, "old"));
    ASSERT_TRUE(WriteWholeFile(inClosedFolder, "old"));
    chmod((folder + "/open").c_str(), 0777);
    chmod(readOnly.c_str(), 0444);
    chmod(inClosedFolder.c_str(), 0666);
    const struct Case {
        std::string path;
        std::string reason;
    } cases[] = {{readOnly, "Permission denied"},
                 {inClosedFolder, "no temporary file can be made in its folder (Permission denied)"}};
    for (const Case& c : cases) {
        chmod((folder + "/closed").c_str(), 0555);
        const BatchRun run = RunBatchTool(LatticeRun({"--xyz", c.path}), folder, BecomeNobody);
        EXPECT_EQ(run.status, 1) << c.path;
        EXPECT_EQ(run.err, "Tessoral: Error - Cannot open output file. \ntessoral-batch: cannot write " + c.path +
                               ": " + c.reason + "\n");
        EXPECT_EQ(ReadWholeFile(c.path), "old");
        chmod((folder + "/closed").c_str(), 0755);
    }
    EXPECT_EQ(Entries(folder + "/closed"), 1u);
}

}  // namespace
