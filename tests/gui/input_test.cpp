// Point input from a file: the prompt, the notice while reading, the
// generation that follows, and a file too small to grid.
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>

#include "gui/program_fixture.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"
#include "support/test_paths.h"

class InputTest : public ProgramTest {
protected:
    // Answers the next file prompt with `path` (or cancels it when empty);
    // `then` runs right after, before the program goes on.
    void AnswerPromptWith(const std::string& path, std::function<void()> then = {}) {
        WhenModalShows([this, path, then](QWidget* modal) {
            auto* prompt = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(prompt, nullptr);
            promptTitle = prompt->windowTitle().toStdString();
            if (path.empty()) {
                prompt->reject();
                if (then) then();
                return;
            }
            // Typed into the name field, as a user would, then Open.
            auto* name = prompt->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->setText(QString::fromStdString(path));
            QMetaObject::invokeMethod(prompt, "accept");
            EXPECT_FALSE(prompt->isVisible());
            if (then) then();
        });
    }
    // Whether the "Reading input data... " notice shows now.
    static bool NoticeShows() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible() || widget->windowTitle() != "WAIT") continue;
            for (QLabel* label : widget->findChildren<QLabel*>())
                if (label->text() == "Reading input data... ") return true;
        }
        return false;
    }
    std::string promptTitle;
};

TEST_F(InputTest, MetricFileIsReadBehindTheNoticeAndGridded) {
    const std::string path = TestDataPath("gui_five_points.txt");
    AnswerPromptWith(path);
    Choose(CmdInputMetric);
    ASSERT_TRUE(RunUntil([] { return hGridgenDlgBox != nullptr; }));
    EXPECT_EQ(promptTitle, "Open metric data file");
    EXPECT_EQ(ControlText(hGridgenDlgBox, IdGridgenPoints), "5");
    ASSERT_TRUE(RunUntil([] { return hGridgenDlgBox == nullptr; }));
    EXPECT_EQ(std::string(FileName), path);
    EXPECT_EQ(ScatterData.Size(), 5);
    EXPECT_EQ(Zgrid.xsize(), 10);
    EXPECT_EQ(GridGeneratedOK, 1);
    EXPECT_EQ(MainWidget()->windowTitle().toStdString().rfind("Tessoral - " + path, 0), 0u);
    EXPECT_EQ(hReadingDataDlgBox, nullptr);
    EXPECT_FALSE(NoticeShows());
}

// A path of more than 255 characters chosen in the prompt is read, not
// taken for a cancel, and names the window in full.
TEST_F(InputTest, LongPathIsReadInFull) {
    const std::string path = LongFolder(ScratchFolder()) + "/points.txt";
    ASSERT_TRUE(WriteWholeFile(path, ReadWholeFile(TestDataPath("gui_five_points.txt"))));
    AnswerPromptWith(path);
    Choose(CmdInputMetric);
    ASSERT_TRUE(RunUntil([] { return hGridgenDlgBox != nullptr; }));
    ASSERT_TRUE(RunUntil([] { return hGridgenDlgBox == nullptr; }));
    EXPECT_EQ(std::string(FileName), path);
    EXPECT_EQ(ScatterData.Size(), 5);
    EXPECT_EQ(MainWidget()->windowTitle().toStdString().rfind("Tessoral - " + path, 0), 0u);
}

TEST_F(InputTest, FileOfTwoPointsShowsMessageFiveAndKeepsTheGridShown) {
    Choose(CmdLoadTestData);  // a generated grid first
    ASSERT_TRUE(RunUntil([] { return hGridgenDlgBox != nullptr; }));
    ASSERT_TRUE(RunUntil([] { return hGridgenDlgBox == nullptr; }));
    ASSERT_EQ(GridGeneratedOK, 1);

    std::string shown;
    bool noticeWhileReading = false;
    AnswerPromptWith(TestDataPath("gui_two_points.txt"), [&] {
        WhenModalShows([&](QWidget* box) {  // the reader's message comes within the same command
            shown = BoxText(box);
            noticeWhileReading = NoticeShows();
            PressOk(box);
        });
    });
    const QString title = "Tessoral - Internal test data - x(1,10) y(1,10)";  // as the paint titles it
    ASSERT_TRUE(RunUntil([&] { return MainWidget()->windowTitle() == title; }));
    Choose(CmdInputMetric);
    ASSERT_TRUE(RunUntil([&] { return !shown.empty(); }));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(shown, "The input data had less than 3 data points and was  ignored.");
    EXPECT_TRUE(noticeWhileReading);
    EXPECT_FALSE(NoticeShows());
    EXPECT_EQ(hGridgenDlgBox, nullptr);
    // The test data and their grid stay, titled as before.
    EXPECT_EQ(ScatterData.Size(), 10);
    EXPECT_EQ(Zgrid.xsize(), 10);
    EXPECT_EQ(GridGeneratedOK, 1);
    EXPECT_EQ(std::string(FileName), "Internal test data");
    EXPECT_EQ(MainWidget()->windowTitle(), title);
}

TEST_F(InputTest, CancelledPromptChangesNothing) {
    Choose(CmdLoadTestData);
    ASSERT_TRUE(RunUntil([] { return hGridgenDlgBox != nullptr; }));
    ASSERT_TRUE(RunUntil([] { return hGridgenDlgBox == nullptr; }));
    AnswerPromptWith("");
    Choose(CmdInputDCA);
    ASSERT_TRUE(RunUntil([&] { return !promptTitle.empty(); }));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(promptTitle, "Open DCA data file");
    EXPECT_STREQ(FileName, "Internal test data");
    EXPECT_EQ(ScatterData.Size(), 10);
    EXPECT_EQ(GridGeneratedOK, 1);
}
