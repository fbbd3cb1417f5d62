/*
 * Checks the file prompts and the wait cursor against the headless backend, which takes its
 * answers from a script and records what was asked. A prompt test fills platform->fileAnswers,
 * makes the call, then compares the return value, the caller's buffer and the recorded request.
 * The wrappers return 0 alike for a refused answer, a cancelled prompt and a path too long for the
 * buffer.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/UTILITYS.h"
#include "platform/commdlg.h"
#include "platform/user.h"
#include "support/headless_fixture.h"
#include "support/test_paths.h"

namespace {

using PromptsTest = HeadlessTest;
using Filters = std::vector<std::pair<std::string, std::string>>;

TEST_F(PromptsTest, ReadPromptOffersTheFilterListAndRequiresAnExistingFile) {
    const std::string folder = ScratchFolder();
    const std::string existing = folder + "/points.txt";
    ASSERT_TRUE(WriteWholeFile(existing, "1 2 3\n"));
    // Answers are used in order, one for each prompt: the first names the file just written, the
    // second a file that was never made, which a read prompt must turn down.
    platform->fileAnswers = {existing, folder + "/missing.txt"};
    HWND owner = nullptr;
    // The old text must not reach the prompt: the recorded initialName is checked to be empty
    // further down.
    char file[FilePathSize] = "left over";

    EXPECT_EQ(GetReadFile(file, owner, "Open metric data file"), 1);
    EXPECT_EQ(std::string(file), existing);
    EXPECT_EQ(GetReadFile(file, owner, "Open metric data file"), 0);
    EXPECT_STREQ(file, "");

    ASSERT_EQ(platform->prompts.size(), 2u);
    const FilePrompt& request = platform->prompts[0].request;
    EXPECT_EQ(request.kind, FilePrompt::Kind::Open);
    EXPECT_EQ(request.title, "Open metric data file");
    EXPECT_EQ(request.filters, (Filters{{"All files(*.*)", "*.*"}, {"Text files(*.txt)", "*.txt"}}));
    EXPECT_EQ(request.selectedFilter, 0);
    EXPECT_TRUE(request.fileMustExist);
    EXPECT_TRUE(request.pathMustExist);
    EXPECT_FALSE(request.overwritePrompt);
    EXPECT_EQ(request.initialName, "");
    EXPECT_EQ(request.defaultExtension, "");
}

TEST_F(PromptsTest, SavePromptAsksBeforeReplacingAFile) {
    const std::string folder = ScratchFolder();
    const std::string existing = folder + "/grid.grd";
    ASSERT_TRUE(WriteWholeFile(existing, "old"));
    HWND owner = nullptr;
    char file[FilePathSize];

    platform->fileAnswers = {existing};
    EXPECT_EQ(GetSaveFile(file, owner, "Save grid data to file"), 1);
    EXPECT_TRUE(platform->prompts.back().request.overwritePrompt);
    EXPECT_FALSE(platform->prompts.back().request.fileMustExist);

    // With this off the backend declines to replace the file, so the same answer that gave 1 above
    // now gives 0.
    platform->replaceExistingFiles = false;
    platform->fileAnswers = {existing};
    EXPECT_EQ(GetSaveFile(file, owner, "Save grid data to file"), 0);
    platform->fileAnswers = {std::nullopt};
    EXPECT_EQ(GetSaveFile(file, owner, "Save grid data to file"), 0);
}

// A path is taken as long as the system takes it, not cut at 255 characters.
TEST_F(PromptsTest, LongPathsAreChosenNotCancelled) {
    const std::string existing = LongFolder(ScratchFolder()) + "/points.txt";
    ASSERT_TRUE(WriteWholeFile(existing, "1 2 3\n"));
    HWND owner = nullptr;
    char file[FilePathSize];
    platform->fileAnswers = {existing, existing + ".grd"};
    EXPECT_EQ(GetReadFile(file, owner, "Open metric data file"), 1);
    EXPECT_EQ(std::string(file), existing);
    EXPECT_EQ(GetSaveFile(file, owner, "Save grid data to file"), 1);
    EXPECT_EQ(std::string(file), existing + ".grd");

    // A path longer than the system takes does not fit the caller's room.
    platform->fileAnswers = {"/" + std::string(FilePathSize, 'x')};
    // The answer is FilePathSize + 1 characters, so with its terminating null it needs two bytes
    // more than file holds.
    EXPECT_EQ(GetSaveFile(file, owner, "Save grid data to file"), 0);
}

TEST_F(PromptsTest, DefaultExtensionAndExtensionDifferentFlag) {
    const std::string folder = ScratchFolder();
    struct Case {
        std::string typed;
        std::string path;
        bool differs;
    };
    // A name without an extension gets the default one, DEPTH becoming DEPTH.ers. A typed
    // extension is kept and compared without regard to case, so .ERS leaves the flag clear while
    // .TXT sets it.
    const Case cases[] = {
        {folder + "/DEPTH", folder + "/DEPTH.ers", false},
        {folder + "/DEPTH.ERS", folder + "/DEPTH.ERS", false},
        {folder + "/DEPTH.TXT", folder + "/DEPTH.TXT", true},
    };
    for (const Case& c : cases) {
        platform->fileAnswers = {c.typed};
        char file[256] = "";
        OPENFILENAME request;
        // Label and pattern are separate null-terminated strings; the literal's own terminator
        // adds the second null that ends the list.
        request.lpstrFilter = "ER Mapper\0*.ers\0";
        request.nFilterIndex = 1;
        request.lpstrFile = file;
        request.nMaxFile = 255;
        request.Flags = OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT;
        request.lpstrDefExt = "ers";
        ASSERT_TRUE(GetSaveFileName(&request));
        EXPECT_EQ(std::string(file), c.path);
        // The offset counts from zero to the character after the dot: 9 for a path such as
        // /a/DEPTH.ers.
        EXPECT_EQ(request.nFileExtension, c.path.rfind('.') + 1);
        EXPECT_EQ((request.Flags & OFN_EXTENSIONDIFFERENT) != 0, c.differs) << c.typed;
        EXPECT_EQ(platform->prompts.back().request.filters, (Filters{{"ER Mapper", "*.ers"}}));
    }
}

TEST_F(PromptsTest, WaitCursorHasOneSavedSlot) {
    SetWaitCursor();
    EXPECT_EQ(platform->cursor, CursorShape::Wait);
    RestoreCursor();
    EXPECT_EQ(platform->cursor, CursorShape::Arrow);
    EXPECT_EQ(platform->cursorDisplayCount, 0);

    SetWaitCursor();
    SetWaitCursor();  // overwrites the slot with the hourglass
    RestoreCursor();
    RestoreCursor();
    // The arrow saved by the first call is gone, so neither restore brings it back.
    EXPECT_EQ(platform->cursor, CursorShape::Wait);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));  // the next class-cursor update
}

}  // namespace
