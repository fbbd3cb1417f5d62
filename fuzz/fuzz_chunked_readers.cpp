// The point readers on several threads against one thread, on any bytes:
// the first byte chooses the format (metric, NOS or DCA), the sampling and
// the size of the chunks, the rest is the file.  Both must store the same
// points with the same comments and flags, set the same offsets and show
// the same boxes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "base/parallel.h"
#include "files/LOADDATA.h"
#include "files/LOADDATA_chunks.h"
#include "fuzz/fuzz_support.h"
#include "model/SCATDATA.h"

namespace {

using Reader = int (*)(HWND&, const char*);

struct Outcome {
    int returned;
    std::vector<std::tuple<float, float, float, int, std::string>> points;
    double xNormalization, yNormalization;
    std::vector<std::string> boxes;
    bool operator==(const Outcome&) const = default;
};

Outcome Read(Reader reader, const std::string& path, int every) {
    HWND& window = fuzz::Start();
    KeepEveryNth(every);
    Outcome outcome{reader(window, path.c_str()), {}, xNormalization, yNormalization, fuzz::BoxTexts()};
    for (long i = 0; i < ScatterData.Size(); ++i)
        outcome.points.emplace_back(ScatterData.x(i), ScatterData.y(i), ScatterData.zStored(i), ScatterData.flags(i),
                                    ScatterData.comment(i));
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const Reader readers[] = {LoadFileMetricData, LoadFileNOSData, LoadFileDCAData};
    const Reader reader = readers[data[0] % 3];
    const int every = 1 + data[0] / 3 % 3;
    const std::size_t chunk = 1 + data[0] / 9;  // 1 to 29 bytes
    const std::string path = fuzz::WriteInput("points.txt", data + 1, size - 1);
    WorkerThreads(1);
    const Outcome one = Read(reader, path, every);
    WorkerThreads(4);
    SetChunkedReadSizes(ChunkedMinimumWindow, chunk);
    const Outcome several = Read(reader, path, every);
    SetChunkedReadSizes(0, 0);
    fuzz::Require(several == one, "the readers on several threads and on one differ");
    return 0;
}
