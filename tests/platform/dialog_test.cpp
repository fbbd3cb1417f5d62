// Dialogs from templates: modal end codes, default handling, keyboard
// navigation and controls by id.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/user.h"
#include "platform/window_fixture.h"
#include "resources/resource_ids.h"

namespace {

std::vector<UINT> dialogMessages;

// Ends the dialog with ten times the command id, so IDOK gives 10 and IDCANCEL 20, and the result
// can be told from the bare id. Messages other than WM_COMMAND and WM_INITDIALOG get 0, which
// leaves them to the default handling that the close and key tests depend on.
BOOL EndsWithCommand(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    dialogMessages.push_back(message);
    if (message == WM_COMMAND) {
        EndDialog(dialog, int(wParam) * 10);
        return 1;
    }
    return message == WM_INITDIALOG;
}

}  // namespace

class DialogTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The log is a global shared by the tests, so it is emptied before each one.
        dialogMessages.clear();
    }
};

TEST_F(DialogTest, ModalDialogReturnsTheEndCodeAndIsGone) {
    HWND owner = MakeWindow();
    // DialogBox returns only when the box has ended, so the user's step is queued first and runs
    // inside the modal loop. A failed ASSERT in the lambda leaves only the lambda, not the test.
    platform->userActions.push_back([&] {
        HWND about = platform->FindWindowTitled("About Tessoral");
        ASSERT_NE(about, nullptr);
        EXPECT_TRUE(platform->windows[about].visible);
        EXPECT_TRUE(platform->windows[about].request.modal);
        PostMessage(about, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(DialogBox(ProgramInstance(), "ABOUTBOX", owner, EndsWithCommand), IDOK * 10);
    EXPECT_EQ(dialogMessages.front(), WM_INITDIALOG);
    EXPECT_EQ(platform->FindWindowTitled("About Tessoral"), nullptr);
    // An unknown template gives -1 rather than an end code.
    EXPECT_EQ(DialogBox(ProgramInstance(), "NOSUCHBOX", owner, EndsWithCommand), -1);
}

TEST_F(DialogTest, ClosingTheFrameMeansCancel) {
    HWND owner = MakeWindow();
    // No scripted action: the headless user closes the modal box.
    EXPECT_EQ(DialogBox(ProgramInstance(), "ABOUTBOX", owner, EndsWithCommand), IDCANCEL * 10);
    // The procedure saw WM_CLOSE and returned 0, so it was the default handling that turned it
    // into the IDCANCEL command.
    EXPECT_NE(std::find(dialogMessages.begin(), dialogMessages.end(), UINT(WM_CLOSE)), dialogMessages.end());
}

TEST_F(DialogTest, EscapeCancelsAndEnterPressesTheDefaultButton) {
    HWND owner = MakeWindow();
    for (const auto& [key, code] : {std::pair{VK_ESCAPE, IDCANCEL * 10}, std::pair{VK_RETURN, IDOK * 10}}) {
        // The copy key = key is needed because a C++17 lambda cannot capture a structured binding
        // directly.
        platform->userActions.push_back(
            [&, key = key] { PostMessage(platform->FindWindowTitled("About Tessoral"), WM_KEYDOWN, key, 0); });
        EXPECT_EQ(DialogBox(ProgramInstance(), "ABOUTBOX", owner, EndsWithCommand), code);
    }
}

TEST_F(DialogTest, ModalLoopLeavesTheQuitMessageForTheProgram) {
    HWND owner = MakeWindow();
    // The quit request arrives while the modal loop runs. The loop has to end and still leave
    // WM_QUIT, with its exit code 3, for the PeekMessage below.
    platform->userActions.push_back([] { PostQuitMessage(3); });
    DialogBox(ProgramInstance(), "ABOUTBOX", owner, EndsWithCommand);
    MSG message;
    ASSERT_TRUE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, WM_QUIT);
    EXPECT_EQ(message.wParam, 3u);
}

TEST_F(DialogTest, ControlsAreReadAndWrittenById) {
    HWND owner = MakeWindow();
    HWND dialog = CreateDialog(ProgramInstance(), "GRIDGENBOX", owner, nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(platform->windows[dialog].visible);
    char text[64];
    EXPECT_EQ(GetDlgItemText(dialog, IdGridgenStatus, text, sizeof text), 22);
    EXPECT_STREQ(text, "Presorting Data Points");
    // A buffer of 8 holds 7 characters and the terminating zero; the result counts only the
    // characters.
    EXPECT_EQ(GetDlgItemText(dialog, IdGridgenStatus, text, 8), 7);  // cut to the buffer
    EXPECT_STREQ(text, "Presort");
    EXPECT_FALSE(SetDlgItemText(dialog, 999, "x"));
    EXPECT_FALSE(SetDlgItemText(dialog, IDC_STATIC, "x"));

    // The last argument chooses how the number is read: signed turns UINT(-5) back into -5,
    // unsigned prints values past the signed range.
    SetDlgItemInt(dialog, IdGridgenDone, UINT(-5), 1);
    EXPECT_EQ(platform->windows[dialog].texts[IdGridgenDone], "-5");
    SetDlgItemInt(dialog, IdGridgenDone, 4000000000u, 0);
    EXPECT_EQ(platform->windows[dialog].texts[IdGridgenDone], "4000000000");

    struct Case {
        const char* text;
        BOOL isSigned;
        BOOL translated;
        UINT value;
    };
    // Spaces around the digits are accepted; a plus sign, a trailing letter, or a minus in an
    // unsigned read is not. The bounds are exact: 4294967295 is the largest unsigned value,
    // 2147483648 is one past the signed maximum, and -2147483648 is the signed minimum.
    const Case cases[] = {
        {"42", 0, 1, 42},
        {"  42  ", 0, 1, 42},
        {"-42", 1, 1, UINT(-42)},
        {"-42", 0, 0, 0},
        {"4x", 0, 0, 0},
        {"", 0, 0, 0},
        {"abc", 1, 0, 0},
        {"99999999999", 0, 0, 0},
        {"4294967295", 0, 1, 4294967295u},
        {"2147483648", 1, 0, 0},
        {"-2147483648", 1, 1, 0x80000000u},
        {"+5", 1, 0, 0},
    };
    for (const Case& entry : cases) {
        SetDlgItemText(dialog, IdGridgenDone, entry.text);
        // The flag starts as 7, which is neither outcome, so a call that leaves it unwritten is
        // noticed.
        BOOL translated = 7;
        EXPECT_EQ(GetDlgItemInt(dialog, IdGridgenDone, &translated, entry.isSigned), entry.value) << entry.text;
        EXPECT_EQ(translated, entry.translated) << entry.text;
    }
    DestroyWindow(dialog);
    EXPECT_EQ(GetDlgItemText(dialog, IdGridgenStatus, text, sizeof text), 0);
}
