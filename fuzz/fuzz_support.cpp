/*
 * Keeps one headless backend, one temporary folder and one window handle for the whole process,
 * and runs its checks against them and the global ScatterData and Zgrid. Start must come first:
 * PathOf and WriteInput build on the folder it makes, and CheckBoxes and BoxTexts read through the
 * backend pointer it sets. A target then writes its input, runs the code under test and calls the
 * checks, which end in abort on the first failure.
 */
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "base/TESSORAL.h"
#include "files/LOADDATA.h"
#include "model/GRID.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"
#include "platform/headless/headless_backend.h"

namespace fuzz {

namespace {

HeadlessBackend* backend = nullptr;
std::string folder;
HWND window = nullptr;

// Runs through atexit, so at a normal exit only: abort skips such handlers, and the folder with
// its input file stays behind after a failed check.
void RemoveFolder() {
    if (folder.empty()) return;
    const std::string command = "rm -rf '" + folder + "'";
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "cannot remove %s\n", folder.c_str());
}

}  // namespace

HWND& Start() {
    if (backend == nullptr) {
        backend = &InstallHeadlessBackend();
        backend->echo = false;
        const char* tmp = std::getenv("TMPDIR");
        // mkdtemp overwrites the six X characters in place, hence the writable string; folder is
        // set only once that has succeeded. An unset or empty TMPDIR falls back to /tmp.
        std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/tessoral-fuzz-XXXXXX";
        Require(mkdtemp(pattern.data()) != nullptr, "cannot make a folder for the files");
        folder = pattern;
        std::atexit(RemoveFolder);
    }
    backend->boxes.clear();
    backend->prompts.clear();
    backend->beeps.clear();
    backend->titles.clear();
    KeepEveryNth(1);
    IgnoreZzero(1);
    GridSizeRatio(4);
    SetStartupState(window);
    // The grid lines of a fresh program, so that every input is judged alike.
    GridXorigin = GridXincrement = GridYorigin = GridYincrement = 0;
    // Drops the boxes that the reset itself showed, so that CheckBoxes and BoxTexts see only those
    // the input brings about.
    backend->boxes.clear();
    return window;
}

std::string PathOf(const char* name) { return folder + "/" + name; }

std::string WriteInput(const char* name, const std::uint8_t* data, std::size_t size) {
    const std::string path = PathOf(name);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    Require(file != nullptr, "cannot write the input file");
    // An empty input still leaves an empty file, and data, which may then be null, is not handed
    // to fwrite.
    if (size > 0) Require(std::fwrite(data, 1, size, file) == size, "cannot write the input file");
    // Buffered bytes may reach the disk only at the close, so a write error can first show here.
    Require(std::fclose(file) == 0, "cannot write the input file");
    return path;
}

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

void CheckBoxes() {
    for (const HeadlessBackend::Box& box : backend->boxes) {
        if (box.caption == "Assertion Failure") {
            std::fprintf(stderr, "assertion report: %s\n", box.text.c_str());
            std::abort();
        }
    }
    // Boxes other than assertion reports are accepted and forgotten, so a later BoxTexts lists
    // only what was shown after this call.
    backend->boxes.clear();
}

std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const HeadlessBackend::Box& box : backend->boxes) texts.push_back(box.caption + ": " + box.text);
    return texts;
}

void RequireFiniteStore() {
    const ScatData& data = ScatterData;
    for (long i = 0; i < data.Size(); ++i)
        Require(std::isfinite(data.x(i)) && std::isfinite(data.y(i)) && std::isfinite(data.z(i)),
                "a stored point is not finite");
    // Differences are tested because they catch more than the ends do: one is not finite when
    // either end is not, and it can also overflow between two finite ends of opposite sign.
    Require(std::isfinite(data.xMax() - data.xMin()) && std::isfinite(data.yMax() - data.yMin()) &&
                std::isfinite(data.zMax() - data.zMin()) && std::isfinite(data.zAdjust()),
            "an extent of the point store is not finite");
}

void RequireFiniteGrid() {
    for (int i = 0; i < Zgrid.xsize(); ++i) Require(std::isfinite(Zgrid.x(i)), "an x grid line is not finite");
    for (int j = 0; j < Zgrid.ysize(); ++j) Require(std::isfinite(Zgrid.y(j)), "a y grid line is not finite");
    // Nodes are read up to MaximumXY() in each direction at most, while the loops over the lines
    // above run to the full xsize() and ysize().
    const int nx = Zgrid.xsize() < Zgrid.MaximumXY() ? Zgrid.xsize() : Zgrid.MaximumXY();
    const int ny = Zgrid.ysize() < Zgrid.MaximumXY() ? Zgrid.ysize() : Zgrid.MaximumXY();
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) Require(std::isfinite(Zgrid.z(i, j)), "a grid node is not finite");
    Require(std::isfinite(Zgrid.zmin()) && std::isfinite(Zgrid.zmax()), "the grid's range is not finite");
}

void RequireFiniteText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t k = 0;
    while (k < text.size()) {
        while (k < text.size() && std::isspace(static_cast<unsigned char>(text[k]))) ++k;
        std::size_t end = k;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
        if (end > k) {
            const std::string token = text.substr(k, end - k);
            char* stop = nullptr;
            const double value = std::strtod(token.c_str(), &stop);
            // strtod leaves stop at the start when it reads no number, so plain words pass. A
            // leading number is enough: "12abc" is judged as 12, "1e999" overflows to infinity and
            // aborts, and so does a word that begins with "inf" or "nan".
            if (stop != token.c_str()) Require(std::isfinite(value), "a number written to a file is not finite");
        }
        k = end;
    }
}

void RequireFiniteRaster(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only whole groups of four bytes are read: of 10 bytes, those at 0 and 4 are tested and the
    // last two ignored.
    for (std::size_t k = 0; k + 4 <= bytes.size(); k += 4) {
        float value = 0;
        std::memcpy(&value, bytes.data() + k, 4);
        Require(std::isfinite(value), "a raster value is not finite");
    }
}

}  // namespace fuzz
