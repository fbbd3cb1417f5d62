// The dca point reader on any bytes: it never crashes, and what it stores
// and the grid lines it lays out are finite.
#include <cstddef>
#include <cstdint>

#include "files/LOADDATA.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    HWND& window = fuzz::Start();
    const std::string path = fuzz::WriteInput("points.txt", data, size);
    LoadFileDCAData(window, path.c_str());
    fuzz::CheckBoxes();
    fuzz::RequireFiniteStore();
    fuzz::RequireFiniteGrid();
    return 0;
}
