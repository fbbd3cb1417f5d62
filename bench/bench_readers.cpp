// Point reader timing and memory.
//
// Generates (fixed seed) a 2,000,000-point metric file with map coordinates
// and 1,000,000-record NOS and DCA files into a data folder (first argument,
// default ./bench-data), then for each file reports in one run: the load time
// of the reader on one thread and on 2, 4, 8 and all the worker threads, the
// time of a bare loop that only splits the same file into its fields and
// converts the numbers with std::from_chars (on one thread), and the
// process's peak memory during a load on all threads next to the point
// store's own size.
//
//   bench_readers [data-folder [metric|nos|dca]]
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "base/parallel.h"
#include "files/LOADDATA.h"
#include "platform/headless/headless_backend.h"
#include "shell/TESSORAL.h"

namespace {

constexpr std::size_t Chunk = std::size_t(1) << 20;

// ---- data generation -------------------------------------------------------

class Writer {
public:
    explicit Writer(const std::string& path) : file(std::fopen(path.c_str(), "wb")) { text.reserve(Chunk + 256); }
    ~Writer() {
        Flush();
        if (file) std::fclose(file);
    }
    bool ok() const { return file != nullptr; }
    void Fixed(double value, int decimals) {
        char buffer[64];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
        text.append(buffer, r.ptr);
    }
    void Integer(long long value) {
        char buffer[32];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
        text.append(buffer, r.ptr);
    }
    void Text(const char* s) {
        text += s;
        if (text.size() >= Chunk) Flush();
    }

private:
    void Flush() {
        if (file && !text.empty()) std::fwrite(text.data(), 1, text.size(), file);
        text.clear();
    }
    std::FILE* file;
    std::string text;
};

// Map coordinates: 6- and 7-digit eastings with 2 or 3 decimals, 7-digit
// northings with 3, heights with 3; one record per line, CR LF line ends.
void GenerateMetric(const std::string& path, long points) {
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> east(850000.0, 1990000.0), north(5400000.0, 5460000.0),
        height(-35.0, 2850.0);
    Writer out(path);
    for (long i = 0; i < points; ++i) {
        out.Fixed(east(random), 2 + int(i % 4 != 0));
        out.Text(" ");
        out.Fixed(north(random), 3);
        out.Text(" ");
        out.Fixed(height(random), 3);
        out.Text("\r\n");
    }
}

long long Packed(std::mt19937_64& random, int degreesLow, int degreesHigh) {
    const int d = std::uniform_int_distribution<int>(degreesLow, degreesHigh)(random);
    const int m = std::uniform_int_distribution<int>(0, 59)(random);
    const int h = std::uniform_int_distribution<int>(0, 5999)(random);
    const long long value = std::llabs(d) * 1000000LL + m * 10000LL + h;
    return d < 0 ? -value : value;
}

void GenerateNOS(const std::string& path, long records) {
    std::mt19937_64 random(77);
    std::uniform_real_distribution<double> depth(0.0, 250.0);
    Writer out(path);
    for (long i = 0; i < records; ++i) {
        out.Integer(Packed(random, 44, 46));
        out.Text(" ");
        out.Integer(Packed(random, -125, -123));
        out.Text(" ");
        out.Fixed(depth(random), 2);
        out.Text("\n");
    }
}

void GenerateDCA(const std::string& path, long records) {
    std::mt19937_64 random(4242);
    std::uniform_real_distribution<double> east(300000.0, 390000.0), north(6100000.0, 6190000.0), depth(0.0, 120.0);
    const char* remarks[] = {",ECHO,A", ",ECHO,B", ",LEAD", ",ECHO,A,CHECKED", ""};
    Writer out(path);
    for (long i = 0; i < records; ++i) {
        out.Text("P");
        out.Integer(i % 10000000);
        out.Text(",");
        out.Fixed(east(random), 2);
        out.Text(",");
        out.Fixed(north(random), 2);
        out.Text(",");
        if (i % 50 == 0)
            out.Text("0");
        else
            out.Fixed(depth(random), 2);
        out.Text(i % 5 == 4 ? "," : remarks[i % 5]);
        out.Text("\r\n");
    }
}

// ---- bare loops ------------------------------------------------------------

// Reads the file in chunks and hands every field (split at any of the
// separator characters) to `field`, carrying a field across a chunk end.
template <class Field>
void SplitFile(const std::string& path, const bool (&separator)[256], Field field) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return;
    std::setvbuf(file, nullptr, _IONBF, 0);
    std::string buffer(Chunk, '\0');
    char carry[64];
    std::size_t carried = 0;
    std::size_t count;
    while ((count = std::fread(buffer.data(), 1, Chunk, file)) > 0) {
        const char* p = buffer.data();
        const char* end = p + count;
        if (carried) {
            while (p < end && !separator[(unsigned char)*p] && carried < sizeof carry) carry[carried++] = *p++;
            if (p == end) continue;
            field(carry, carry + carried);
            carried = 0;
        }
        for (;;) {
            while (p < end && separator[(unsigned char)*p]) ++p;
            const char* start = p;
            while (p < end && !separator[(unsigned char)*p]) ++p;
            if (p == end) {
                carried = std::min<std::size_t>(p - start, sizeof carry);
                std::memcpy(carry, start, carried);
                break;
            }
            field(start, p);
        }
    }
    if (carried) field(carry, carry + carried);
    std::fclose(file);
}

struct Separators {
    bool table[256] = {};
    Separators(const char* chars) {
        for (const char* c = chars; *c; ++c) table[(unsigned char)*c] = true;
    }
};

double BareMetric(const std::string& path) {
    static const Separators white(" \t\r\n\v\f");
    double sum = 0;
    SplitFile(path, white.table, [&](const char* a, const char* b) {
        double v = 0;
        std::from_chars(a, b, v);
        sum += v;
    });
    return sum;
}

double BareNOS(const std::string& path) {
    static const Separators white(" \t\r\n\v\f");
    double sum = 0;
    long field = 0;
    SplitFile(path, white.table, [&](const char* a, const char* b) {
        if (field++ % 3 == 2) {
            double v = 0;
            std::from_chars(a, b, v);
            sum += v;
        } else {
            long v = 0;
            std::from_chars(a, b, v);
            sum += double(v);
        }
    });
    return sum;
}

double BareDCA(const std::string& path) {
    // Fields split at commas and line ends; the three numbers of each record
    // are converted, the identifier and the remarks only skipped.
    static const Separators commas(",\r\n");
    double sum = 0;
    int position = 0;
    SplitFile(path, commas.table, [&](const char* a, const char* b) {
        if (*a == 'P') position = 0;
        if (position >= 1 && position <= 3) {
            double v = 0;
            std::from_chars(a, b, v);
            sum += v;
        }
        ++position;
    });
    return sum;
}

// ---- measurement -----------------------------------------------------------

long StatusKilobytes(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(key);
    while (std::getline(status, line))
        if (line.compare(0, n, key) == 0) return std::atol(line.c_str() + n + 1);
    return -1;
}

void ResetPeakMemory() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The store's own memory: its block table, every block in use and the comment texts
// (packed one after another in the store's comment blocks).
double StoreMegabytes() {
    struct Record {
        float x, y, z;
        unsigned char flags;
        char* comment;
    };
    const long points = ScatterData.Size();
    const long blocks = (points + ScatData::Blocksize - 1) / ScatData::Blocksize;
    double bytes = double(sizeof(ScatData)) + double(blocks) * ScatData::Blocksize * sizeof(Record);
    for (long i = 0; i < points; ++i)
        if (ScatterData.comment(i)[0] != '\0') bytes += double(std::strlen(ScatterData.comment(i)) + 1);
    return bytes / (1024.0 * 1024.0);
}

void Measure(const char* name, const std::string& path, int (*load)(HWND&, const char*),
             double (*bare)(const std::string&)) {
    HWND window = nullptr;
    const double megabytes = double(std::filesystem::file_size(path)) / 1e6;
    volatile double sink = bare(path);  // brings the file into the page cache
    ScatterData.Reset();

    // First load into a fresh store, on all threads: the one whose memory
    // counts (the worker threads start in it).
    const int all = WorkerThreads();
    ResetPeakMemory();
    const long before = StatusKilobytes("VmRSS:");
    Seconds([&] { load(window, path.c_str()); });
    const long peak = StatusKilobytes("VmHWM:");
    const long points = ScatterData.Size();
    const double store = StoreMegabytes();

    std::vector<int> counts{1, 2, 4, 8};
    counts.erase(std::remove_if(counts.begin(), counts.end(), [all](int n) { return n >= all; }), counts.end());
    counts.push_back(all);
    std::vector<double> loadTimes(counts.size(), 1e9);
    double bareTime = 1e9;
    for (int run = 0; run < 5; ++run) {
        bareTime = std::min(bareTime, Seconds([&] { sink = sink + bare(path); }));
        for (std::size_t k = 0; k < counts.size(); ++k) {
            WorkerThreads(counts[k]);
            loadTimes[k] = std::min(loadTimes[k], Seconds([&] { load(window, path.c_str()); }));
        }
    }
    WorkerThreads(all);
    (void)sink;
    std::printf("%s: %.1f MB, %ld points stored\n", name, megabytes, points);
    std::printf("  load on 1 thread %.3f s, bare from_chars loop %.3f s, ratio %.2f\n", loadTimes[0], bareTime,
                loadTimes[0] / bareTime);
    for (std::size_t k = 1; k < counts.size(); ++k)
        std::printf("  load on %d threads %.3f s, %.2f x one thread's\n", counts[k], loadTimes[k],
                    loadTimes[k] / loadTimes[0]);
    std::printf(
        "  peak memory on %d threads %.1f MiB (%.1f MiB before the load, +%.1f MiB), point store %.1f MiB, "
        "peak/store %.2f, increase/store %.2f, peak - 1.2 x store %.1f MiB\n",
        all, peak / 1024.0, before / 1024.0, (peak - before) / 1024.0, store, peak / 1024.0 / store,
        (peak - before) / 1024.0 / store, peak / 1024.0 - 1.2 * store);
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : "bench-data";
    std::filesystem::create_directories(folder);
    HeadlessBackend& backend = InstallHeadlessBackend();
    backend.echo = true;  // a message box here means the data are wrong

    const std::string metric = (folder / "readers_metric.txt").string();
    const std::string nos = (folder / "readers_nos.txt").string();
    const std::string dca = (folder / "readers_dca.txt").string();
    std::printf("generating into %s\n", folder.string().c_str());
    GenerateMetric(metric, 2000000);
    GenerateNOS(nos, 1000000);
    GenerateDCA(dca, 1000000);

    std::fflush(stdout);

    // Each reader runs in a fresh process, so that its peak memory is its own.
    int failures = 0;
    const std::string only = argc > 2 ? argv[2] : "";
    auto run = [&](const char* key, const char* name, const std::string& path, int (*load)(HWND&, const char*),
                   double (*bare)(const std::string&)) {
        if (!only.empty() && only != key) return;
        const pid_t child = fork();
        if (child == 0) {
            HeadlessBackend& own = InstallHeadlessBackend();
            own.echo = true;
            Measure(name, path, load, bare);
            std::fflush(stdout);
            std::_Exit(own.boxes.empty() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failures;
    };
    run("metric", "metric (LoadFileMetricData)", metric, LoadFileMetricData, BareMetric);
    run("nos", "NOS (LoadFileNOSData)", nos, LoadFileNOSData, BareNOS);
    run("dca", "DCA (LoadFileDCAData)", dca, LoadFileDCAData, BareDCA);
    return failures == 0 && backend.boxes.empty() ? 0 : 1;
}
