// The point readers on several threads against the record-by-record reader
// of one thread: the same points in the same order, the same offsets, the
// same boxes and the same grid, for every format, with windows and chunks
// small enough to put a cut at every byte of records, fields and line ends.
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "base/parallel.h"
#include "files/LOADDATA_chunks.h"
#include "files/LOADDATA_take.h"
#include "reader_fixture.h"
#include "support/failing_allocator.h"

namespace {

enum class Format { Metric, Nos, Dca };

struct Outcome {
    int returned = 0;
    std::vector<std::tuple<float, float, float, int, std::string>> points;
    double xNormalization = 0, yNormalization = 0;
    float zAdjust = 0;
    int nos = 0;
    std::vector<std::string> boxes;  // caption and text
    int xsize = 0, ysize = 0;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* out) {
    *out << "returned " << o.returned << ", " << o.points.size() << " points, boxes:";
    for (const std::string& box : o.boxes) *out << " [" << box << "]";
}

struct Sizes {
    std::size_t window, chunk;
};
// A cut at every byte, at every 7th, at every 200th, and the defaults.
const Sizes sizes[] = {{2048, 1}, {2048, 7}, {3000, 200}, {0, 0}};

class ChunkedReaderTest : public ReaderFixture {
protected:
    void TearDown() override {
        SetChunkedReadSizes(0, 0);
        WorkerThreads(savedThreads);
        ReaderFixture::TearDown();
    }

    Outcome Read(Format format, const std::string& path, int every, int ignoreZero) {
        KeepEveryNth(every);
        IgnoreZzero(ignoreZero);
        platform->boxes.clear();
        SetStartupState(window);
        Outcome o;
        o.returned = format == Format::Metric ? LoadFileMetricData(window, path.c_str())
                     : format == Format::Nos  ? LoadFileNOSData(window, path.c_str())
                                              : LoadFileDCAData(window, path.c_str());
        for (long i = 0; i < ScatterData.Size(); ++i)
            o.points.emplace_back(ScatterData.x(i), ScatterData.y(i), ScatterData.zStored(i), ScatterData.flags(i),
                                  ScatterData.comment(i));
        o.xNormalization = xNormalization;
        o.yNormalization = yNormalization;
        o.zAdjust = ScatterData.zAdjust();
        o.nos = NOSData;
        for (const auto& box : platform->boxes) o.boxes.push_back(box.caption + ": " + box.text);
        o.xsize = Zgrid.xsize();
        o.ysize = Zgrid.ysize();
        return o;
    }

    // The file read on one thread, then on several with every size of window
    // and chunk: every outcome the same.
    // With `guessed`, the prefix pass found every chunk's first record.
    void ExpectSameOnThreads(Format format, const std::string& content, int every = 1, int ignoreZero = 1,
                             const std::string& name = "points.txt", bool guessed = true) {
        const std::string path = Write(name, content);
        WorkerThreads(1);
        const Outcome expected = Read(format, path, every, ignoreZero);
        for (const int threads : {2, 5}) {
            WorkerThreads(threads);
            for (const Sizes& size : sizes) {
                SetChunkedReadSizes(size.window, size.chunk);
                EXPECT_EQ(Read(format, path, every, ignoreZero), expected)
                    << name << ", every " << every << ", " << threads << " threads, window " << size.window
                    << ", chunk " << size.chunk;
                if (guessed) {
                    EXPECT_EQ(ChunksParsedAgain(), 0u) << name << ", chunk " << size.chunk;
                }
            }
        }
        SetChunkedReadSizes(0, 0);
    }

    int savedThreads = WorkerThreads();
};

// Metric records with every kind of white space between and within records,
// numbers in every form the grammar takes, and the ways a file goes wrong.
TEST_F(ChunkedReaderTest, MetricRecordsAndFaultsAreTakenAsOneThreadTakesThem) {
    const char* separators[] = {" ", "\t", "\r\n", "\n", "\r", "  \n\n", "\v", "\f", " \r\r "};
    const char* numbers[] = {"12.5", "-3", "+7", ".5", "5.", "1e3", "-2.5E-2", "0", "123456.789", "6000000.25"};
    std::mt19937 random(11);
    std::string records;
    for (int k = 0; k < 1200; ++k) {
        for (int field = 0; field < 3; ++field) {
            records += field == 0 && k % 97 == 0 ? std::to_string(k) : numbers[random() % 10];
            records += separators[random() % 9];
        }
    }
    ExpectSameOnThreads(Format::Metric, records);
    ExpectSameOnThreads(Format::Metric, records, 3);
    ExpectSameOnThreads(Format::Metric, records.substr(0, records.size() - 7));  // a record cut by the end

    const std::size_t middle = records.size() / 2;
    const auto with = [&](const std::string& inserted) {
        return records.substr(0, middle) + inserted + records.substr(middle);
    };
    ExpectSameOnThreads(Format::Metric, with(" 1,5 "));                  // a decimal comma
    ExpectSameOnThreads(Format::Metric, with(std::string(5000, ' ')));   // white space beyond a window
    ExpectSameOnThreads(Format::Metric, with(" " + std::string(60, '7') + " "));  // a token too long
    ExpectSameOnThreads(Format::Metric, with(" 1." + std::string(47, '0') + " "));  // the longest number
    ExpectSameOnThreads(Format::Metric, with(std::string(" 5\0 ", 4)));           // a NUL byte
    ExpectSameOnThreads(Format::Metric, with(" 1e39 1e39 1e39 "));              // z beyond the float range
    ExpectSameOnThreads(Format::Metric, with(" 1e300 1 1 "));                   // x beyond it once normalized
    ExpectSameOnThreads(Format::Metric, "1 1 1\n3e38 1 1\n-3e38 1 1\n4 4 4\n");  // an extent beyond it
    ExpectSameOnThreads(Format::Metric, "1 2 3 4 5 6 7 8 9 10 11 12 13 x", 2);
    ExpectSameOnThreads(Format::Metric, "x y z\n1 2 3\n");
    ExpectSameOnThreads(Format::Metric, "");
    ExpectSameOnThreads(Format::Metric, std::string(9000, '\n') + "1 2 3 4 5 6 7 8 9 10 11 12");
}

TEST_F(ChunkedReaderTest, MetricFixturesReadAlike) {
    for (const char* fixture : {"readers_across_lines.txt", "readers_header.txt", "readers_sampled.txt",
                                "readers_millions.txt", "batch_lattice.txt", "gui_five_points.txt"}) {
        const std::string content = ReadWholeFile(TestDataPath(fixture));
        ASSERT_FALSE(content.empty()) << fixture;
        for (const int every : {1, 3}) ExpectSameOnThreads(Format::Metric, content, every, 1, fixture);
    }
}

TEST_F(ChunkedReaderTest, NosRecordsAndFaultsAreTakenAsOneThreadTakesThem) {
    std::string records;
    for (int k = 0; k < 900; ++k)
        records += std::to_string(45301525 + k * 13) + (k % 5 ? " " : "\n") + std::to_string(-122301000 - k * 7) +
                   (k % 7 ? "\t" : "\r\n") + std::to_string(k % 17) + "." + std::to_string(k % 10) + "\n";
    ExpectSameOnThreads(Format::Nos, records);
    ExpectSameOnThreads(Format::Nos, records, 4);
    const std::size_t middle = records.find('\n', records.size() / 2) + 1;
    const auto with = [&](const std::string& inserted) {
        return records.substr(0, middle) + inserted + records.substr(middle);
    };
    ExpectSameOnThreads(Format::Nos, with("4567890 45301525 1\n"));      // an angle out of range: message 17
    ExpectSameOnThreads(Format::Nos, with("45301525.5 45301525 1\n"));   // a decimal where an integer belongs
    ExpectSameOnThreads(Format::Nos, with("99999999999 45301525 1\n"));  // beyond 32 bits
    ExpectSameOnThreads(Format::Nos, with("45301525 45301525 1e39\n"));  // z beyond the float range
    ExpectSameOnThreads(Format::Nos, ReadWholeFile(TestDataPath("readers_nos.txt")), 1, 1, "readers_nos.txt");
}

// DCA lines of every length and line end, with the records that do not keep
// to one line: an identifier or a field running over a line end, a z without
// its comma running into the next line, a rest far longer than is kept.
TEST_F(ChunkedReaderTest, DcaLinesAndRecordsOverLinesAreTakenAsOneThreadTakesThem) {
    const char* ends[] = {"\n", "\r\n", "\r", "\n\n", "\r\n\r\n"};
    std::mt19937 random(5);
    std::string lines;
    for (int k = 0; k < 700; ++k) {
        std::string identifier = "P" + std::to_string(k);
        if (k % 11 == 0) identifier = "";
        if (k % 13 == 0) identifier = "id " + std::to_string(k % 100);
        const std::string z = k % 9 == 0 ? "0" : std::to_string(k % 31) + ".25";
        const std::size_t restLength = random() % 160;
        std::string rest;
        for (std::size_t c = 0; c < restLength; ++c) rest += char('a' + random() % 26);
        lines += identifier + "," + (k % 4 ? "" : "  ") + std::to_string(1000 + k) + ".5," + std::to_string(2000 + k % 37) +
                 "," + z + "," + rest + ends[random() % 5];
    }
    for (const int ignoreZero : {0, 1}) ExpectSameOnThreads(Format::Dca, lines, 1, ignoreZero);
    ExpectSameOnThreads(Format::Dca, lines, 2);

    const std::size_t middle = lines.find('\n', lines.size() / 2) + 1;
    const auto with = [&](const std::string& inserted) {
        return lines.substr(0, middle) + inserted + lines.substr(middle);
    };
    ExpectSameOnThreads(Format::Dca, with("ab\ncd,1,2,3,identifier over two lines\n"), 1, 1, "lines.txt", false);
    ExpectSameOnThreads(Format::Dca, with("F1,\n 5,6,7,a field after a line end\n"), 1, 1, "lines.txt", false);
    ExpectSameOnThreads(Format::Dca, with("Q1,1,2,3\nQ2,4,5,6,z without its comma\n"), 1, 1, "lines.txt", false);
    ExpectSameOnThreads(Format::Dca, with("R1,1,2,3," + std::string(9000, 'r') + "\n"));  // beyond a window
    ExpectSameOnThreads(Format::Dca, with("LONGNAME10X,1004,2001,2,x\n"));
    ExpectSameOnThreads(Format::Dca, with("B1,1000.5 ,2000,1,a blank after x\n"));
    ExpectSameOnThreads(Format::Dca, with(std::string("N1,1,2\0,3,a NUL\n", 16)));
    ExpectSameOnThreads(Format::Dca, lines + "L1,1,2,3");  // the last line ends after z
    ExpectSameOnThreads(Format::Dca, lines + "L1,1,2");    // cut inside the record
    ExpectSameOnThreads(Format::Dca, ReadWholeFile(TestDataPath("readers_dca.txt")), 1, 1, "readers_dca.txt");
}

// Records of each format with a few bytes changed at random into others the
// formats are made of: faults, merged records and split ones anywhere.
TEST_F(ChunkedReaderTest, RecordsWithRandomBytesChangedReadAlike) {
    const std::string alphabet = "0123456789.-+eE \t\n\r,ax";
    std::mt19937 random(3);
    for (int file = 0; file < 45; ++file) {
        const Format format = Format(file % 3);
        std::string content;
        for (int k = 0; k < 300; ++k) {
            const std::string x = std::to_string(45000000 + int(random() % 1000000)), y = std::to_string(random() % 5000);
            if (format == Format::Dca)
                content += "P" + std::to_string(k) + "," + x + "," + y + ".5," + std::to_string(k % 7) + ",r\n";
            else
                content += x + " " + y + (k % 3 ? "\n" : " ") + std::to_string(k % 7) + ".5\r\n";
        }
        for (int change = 0; change < 1 + file % 4; ++change)
            content[random() % content.size()] = alphabet[random() % alphabet.size()];
        ExpectSameOnThreads(format, content, 1 + file % 2, 1, "changed" + std::to_string(file) + ".txt", false);
    }
}

// Memory for a chunk's records refused in the first, the second or a later
// chunk: that window and the rest are read record by record, alike.
TEST_F(ChunkedReaderTest, WithoutMemoryForTheChunksTheRestIsReadRecordByRecord) {
    std::string content;
    for (int k = 0; k < 20000; ++k) content += std::to_string(k) + " " + std::to_string(k % 97) + " 1.5\n";
    const std::string path = Write("refused.txt", content);
    WorkerThreads(1);
    const Outcome expected = Read(Format::Metric, path, 2, 1);
    WorkerThreads(4);
    SetChunkedReadSizes(1 << 16, 1 << 12);
    const std::size_t records = ((1 << 12) / 32 + 1) * sizeof(StagedRecord);  // a chunk's room for its records
    for (const int after : {0, 1, 9}) {
        FailOneAllocation(records, records, after);
        const Outcome outcome = Read(Format::Metric, path, 2, 1);
        StopFailingAllocations();
        EXPECT_TRUE(AllocationRefused()) << after;
        EXPECT_EQ(outcome, expected) << after;
    }
}

// More records than the store takes: message 3 after the same point, and
// the same point store, read on one thread and on several.
TEST_F(ChunkedReaderTest, ThePointLimitStopsAtTheSameRecord) {
    std::string content;
    for (long k = 0; k < ScatterData.MaximumPoints() + 100; ++k)
        content += std::to_string(k % 1000) + " " + std::to_string(k % 777) + " " + std::to_string(k % 10) + "\n";
    const std::string path = Write("many.txt", content);
    WorkerThreads(1);
    const Outcome expected = Read(Format::Metric, path, 1, 1);
    EXPECT_EQ(expected.points.size(), std::size_t(ScatterData.MaximumPoints()));
    EXPECT_EQ(expected.boxes, std::vector<std::string>{"Tessoral: " + Message3});
    WorkerThreads(6);
    EXPECT_EQ(Read(Format::Metric, path, 1, 1), expected);
}

}  // namespace
