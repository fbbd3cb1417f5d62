/*
 * Writes small CSV texts to a scratch folder, loads them with LoadFileCSVData and compares the
 * stored points, the return value and the message boxes with what the text should give.
 * CsvColumnNames selects the x, y and z columns for later loads, so it is called before a load
 * that needs other columns. A load returns 1 when enough points were stored, even if a fault cut
 * the input short, and 0 otherwise.
 */
#include "model/number_format.h"
#include "reader_fixture.h"

namespace {

const std::string CSVFailure = "Error reading CSV formatted data points from file ";

class CSVReaderTest : public ReaderFixture {
protected:
    void TearDown() override {
        // The column setting outlives a test; without this reset the names east,north,height would
        // carry over to a test whose files call their columns x,y,z.
        CsvColumnNames("x,y,z");
        ReaderFixture::TearDown();
    }
    // The points read, as "x y z" of the input values.
    std::vector<std::string> Points() const {
        std::vector<std::string> points;
        // Stored x and y are offsets from the normalization, and z is shifted by zAdjust so that
        // the lowest is 0. For Square the lowest z is 1.5, so zAdjust is -1.5 and the stored 0
        // gives back 0 - (-1.5) = 1.5.
        for (long k = 0; k < ScatterData.Size(); ++k)
            points.push_back(FormatGeneral(ScatterData.x(k) + xNormalization, 3) + " " +
                             FormatGeneral(ScatterData.y(k) + yNormalization, 3) + " " +
                             FormatGeneral(double(ScatterData.z(k)) - ScatterData.zAdjust(), 3));
        return points;
    }
};

const std::vector<std::string> Square = {"10 20 1.5", "11 20 2", "10 21 3", "11 21 4"};

// Every way the same four points may be written: headers, comments, blank
// lines, line ends, quotes, semicolons with decimal commas, a byte order
// mark, columns in another order and further columns.
TEST_F(CSVReaderTest, ReadsTheColumnsWhateverTheLayout) {
    struct Case {
        const char* name;
        std::string text;
        const char* columns;
    };
    // A column is chosen by name or by a number counted from 1: 2,3,4 passes over id and takes the
    // next three. E, N and Depth match none of the names asked for, yet that file loads, its three
    // columns being taken in order.
    const Case cases[] = {
        {"no header", "10,20,1.5\n11,20,2\n10,21,3\n11,21,4\n", "x,y,z"},
        {"header, CR LF, no last line end", "x,y,z\r\n10,20,1.5\r\n11,20,2\r\n10,21,3\r\n11,21,4", "x,y,z"},
        {"comments and blank lines", "# export\n\nX, Y, Z\n# points\n10,20,1.5\n\n11,20,2\n10,21,3\n11,21,4\n",
         "x,y,z"},
        {"quotes and blanks", "\"x\",\"y\",\"z\"\n \"10\" , 20 ,1.5\n11,20,2\n10,21,3\n11,21,4\n", "x,y,z"},
        {"semicolons, decimal commas", "x;y;z\n10;20;1,5\n11;20;2\n10;21;3\n11;21;4\n", "x,y,z"},
        {"byte order mark", "\xEF\xBB\xBFx,y,z\n10,20,1.5\n11,20,2\n10,21,3\n11,21,4\n", "x,y,z"},
        {"other names, three columns", "E,N,Depth\n10,20,1.5\n11,20,2\n10,21,3\n11,21,4\n", "x,y,z"},
        {"more columns, in another order", "id,z,note,y,x\na,1.5,\"a, b\",20,10\nb,2,,20,11\nc,3,,21,10\nd,4,,21,11\n",
         "x,y,z"},
        {"named columns", "id,east,north,depth\n1,10,20,1.5\n2,11,20,2\n3,10,21,3\n4,11,21,4\n", "east,north,depth"},
        {"numbered columns", "id,east,north,depth\n1,10,20,1.5\n2,11,20,2\n3,10,21,3\n4,11,21,4\n", "2,3,4"},
        {"numbered columns, no header", "1,10,20,1.5\n2,11,20,2\n3,10,21,3\n4,11,21,4\n", "2,3,4"},
    };
    for (const Case& c : cases) {
        platform->boxes.clear();
        CsvColumnNames(c.columns);
        const std::string path = Write("points.csv", c.text);
        EXPECT_EQ(LoadFileCSVData(window, path.c_str()), 1) << c.name;
        EXPECT_TRUE(platform->boxes.empty()) << c.name;
        EXPECT_EQ(Points(), Square) << c.name;
        EXPECT_EQ(NOSData, 0);
    }
}

// A faulty record ends the input with the points before it, numbered among
// the data lines; columns that cannot be found refuse the file.
TEST_F(CSVReaderTest, FaultsAndMissingColumnsAreReported) {
    // The comment, the header and the blank line are not counted, so these are records 1 to 3 and
    // the line a case appends is number 4.
    const std::string good = "# survey\nx,y,z\n10,20,1.5\n11,20,2\n\n10,21,3\n";
    struct Case {
        const char* name;
        std::string last;
    };
    // 1e39 fits a double but exceeds the largest float, about 3.4e38. In the long line only the
    // 5000 blanks are at fault.
    const Case cases[] = {
        {"letters", "11,21,deep\n"},
        {"a column short", "11,21\n"},
        {"further columns, then an empty z", "11,21,4,5\n11,2,1\n11,21,\n"},
        {"a line too long", "11,21,4" + std::string(5000, ' ') + "\n"},
        {"z beyond float", "11,21,1e39\n"},
    };
    for (const Case& c : cases) {
        platform->boxes.clear();
        const std::string path = Write("faulty.csv", good + c.last);
        EXPECT_EQ(LoadFileCSVData(window, path.c_str()), 1) << c.name;
        if (std::string(c.name) == "further columns, then an empty z") {
            // Further columns are ignored: the fourth line is a point, the sixth the fault.
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{Failure(CSVFailure, path, 6)});
            continue;
        }
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{Failure(CSVFailure, path, 4)}) << c.name;
        EXPECT_EQ(ScatterData.Size(), 3) << c.name;
    }

    platform->boxes.clear();
    // With four columns and none named x, y or z there is no order to fall back on. The refusal
    // shows one box, without the message about too few points.
    const std::string other = Write("other.csv", "id,east,north,depth\n1,10,20,1.5\n");
    EXPECT_EQ(LoadFileCSVData(window, other.c_str()), 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{CSVFailure + other +
                                                   ": its header line has no column named x, y or z (its columns: "
                                                   "id, east, north, depth); choose the x, y and z columns with "
                                                   "--columns. "});
    platform->boxes.clear();
    CsvColumnNames("east,north,height");
    EXPECT_EQ(LoadFileCSVData(window, other.c_str()), 0);
    EXPECT_NE(BoxTexts().at(0).find("no column named height"), std::string::npos);
    platform->boxes.clear();
    // The setting is still east,north,height from above. Names need a header to be looked up in;
    // column numbers work without one.
    const std::string headerless = Write("plain.csv", "10,20,1.5\n11,20,2\n10,21,3\n");
    EXPECT_EQ(LoadFileCSVData(window, headerless.c_str()), 0);
    EXPECT_NE(BoxTexts().at(0).find("it has no header line to find the columns east,north,height in"),
              std::string::npos);
}

TEST_F(CSVReaderTest, SamplingAndTheUsualMessagesApply) {
    KeepEveryNth(2);
    // Records 1, 3, 5 and 7 are kept, which are the Square points; a count off by one would store
    // the 0,0,0 records instead.
    const std::string path = Write("every.csv", "x,y,z\n10,20,1.5\n0,0,0\n11,20,2\n0,0,0\n10,21,3\n0,0,0\n11,21,4\n");
    EXPECT_EQ(LoadFileCSVData(window, path.c_str()), 1);
    EXPECT_EQ(Points(), Square);
    KeepEveryNth(1);
    const std::string two = Write("two.csv", "x,y,z\n1,2,3\n2,3,4\n");
    EXPECT_EQ(LoadFileCSVData(window, two.c_str()), 0);
    const std::string missing = folder + "/none.csv";
    EXPECT_EQ(LoadFileCSVData(window, missing.c_str()), 0);
    // Boxes are not cleared between the loads, so this one comparison also shows that the sampled
    // load gave no message.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{Message5, Message2}));
}

}  // namespace
