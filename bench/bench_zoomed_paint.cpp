// Painting the 2d map of a 2,000 x 2,000 large-survey grid zoomed in: the
// visible cells' contours traced again in finer logical units at each zoom,
// into a 1280 x 900 image as a window paint does (white fill, grid lines,
// contours).  For each zoom: the paint that traces the visible cells again,
// and the repaint that replays them.
//
// Run from the build folder:  bench/bench_zoomed_paint
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

#include "model/survey_mode.h"
#include "platform/headless/headless_backend.h"
#include "platform/qt/qt_surfaces.h"
#include "shell/TESSORAL.h"
#include "shell/TESSORAL_paint.h"
#include "views/PAINTCON.h"
#include "views/PAINTCON_pens.h"
#include "views/PAINTCON_zoomed_contours.h"

namespace {

constexpr int Lines = 2000;
constexpr int Width = 1280;
constexpr int Height = 900;

// The best of a few runs, in milliseconds.
double Time(const std::function<void()>& work) {
    double best = 1e300;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto stop = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::milli>(stop - start).count());
    }
    return best;
}

// Hills and hollows over 10 x 8 km, a node every 5 x 4 m.
void MakeGrid() {
    Zgrid.New(Lines, Lines);
    for (int k = 0; k < Lines; ++k) {
        Zgrid.xset(k, 5.0f * float(k));
        Zgrid.yset(k, 4.0f * float(k));
    }
    for (int i = 0; i < Lines; ++i)
        for (int j = 0; j < Lines; ++j)
            Zgrid.zset(i, j, float(100 + 40 * std::sin(i / 180.0) * std::cos(j / 170.0) + 0.01 * i));
}

}  // namespace

int main() {
    HeadlessBackend& backend = InstallHeadlessBackend();
    backend.echo = false;
    EnsureGuiApplication();
    CreatePens();
    SurveyMode large;
    large.large = true;
    SetSurveyMode(large);
    MakeGrid();
    GridGeneratedOK = 1;
    ContourLevels levels;
    levels.NumberOfContours = 10;
    ContourLinesSet(levels);

    RECT area{0, 0, Width, Height};
    std::unique_ptr<DrawingDevice> image = CreateImageDevice(Width, Height, 1.0);
    auto paint = [&] {
        HDC dc = CreateDeviceContext(image.get(), false);
        PaintClientArea(dc, area, levels);
        DeleteDC(dc);
        image->Flush();
    };
    Zooming = 0;
    const double whole = Time([&] {
        PaintContourReset();
        paint();
    });
    std::printf("%d x %d grid, %d levels, %d x %d image\n", Lines, Lines, int(levels.NumberOfContours), Width, Height);
    std::printf("whole map, traced: %.1f ms (%ld saved points)\n", whole, SavedLines2d.Size());
    Zooming = 1;
    for (int zoom = 2; zoom <= 32; zoom *= 2) {
        ZoomViewDouble(POINT{3400, 3400}, 2);
        const double retraced = Time([&] {
            ResetZoomedContours();
            paint();
        });
        const double replayed = Time(paint);
        std::printf("zoom %2dx (factor %2d): re-trace paint %.1f ms, repaint %.1f ms (%ld finer points)\n", zoom,
                    ZoomedContours.factor, retraced, replayed, ZoomedContours.lines.Size());
    }
    image.reset();
    DestroyPens();
    ReleaseGuiApplication();
    InstallPlatformBackend(nullptr);
    return 0;
}
