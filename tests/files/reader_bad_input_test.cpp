/*
 * Runs the three point readers on input that is malformed, out of range, unreadable, endless or
 * cut short, and checks how far each load got. A typical test writes its text to a file, calls a
 * loader with the shared window, and compares the return value, the boxes recorded by the platform
 * and the points left in the global ScatterData. A faulty record ends the input while the points
 * before it stay. With three or more points left the loaders return 1; with fewer they return 0,
 * the store is empty and Message5 appears. Boxes pile up from load to load, so loops clear them
 * before each load.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/parallel.h"
#include "reader_fixture.h"
#include "support/failing_allocator.h"

namespace {

using BadInputTest = ReaderFixture;

// Three good records, then the case's text as the fourth.
const std::string ThreeRecords = "1 1 1\n2 3 4\n5 6 7\n";

struct TokenCase {
    const char* fourthRecord;
    bool accepted;  // else a read failure at record 4
};

// Each text becomes the fourth record after three good ones, so a rejected text still returns 1
// with three points, and the failure box has to name record 4.
TEST_F(BadInputTest, OnlyPlainDecimalLiteralsAreNumbers) {
    const std::string fiftyDigits(50, '1');
    // The value is just 7, so this case turns on its length of 49 characters and not on the float
    // range.
    const std::string fortyNineDigits = std::string(48, '0') + "7";
    // Overflow and underflow are treated differently: 1e39 fits a double but not a float (maximum
    // about 3.4e38) and is a fault, while 1e-999 is too small for either and is still accepted.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"8 9 nan", false},
        {"8 9 inf", false},
        {"8 9 -inf", false},
        {"8 9 infinity", false},
        {"0x10 9 1", false},
        {"8 9 0x1p3", false},
        {"8 9 1e999", false},
        {"8 9 -1e400", false},
        {"8 9 1,5", false},
        {"8 9 1.2.3", false},
        {"8 9 1e", false},
        {"8 9 e5", false},
        {"8 9 .", false},
        {"8 9 +", false},
        {"8 9 1e+", false},
        {"8 9 --1", false},
        {"8 9 1.5f", false},
        {"8 9 1d5", false},
        {"8 9 +-1", false},
        {"8 9 1e5.5", false},
        {"8 9 1e39", false},
        {"1e300 9 1", false},
        {std::string("8 9 \x01", 5), false},
        {"8 9 " + fiftyDigits, false},
        {"8 9 " + fortyNineDigits, true},
        {"8 9 1e-999", true},
        {"8 9 -.5E+2", true},
        {"8 9 3.", true},
    };
    int index = 0;
    for (const auto& [record, accepted] : cases) {
        platform->boxes.clear();
        // The running index gives every case its own file, so the path expected in the failure box
        // belongs to this case alone.
        const std::string path = Write("case" + std::to_string(index++) + ".txt", ThreeRecords + record + "\n");
        EXPECT_EQ(LoadFileMetricData(window, path.c_str()), 1) << record;
        if (accepted) {
            EXPECT_TRUE(platform->boxes.empty()) << record;
            EXPECT_EQ(ScatterData.Size(), 4) << record;
        } else {
            // Comparing the whole list also proves that there is exactly one box, with no further
            // message after the read failure.
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{Failure(MetricFailure, path, 4)}) << record;
            EXPECT_EQ(ScatterData.Size(), 3) << record;
        }
        // Runs for accepted and rejected records alike: a rejected value must not have reached the
        // store either.
        for (long i = 0; i < ScatterData.Size(); ++i) {
            EXPECT_TRUE(std::isfinite(ScatterData.x(i)) && std::isfinite(ScatterData.y(i)) &&
                        std::isfinite(ScatterData.z(i)))
                << record;
        }
    }
}

// A record whose value fits a float but would stretch the extent of x, y
// or z beyond the float range (the z shift and the grid lines are worked out
// from those extents) ends the input like a value that does not fit.
TEST_F(BadInputTest, RecordsThatStretchAnExtentBeyondTheFloatRangeAreFaults) {
    // Spans are held against the float maximum of about 3.4028e38. The third case spans 3e38 +
    // 1e38 = 4e38 in x and fails; the fifth spans 3.3e38 + 1e37 = 3.4e38 in z and passes. In the
    // last case 5e38 is itself too large for a float, yet the first three records are kept because
    // x is stored less an offset of 5e38; only the fourth, at -5e38 - 5e38 = -1e39, fails.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"0 0 3e38\n1 0 0\n0 1 0\n1 1 -3e38\n", false},  // z from -3e38 to 3e38
        {"0 0 1\n1 0 2\n0 1 3\n-3.4e38 1 4\n", true},    // x from -3.4e38 to 1: the span still fits
        {"0 0 1\n3e38 0 2\n0 1 3\n-1e38 1 4\n", false},
        {"0 0 1\n1 0 2\n0 2e38 3\n1 -2e38 4\n", false},
        {"0 0 -1e37\n1 0 2\n0 1 3\n1 1 3.3e38\n", true},
        {"5e38 0 1\n5.00001e38 1 2\n5e38 2 3\n-5e38 1 4\n", false},  // normalized x of -1e39
    };
    int index = 0;
    for (const auto& [content, accepted] : cases) {
        platform->boxes.clear();
        const std::string path = Write("span" + std::to_string(index++) + ".txt", content);
        EXPECT_EQ(LoadFileMetricData(window, path.c_str()), 1) << content;
        if (accepted) {
            EXPECT_TRUE(platform->boxes.empty()) << content;
            EXPECT_EQ(ScatterData.Size(), 4) << content;
        } else {
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{Failure(MetricFailure, path, 4)}) << content;
            EXPECT_EQ(ScatterData.Size(), 3) << content;
        }
        // The extents are checked after rejected records too, since a record that is refused must
        // not have widened them already.
        EXPECT_TRUE(std::isfinite(ScatterData.zMax()) && std::isfinite(ScatterData.xMax() - ScatterData.xMin()) &&
                    std::isfinite(ScatterData.yMax() - ScatterData.yMin()))
            << content;
    }
}

enum Reader { Metric, NOS, DCA };

int Load(Reader reader, HWND& window, const std::string& path) {
    switch (reader) {
    case Metric: return LoadFileMetricData(window, path.c_str());
    case NOS: return LoadFileNOSData(window, path.c_str());
    case DCA: return LoadFileDCAData(window, path.c_str());
    }
    // Reached only by a value outside the enumerators; no case expects -1, so it would show up as
    // a failed comparison.
    return -1;
}

// Picks the text that belongs to the reader under test; the caller passes it to Failure with the
// path and the record number.
const std::string& FailureStart(Reader reader) {
    return reader == Metric ? MetricFailure : reader == NOS ? NOSFailure : DCAFailure;
}

struct FileCase {
    const char* name;
    Reader reader;
    // A std::string and not a character pointer, so that content with NUL bytes keeps its full
    // length.
    std::string content;
    int result;
    // Points read before the input ended, not always what the store holds: "one record" has 1
    // here, but the test expects an empty store for anything below three.
    long points;
    long failureRecord;  // 0: no read-failure box
};

TEST_F(BadInputTest, DamagedFilesKeepWhatWasReadBeforeTheFault) {
    // The literal is split after \x7f because E is a hex digit and would be taken into the escape.
    // The explicit length of 20 carries the text past its NUL bytes: 19 bytes written out plus the
    // literal's terminator.
    const std::string garbage(
        "\x7f"
        "ELF\x02\x01\x01\x00\x00\x00\xff\xfe\n\r\x00 3 4",
        20);
    // Two kinds of ending are told apart. A file that stops inside a record drops that record
    // without a read-failure box, while text that cannot be a field is reported with its record
    // number. The two NOS integers beyond 32 bits, 4294967296 and -21474836480, are multiples of
    // 2^32, so cutting them to 32 bits would turn both into a plausible 0.
    const std::vector<FileCase> cases = {
        {"empty metric", Metric, "", 0, 0, 0},
        {"empty NOS", NOS, "", 0, 0, 0},
        {"empty DCA", DCA, "", 0, 0, 0},
        {"blank lines", Metric, "\n \r\n\t\n", 0, 0, 0},
        {"blank DCA lines", DCA, "\r\n\r\n\n", 0, 0, 0},
        {"one record", Metric, "1 2 3\n", 0, 1, 0},
        {"two records", NOS, "1000000 2000000 3\n1000100 2000100 4\n", 0, 2, 0},
        {"two DCA records", DCA, "a,1,2,3,\nb,2,3,4,\n", 0, 2, 0},
        {"binary metric", Metric, garbage, 0, 0, 1},
        {"binary NOS", NOS, garbage, 0, 0, 1},
        {"binary DCA", DCA, garbage, 0, 0, 1},
        {"binary after points", Metric, ThreeRecords + garbage, 1, 3, 4},
        {"ends inside a record", Metric, ThreeRecords + "8 9", 1, 3, 0},
        {"ends after z without line end", Metric, ThreeRecords + "8 9 10", 1, 4, 0},
        {"NOS ends inside a record", NOS, "1000000 2000000 3\n1000100 2000100 4\n1000200 2000300 5\n7", 1, 3, 0},
        {"DCA ends inside a record", DCA, "a,1,2,3,\nb,2,3,4,\nc,3,1,5,\nd,4,5", 1, 3, 0},
        {"DCA ends after a comma", DCA, "a,1,2,3,\nb,2,3,4,\nc,3,1,5,\nd,4,5,", 1, 3, 0},
        {"DCA ends in the identifier", DCA, "a,1,2,3,\nb,2,3,4,\nc,3,1,5,\nd", 1, 3, 0},
        {"DCA empty field", DCA, "a,1,2,3,\nb,2,3,4,\nc,3,1,5,\nd,,5,6,\n", 1, 3, 4},
        {"DCA field of 50 characters", DCA, "a,1,2,3,\nb,2,3,4,\nc,3,1,5,\nd," + std::string(50, '1') + ",5,6,\n", 1, 3,
         4},
        {"DCA field of 49 characters", DCA, "a,1,2,3,\nb,2,3,4,\nc,3,1,5,\nd," + std::string(48, ' ') + "1,5,6,\n", 1,
         4, 0},
        {"DCA hex", DCA, "a,1,2,3,\nb,2,3,4,\nc,3,1,5,\nd,0x1,5,6,\n", 1, 3, 4},
        {"NOS hex", NOS, "1000000 2000000 3\n1000100 2000100 4\n1000200 2000300 5\n0x10 1 1\n", 1, 3, 4},
        {"NOS beyond 32 bits", NOS, "1000000 2000000 3\n1000100 2000100 4\n1000200 2000300 5\n4294967296 1 1\n", 1, 3,
         4},
        {"NOS below 32 bits", NOS, "1000000 2000000 3\n1000100 2000100 4\n1000200 2000300 5\n-21474836480 1 1\n", 1, 3,
         4},
        {"NOS z not finite", NOS, "1000000 2000000 3\n1000100 2000100 4\n1000200 2000300 5\n1 1 inf\n", 1, 3, 4},
    };
    for (const FileCase& c : cases) {
        // Points of the previous case must not count in this one. The boxes are cleared after the
        // reset, so only those of the load are compared.
        SetStartupState(window);
        platform->boxes.clear();
        const std::string path = Write("data.txt", c.content);
        EXPECT_EQ(Load(c.reader, window, path), c.result) << c.name;
        std::vector<std::string> expected;
        if (c.failureRecord) expected.push_back(Failure(FailureStart(c.reader), path, c.failureRecord));
        // The order matters: the read failure comes first, then the message about too few points.
        // "binary metric" therefore expects both boxes, and "empty metric" only the second.
        if (c.points < 3) expected.push_back(Message5);
        EXPECT_EQ(BoxTexts(), expected) << c.name;
        EXPECT_EQ(ScatterData.Size(), c.points < 3 ? 0 : c.points) << c.name;
        EXPECT_EQ(platform->cursor, CursorShape::Arrow) << c.name;
    }
}

TEST_F(BadInputTest, NamesThatCannotBeReadLeaveThePreviousDataInPlace) {
    const std::string good = TestDataPath("readers_millions.txt");
    ASSERT_EQ(LoadFileMetricData(window, good.c_str()), 1);
    const long points = ScatterData.Size();
    const int gridSize = Zgrid.xsize();
    // The last grid line serves as a fingerprint of the grid: rebuilding it from other data could
    // keep the size but move this line.
    const float lastLine = Zgrid.x(gridSize - 1);

    // Three ways for a name to fail: a directory, a file that does not exist, and a path that
    // treats a plain file as a directory.
    std::vector<std::string> names = {folder, folder + "/missing.txt", Write("plain.txt", "1 2 3\n") + "/below"};
    const std::string locked = Write("locked.txt", "1 2 3\n4 5 6\n7 8 9\n");
    chmod(locked.c_str(), 0);
    if (geteuid() != 0) names.push_back(locked);  // the superuser may read it anyway
    for (Reader reader : {Metric, NOS, DCA})
        for (const std::string& name : names) {
            platform->boxes.clear();
            // With the titles cleared as well, the title compared below must have been set by this
            // load.
            platform->titles.clear();
            // Unlike an empty file, which gives Message5 and an empty store, a name that cannot be
            // read must leave points and grid untouched.
            EXPECT_EQ(Load(reader, window, name), 0) << name;
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{Message2}) << name;
            EXPECT_EQ(platform->titles[window], "Tessoral");
            EXPECT_EQ(ScatterData.Size(), points);
            EXPECT_EQ(Zgrid.xsize(), gridSize);
            EXPECT_EQ(Zgrid.x(gridSize - 1), lastLine);
            EXPECT_EQ(NOSData, 0);
        }
}

TEST_F(BadInputTest, VeryLongLinesAreReadAcrossBufferEnds) {
    // One line of 150,000 records (about 3 MB): many tokens straddle the
    // reader's buffer boundaries.
    const long records = 150000;
    std::string content;
    content.reserve(records * 24);
    for (long i = 0; i < records; ++i) {
        content += std::to_string(1000000 + i) + ".25 ";
        content += std::to_string(2000000 + (i * 7) % 1000) + ".5 ";
        content += std::to_string(i % 977) + " ";
    }
    const std::string path = Write("long.txt", content);
    ASSERT_EQ(LoadFileMetricData(window, path.c_str()), 1);
    EXPECT_TRUE(platform->boxes.empty());
    ASSERT_EQ(ScatterData.Size(), records);
    for (long i = 0; i < records; ++i) {
        // The first record's x of 1000000.25 is taken off every x, so record i is stored as
        // exactly i; y loses 2000000.5 in the same way. Whole numbers this small are exact in a
        // float, which allows comparison for equality.
        ASSERT_EQ(ScatterData.x(i), float(i)) << i;
        ASSERT_EQ(ScatterData.y(i), float((i * 7) % 1000)) << i;
        ASSERT_EQ(ScatterData.z(i), float(i % 977)) << i;
    }
}

// A named pipe without a writer reads as an empty file instead of waiting
// for one; a pipe that holds data (a shell's process substitution) is read.
TEST_F(BadInputTest, PipesAreReadWithoutWaitingForAWriter) {
    const std::string fifo = folder + "/pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (Reader reader : {Metric, NOS, DCA}) {
        platform->boxes.clear();
        EXPECT_EQ(Load(reader, window, fifo), 0);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{Message5});
    }

    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const std::string content = ThreeRecords + "8 9 10\n";
    // Nothing reads the pipe yet, but the 25 bytes fit in its buffer, so the write does not block.
    ASSERT_EQ(write(ends[1], content.data(), content.size()), ssize_t(content.size()));
    // Closing the only write end lets the reader find the end of the input after the data.
    close(ends[1]);
    platform->boxes.clear();
    // /dev/fd/N names a descriptor this process already has open, so ends[0] must stay open until
    // the load has returned.
    EXPECT_EQ(LoadFileMetricData(window, ("/dev/fd/" + std::to_string(ends[0])).c_str()), 1);
    close(ends[0]);
    EXPECT_TRUE(platform->boxes.empty());
    EXPECT_EQ(ScatterData.Size(), 4);
}

TEST_F(BadInputTest, AnEndlessTokenEndsTheInputAtOnce) {
    // 3 << 20 makes a token of 3,145,728 digits, longer than the 1 MB chunks in which the file is
    // read, so its end is never within the chunk where it starts.
    const std::string path = Write("digits.txt", ThreeRecords + std::string(3 << 20, '7') + "\n");
    EXPECT_EQ(LoadFileMetricData(window, path.c_str()), 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Failure(MetricFailure, path, 4)});
    EXPECT_EQ(ScatterData.Size(), 3);

    // The same for DCA, where the endless token is an identifier that never meets its comma.
    const std::string line = Write("dca.txt", "a,1,2,3,\nb,2,3,4,\nc,3,1,5,\n" + std::string(3 << 20, 'x') + "\n");
    platform->boxes.clear();
    EXPECT_EQ(LoadFileDCAData(window, line.c_str()), 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Failure(DCAFailure, line, 4)});
    EXPECT_EQ(ScatterData.Size(), 3);
}

TEST_F(BadInputTest, InputStopsAtThePointLimit) {
    const long limit = ScatterData.MaximumPoints();
    std::string content;
    content.reserve((limit + 10) * 12);
    // Five records more than the store takes, laid out as a lattice 1000 points wide, so the
    // reader must stop with input still left.
    for (long k = 0; k < limit + 5; ++k) content += std::to_string(k % 1000) + ' ' + std::to_string(k / 1000) + " 1\n";
    const std::string path = Write("many.txt", content);
    content.clear();
    // clear() alone keeps the capacity; this asks for the large text's memory back before the load
    // needs its own.
    content.shrink_to_fit();
    EXPECT_EQ(LoadFileMetricData(window, path.c_str()), 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Message3});
    EXPECT_EQ(ScatterData.Size(), limit);
    // The last slot holds record limit - 1, so the surplus records were dropped and did not
    // overwrite it.
    EXPECT_EQ(ScatterData.x(limit - 1), float((limit - 1) % 1000));
    EXPECT_EQ(PointLimit, limit);
}

// A point block that cannot be allocated ends the input as the point limit
// does: one report, the points read so far kept and gridded; alike on one
// thread and on several.
TEST_F(BadInputTest, InputStopsAtTheFirstBlockThatCannotBeAllocated) {
    std::string content;
    for (long k = 0; k < 3 * ScatData::Blocksize; ++k)
        content += std::to_string(k % 100) + ' ' + std::to_string(k / 100) + " 1\n";
    const std::string path = Write("many.txt", content);
    const int threads = WorkerThreads();
    for (const int count : {1, 4}) {
        WorkerThreads(count);
        platform->boxes.clear();
        // A block of 2048 records (49152 bytes) after the first one (none
        // when an earlier test left the store's blocks allocated); the grid
        // and the reading's own buffers are of other sizes.
        FailOneAllocation(45000, 55000, count == 1 ? 1 : 0);
        const int read = LoadFileMetricData(window, path.c_str());
        StopFailingAllocations();
        if (!AllocationRefused()) {
            // GTEST_SKIP returns from the test, so the thread count has to be put back before it.
            WorkerThreads(threads);
            GTEST_SKIP() << "an earlier test in this process left the store's blocks allocated";
        }
        EXPECT_EQ(read, 1);
        ASSERT_EQ(platform->boxes.size(), 1u) << count << " threads";
        EXPECT_EQ(platform->boxes[0].caption, "Assertion Failure");
        EXPECT_NE(platform->boxes[0].text.find("\"array[b] != 0\""), std::string::npos) << platform->boxes[0].text;
        EXPECT_EQ(ScatterData.Size(), ScatData::Blocksize) << count << " threads";
    }
    WorkerThreads(threads);
}

// Pins the switch to the limit itself: one below passes without a box, and the limit already stops
// the input.
TEST_F(BadInputTest, CheckLimitsStopsExactlyAtTheLimit) {
    ResetTitleAndLimit(window);
    EXPECT_EQ(CheckLimits(PointLimit - 1), 0);
    EXPECT_TRUE(platform->boxes.empty());
    EXPECT_EQ(CheckLimits(PointLimit), 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Message3});
}

// The observer is a plain function without captured state, so its calls are gathered here; the
// test empties the list before it reads.
std::vector<std::pair<long long, long long>> progressCalls;
void RecordProgress(long long bytesRead, long long totalBytes) { progressCalls.emplace_back(bytesRead, totalBytes); }

TEST_F(BadInputTest, ProgressIsReportedPerChunkUpToTheFileSize) {
    std::string content;
    for (int i = 0; content.size() < (5u << 20) / 2; ++i)
        content += std::to_string(i) + " " + std::to_string(i % 13) + " 2\n";
    const std::string path = Write("progress.txt", content);
    progressCalls.clear();
    SetReadProgressObserver(RecordProgress);
    EXPECT_EQ(LoadFileMetricData(window, path.c_str()), 1);
    // Removed before the assertions, because a failing ASSERT returns from the test and would
    // leave the observer in place for later ones.
    SetReadProgressObserver(nullptr);
    // The content just passes 2,621,440 bytes, which makes two chunks of 1,048,576 and one of
    // about half that. The byte counts are running totals, so the last one equals the file size.
    ASSERT_EQ(progressCalls.size(), 3u);  // 2.5 MB in 1 MB chunks
    for (const auto& [read, total] : progressCalls) EXPECT_EQ(total, (long long)content.size());
    EXPECT_EQ(progressCalls[0].first, 1 << 20);
    EXPECT_EQ(progressCalls.back().first, (long long)content.size());
}

std::string shrinkingPath;
void CutAfterTheFirstChunk(long long bytesRead, long long) {
    // bytesRead is a running total, so it equals 1 MB only in the first call and the file is cut
    // once, while the reader is still working on it.
    if (bytesRead == 1 << 20) truncate(shrinkingPath.c_str(), 1 << 20);
}

// A file cut to its first megabyte while it is read: the points of that
// megabyte are kept, and the read ends with the read-failure report naming
// the record after them.
TEST_F(BadInputTest, FileThatShrinksWhileReadEndsWithTheReadFailure) {
    std::string content;
    char record[32];
    for (int i = 0; content.size() < (2u << 20); ++i) {
        // The fixed width makes the cut fall between two records: 1,048,576 / 16 = 65,536 whole
        // records remain, and the failure names number 65,537. A record of varying length would be
        // split by the cut.
        std::snprintf(record, sizeof record, "%06d %06d 2\n", i, (i * 7) % 1000);  // 16 bytes
        content += record;
    }
    shrinkingPath = Write("shrinking.txt", content);
    SetReadProgressObserver(CutAfterTheFirstChunk);
    EXPECT_EQ(LoadFileMetricData(window, shrinkingPath.c_str()), 1);
    SetReadProgressObserver(nullptr);
    EXPECT_EQ(ScatterData.Size(), (1 << 20) / 16);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Error reading scattered data points from file " + shrinkingPath +
                                                   " at line number 65537. Input terminated. "});
}

}  // namespace
