// Painting the 2d map of a terrain-like 125 x 125 grid with 100 levels into a
// 1920 x 1080 image, as a window paint does (white fill, grid lines,
// contours), once tracing the contours and once replaying the saved store.
// The floor is the same picture drawn with bare QPainter calls: the fill and
// the same polylines with the same pens, prepared beforehand in device units.
//
// Run from the build folder:  bench/bench_paint [grid file to write]
// With a file name it also writes the grid in the program's grid format (for
// the whole-process comparison of bench/compare_gmt.sh) and as x y z lines
// beside it (FILE.xyz).
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "contour/CONTOUR.h"
#include "counting_sink.h"
#include "files/GRIDFILE.h"
#include "platform/gdi_device_recorder.h"
#include "platform/headless/headless_backend.h"
#include "platform/qt/qt_surfaces.h"
#include "shell/TESSORAL.h"
#include "shell/TESSORAL_paint.h"
#include "terrain.h"
#include "views/PAINTCON.h"
#include "views/PAINTCON_pens.h"

namespace {

constexpr int GridSize = TerrainSize;
constexpr int Width = 1920;
constexpr int Height = 1080;

// The best of several timed batches, in microseconds per call of `work`.
double Time(const std::function<void()>& work, int repetitions) {
    double best = 1e300;
    for (int batch = 0; batch < 7; ++batch) {
        const auto start = std::chrono::steady_clock::now();
        for (int r = 0; r < repetitions; ++r) work();
        const auto stop = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::micro>(stop - start).count() / repetitions);
    }
    return best;
}

struct Polyline {
    QPolygonF points;
    QPen pen;
};

QPen PenOf(const DevicePen& pen) {
    QPen result(QColor(GetRValue(pen.colour), GetGValue(pen.colour), GetBValue(pen.colour)));
    result.setWidthF(pen.hairline ? 0.0 : pen.width);
    result.setCosmetic(pen.hairline);
    result.setCapStyle(Qt::FlatCap);
    if (pen.dotted) result.setDashPattern({3, 3});
    return result;
}

// The paint's segments joined into polylines of one pen, as drawn.
std::vector<Polyline> Polylines(const RecordingDevice& device) {
    std::vector<Polyline> lines;
    DevicePen last;
    for (const auto& primitive : device.primitives) {
        if (primitive.kind != RecordingDevice::Primitive::Kind::Segment) continue;
        const QPointF from(primitive.points[0].x, primitive.points[0].y),
            to(primitive.points[1].x, primitive.points[1].y);
        if (!lines.empty() && primitive.pen == last && lines.back().points.last() == from) {
            lines.back().points.append(to);
            continue;
        }
        lines.push_back({QPolygonF({from, to}), PenOf(primitive.pen)});
        last = primitive.pen;
    }
    return lines;
}

// Takes every primitive and draws nothing: the core's share of a paint.
class NullDevice : public DrawingDevice {
public:
    int Width() const override { return Width_; }
    int Height() const override { return Height_; }
    void Segment(DevicePoint, DevicePoint, const DevicePen&) override { ++segments; }
    void Polygon(const std::vector<DevicePoint>&, const DevicePen&, COLORREF) override {}
    void Text(DevicePoint, const std::string&, UINT, double) override {}
    void RotatedText(DevicePoint, const std::string&, double, double) override {}
    void FillRectangle(const DeviceRect&, COLORREF) override {}
    void Clip(const DeviceRect*) override {}
    long segments = 0;
    static constexpr int Width_ = 1920, Height_ = 1080;
};

}  // namespace

int main(int argc, char** argv) {
    HeadlessBackend& backend = InstallHeadlessBackend();
    backend.echo = false;
    EnsureGuiApplication();
    CreatePens();
    MakeTerrain(Zgrid);
    GridGeneratedOK = 1;
    ContourLevels levels;
    levels.NumberOfContours = 100;
    ContourLinesSet(levels);

    if (argc > 1) {
        const std::string path = argv[1];
        HWND none = nullptr;
        backend.fileAnswers.push_back(path);
        if (!SaveGridData(none)) return 1;
        std::FILE* xyz = std::fopen((path + ".xyz").c_str(), "w");
        if (xyz == nullptr) return 1;
        for (int i = 0; i < GridSize; ++i)
            for (int j = 0; j < GridSize; ++j)
                std::fprintf(xyz, "%.3f %.3f %.4f\n", Zgrid.x(i), Zgrid.y(j), Zgrid.z(i, j) < 0 ? NAN : Zgrid.z(i, j));
        std::fclose(xyz);
        std::printf("wrote %s and %s.xyz\n", path.c_str(), path.c_str());
    }

    RECT area{0, 0, Width, Height};
    std::unique_ptr<DrawingDevice> image = CreateImageDevice(Width, Height, 1.0);
    auto paint = [&] {
        HDC dc = CreateDeviceContext(image.get(), false);
        PaintClientArea(dc, area, levels);
        DeleteDC(dc);
        image->Flush();
    };

    // The tracer alone, its points counted.
    CountingSink counting;
    const double trace = Time(
        [&] {
            for (int k = 0; k < levels.NumberOfContours; ++k) Contour(Zgrid, levels.ContourLines[k], counting);
        },
        5);

    const double traced = Time(
        [&] {
            PaintContourReset();
            paint();
        },
        5);
    const long points = SavedLines2d.Size();
    const double replayed = Time(paint, 5);

    NullDevice null;
    auto paintNull = [&] {
        HDC dc = CreateDeviceContext(&null, false);
        PaintClientArea(dc, area, levels);
        DeleteDC(dc);
    };
    const double tracedCore = Time(
        [&] {
            PaintContourReset();
            paintNull();
        },
        5);
    const double replayedCore = Time(paintNull, 5);
    // The floor: the same fill and polylines with bare QPainter calls.
    RecordingDevice recorder(Width, Height);
    HDC recording = CreateDeviceContext(&recorder, false);
    PaintClientArea(recording, area, levels);
    DeleteDC(recording);
    const std::vector<Polyline> lines = Polylines(recorder);
    QImage floorImage(Width, Height, QImage::Format_RGB32);
    const double floor = Time(
        [&] {
            QPainter painter(&floorImage);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.fillRect(QRectF(0, 0, Width, Height), Qt::white);
            for (const Polyline& line : lines) {
                painter.setPen(line.pen);
                painter.drawPolyline(line.points);
            }
        },
        5);

    std::printf("125 x 125 grid, 100 levels, %ld contour points, %zu polylines, %d x %d image\n", points, lines.size(),
                Width, Height);
    std::printf("  tracer alone        %9.0f us\n", trace);
    std::printf("  core of a paint     %9.0f us traced, %.0f us replayed (a device that draws nothing)\n", tracedCore,
                replayedCore);
    std::printf("  bare QPainter floor %9.0f us\n", floor);
    std::printf("  replayed paint      %9.0f us   %.2f x floor (goal <= 1.2)\n", replayed, replayed / floor);
    std::printf("  traced paint        %9.0f us   %.2f x (tracer + 1.2 x floor) (goal <= 1)\n", traced,
                traced / (trace + 1.2 * floor));
    image.reset();
    DestroyPens();
    ReleaseGuiApplication();
    InstallPlatformBackend(nullptr);
    return 0;
}
