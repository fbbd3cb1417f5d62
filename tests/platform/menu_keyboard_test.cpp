// Menus and accelerators of the TESSORAL resources.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/menu.h"
#include "platform/window_fixture.h"
#include "resources/resource_ids.h"

namespace {

// Builds a message by hand, so a test can pass it straight to TranslateAccelerator without the
// queue. The modifier flags travel in lParam.
MSG Key(HWND window, UINT message, WPARAM key, LPARAM modifiers) { return MSG{window, message, key, modifiers}; }

}  // namespace

TEST_F(WindowTest, CheckMarksChangeAtOnceAndBarGrayingWithDrawMenuBar) {
    HWND window = MakeWindow();
    HMENU menu = GetMenu(window);
    // CheckMenuItem returns the state before the call. The first result shows that the item starts
    // checked, the second that the first call unchecked it; the item ends up checked again.
    EXPECT_EQ(CheckMenuItem(menu, CmdAutoGenerate, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(CheckMenuItem(menu, CmdAutoGenerate, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(CheckMenuItem(menu, 999, MF_BYCOMMAND | MF_CHECKED), MenuItemMissing);
    const auto& fileItems = platform->windows[window].menu.bar[0].items;
    const auto automatic = std::find_if(fileItems.begin(), fileItems.end(),
                                        [](const MenuModel::Item& item) { return item.id == CmdAutoGenerate; });
    ASSERT_NE(automatic, fileItems.end());
    EXPECT_TRUE(automatic->checked);

    // Here too the former state is returned. The entry at bar position 1 is grayed in the model at
    // once, but shownGrayed follows when DrawMenuBar runs.
    EXPECT_EQ(EnableMenuItem(menu, MenuPositionView, MF_BYPOSITION | MF_GRAYED), MF_ENABLED);
    EXPECT_FALSE(platform->windows[window].menu.bar[1].shownGrayed);
    DrawMenuBar(window);
    EXPECT_TRUE(platform->windows[window].menu.bar[1].shownGrayed);
    EXPECT_EQ(EnableMenuItem(menu, MenuPositionView, MF_BYPOSITION | MF_ENABLED), MF_GRAYED);
    // The bar has no entry at position 6, which gives the same result as the unknown id 999 above.
    EXPECT_EQ(EnableMenuItem(menu, 6, MF_BYPOSITION | MF_GRAYED), MenuItemMissing);
}

TEST_F(WindowTest, AcceleratorsMatchControlCharactersAltDigitsAndF1) {
    HWND window = MakeWindow();
    HACCEL table = LoadAccelerators(ProgramInstance(), "TESSORAL");
    ASSERT_NE(table, nullptr);
    struct Case {
        MSG message;
        int translated;
        WPARAM command;
    };
    // WM_CHAR carries a control character, numbered by the letter's place in the alphabet: Ctrl+C
    // is 3, Ctrl+U is 21. Alt with a digit arrives as WM_SYSCHAR with the digit itself, and F1,
    // which types no character, as WM_KEYDOWN.
    const Case cases[] = {
        {Key(window, WM_CHAR, 3, KeyControlDown), 1, CmdCopy},
        {Key(window, WM_CHAR, 21, KeyControlDown), 1, CmdUnzoom},
        {Key(window, WM_CHAR, 6, KeyControlDown), 1, CmdFreezeZoom},
        {Key(window, WM_CHAR, 16, KeyControlDown), 1, CmdPreviousZoom},
        {Key(window, WM_CHAR, 14, KeyControlDown), 1, CmdNegativeZoom},
        {Key(window, WM_SYSCHAR, '2', KeyAltDown), 1, CmdView2d},
        {Key(window, WM_SYSCHAR, '3', KeyAltDown), 1, CmdView3d},
        {Key(window, WM_KEYDOWN, VK_F1, 0), 1, CmdHelp},
        {Key(window, WM_CHAR, '2', 0), 0, 0},                    // a plain 2 is typing
        {Key(window, WM_KEYDOWN, VK_F1, KeyControlDown), 0, 0},  // Ctrl+F1 is not F1
        {Key(window, WM_KEYDOWN, 'C', KeyControlDown), 0, 0},    // the key of Ctrl+C: its character counts
    };
    for (const Case& entry : cases) {
        log.clear();
        EXPECT_EQ(TranslateAccelerator(window, table, &entry.message), entry.translated) << entry.message.wParam;
        // Read without a Drain, so the command has to reach the window during TranslateAccelerator
        // itself. The log is cleared for each case, and the comparison below allows exactly one
        // command.
        const auto commands = Received(WM_COMMAND);
        if (entry.translated)
            EXPECT_EQ(commands, std::vector<WPARAM>{entry.command});
        else
            EXPECT_TRUE(commands.empty());
    }
}

TEST_F(WindowTest, AcceleratorOfAGrayedMenuIsSwallowed) {
    HWND window = MakeWindow();
    HACCEL table = LoadAccelerators(ProgramInstance(), "TESSORAL");
    EnableMenuItem(GetMenu(window), MenuPositionEdit, MF_BYPOSITION | MF_GRAYED);
    log.clear();
    const MSG copy = Key(window, WM_CHAR, 3, KeyControlDown);
    // The result is still 1 although no command is sent, so a caller treats the key as used up.
    EXPECT_EQ(TranslateAccelerator(window, table, &copy), 1);
    EXPECT_TRUE(Received(WM_COMMAND).empty());
    const MSG help = Key(window, WM_KEYDOWN, VK_F1, 0);  // Help is on the bar, still enabled
    EXPECT_EQ(TranslateAccelerator(window, table, &help), 1);
    EXPECT_EQ(Received(WM_COMMAND), std::vector<WPARAM>{CmdHelp});
}

TEST_F(WindowTest, KeyDownTranslatesToTheCharacterItTypes) {
    HWND window = MakeWindow();
    Drain();
    log.clear();
    PostMessage(window, WM_SYSKEYDOWN, '2', KeyAltDown | '2');
    Drain();
    // Drain translates the key before dispatching it; the character it yields is queued and
    // handled on the next pass, hence two entries in this order.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].message, WM_SYSKEYDOWN);
    EXPECT_EQ(log[1].message, WM_SYSCHAR);
    EXPECT_EQ(log[1].wParam, WPARAM('2'));
}
