// The 3d view of the terrain-like 125 x 125 grid of bench_contour (two hills,
// a knoll, a valley, ripples, a missing corner, scattered gaps) with the hidden-surface mesh,
// 100 contour levels on the surface and perspective, painted into a
// 1920 x 1080 image on the Qt image surface, against its floor: the same
// 15,376 cells as bare QPainter polygons and the same contour polylines,
// drawn from device coordinates computed beforehand.
//
// Reports the first paint after RotateReset (the screen grid rotated and the
// contours traced), a repaint (cached screen grid, contours replayed from the
// store), the tracer's own time for the 100 levels on the transformed grid,
// and the floor.  Goals: first paint <= 1.3 x floor + tracer; repaint <= 1.2 x floor.
//
// Run from the build folder:  bench/bench_surface3d [runs] [picture.png]
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "base/TESSORAL.h"
#include "contour/CONTOUR.h"
#include "counting_sink.h"
#include "model/SURFGRID.h"
#include "platform/gdi.h"
#include "platform/gdi_device.h"
#include "platform/headless/headless_backend.h"
#include "platform/qt/qt_surfaces.h"
#include "terrain.h"
#include "views/HATCH.h"
#include "views/PAINTCON_3d.h"
#include "views/PAINTCON_levels.h"
#include "views/PAINTCON_mapping.h"
#include "views/PAINTCON_pens.h"
#include "views/PAINTCON_sink.h"
#include "views/ROTATE.h"

namespace {

constexpr int Width = 1920, Height = 1080;

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    InstallHeadlessBackend().echo = false;
    EnsureGuiApplication();

    MakeTerrain(Zgrid);
    ContourLevels levels;
    levels.NumberOfContours = 100;
    ContourLinesSet(levels);
    DrawingOptions = ContourOptionsType{};
    DrawingOptions.HiddenGrid = 1;
    DrawingOptions.Contours3d = 1;
    Projection = 5;
    RotateInitialize(Turn, Tilt, Aspect);
    CreatePens();

    std::unique_ptr<DrawingDevice> device = CreateImageDevice(Width, Height, 1.0);
    HDC dc = CreateDeviceContext(device.get(), false);
    RECT area{0, 0, Width, Height};
    auto paint = [&] {
        Scale3dCube();
        CentreDisplay(dc, area, 0);
        Paint3dSurface(dc, DrawingOptions, levels);
        device->Flush();
    };

    double first = 1e300, repaint = 1e300, tracer = 1e300, floor = 1e300, meshRepaint = 1e300, meshFloor = 1e300,
           tracerSink = 1e300;
    long cells = 0, drawnCells = 0, segments = 0;
    for (int run = 0; run <= runs; ++run) {  // run 0 warms up
        const double f = Milliseconds([&] {
            RotateReset();
            SavedLines3d.Reset();
            paint();
        });
        const double r = Milliseconds(paint);
        DrawingOptions.Contours3d = 0;
        const double rm = Milliseconds(paint);
        DrawingOptions.Contours3d = 1;

        // The tracer alone, on the grid as the painter hands it over.
        Scale3dCube();
        CountingSink sink;
        const double t = Milliseconds([&] {
            for (int k = 0; k < levels.NumberOfContours; ++k) Contour(Zgrid, Zgrid.zmap(levels.ContourLines[k]), sink);
        });
        // The tracer with the surface sink (transform and store) but no surface to draw on.
        SurfaceLineSink surface(nullptr, SavedLines3d);
        const double ts = Milliseconds([&] {
            SavedLines3d.Reset();
            for (int k = 0; k < levels.NumberOfContours; ++k) {
                const float level = Zgrid.zmap(levels.ContourLines[k]);
                surface.SetLevel(level);
                Contour(Zgrid, level, surface);
            }
        });
        Zgrid.zratio(0);

        // The floor: what the painter drew, from device coordinates made
        // beforehand, with the same pens, straight into a QImage.
        auto device_of = [&](int x, int y) {
            POINT p{std::int16_t(x), std::int16_t(y)};
            LPtoDP(dc, &p, 1);
            return QPointF(p.x, p.y);
        };
        std::vector<QPolygonF> polygons;
        const HatchOrderType row = HatchOrderRow(HatchOctant(Turn), ScreenGrid.xsize(), ScreenGrid.ysize());
        long traversed = 0;
        HatchTraverse(row, [&](int i, int j) {
            traversed += 1;
            const int is[4] = {i, i - 1, i - 1, i}, js[4] = {j, j, j - 1, j - 1};
            for (int k = 0; k < 4; ++k)
                if (ScreenGrid.x(is[k], js[k]) == 0) return;  // a hole, as the painter leaves it
            QPolygonF polygon;
            for (int k = 0; k < 4; ++k) polygon << device_of(ScreenGrid.x(is[k], js[k]), ScreenGrid.y(is[k], js[k]));
            polygons.push_back(polygon);
        });
        std::vector<QPolygonF> lines;
        std::vector<bool> dotted;
        for (long k = 0; k < SavedLines3d.Size(); ++k) {
            if (SavedLines3d.Pen(k) == 0 || lines.empty()) {
                lines.emplace_back();
                dotted.push_back(false);
            } else {
                dotted.back() = SavedLines3d.Pen(k) == 2;
            }
            lines.back() << device_of(SavedLines3d.x(k), SavedLines3d.y(k));
        }
        QImage image(Width, Height, QImage::Format_ARGB32_Premultiplied);
        double flm = 0;
        const double fl = Milliseconds([&] {
            image.fill(Qt::white);
            QPainter painter(&image);
            flm = Milliseconds([&] {
                painter.setPen(QPen(QColor(0, 0, 255), 1));
                painter.setBrush(Qt::white);
                for (const QPolygonF& polygon : polygons) painter.drawPolygon(polygon);
            });
            QPen solid(Qt::black, 0), dots(Qt::black, 0, Qt::DotLine);
            for (std::size_t k = 0; k < lines.size(); ++k) {
                painter.setPen(dotted[k] ? dots : solid);
                painter.drawPolyline(lines[k]);
            }
        });
        cells = traversed;
        drawnCells = long(polygons.size());
        segments = SavedLines3d.Size();
        if (run == 0) continue;
        first = std::min(first, f);
        repaint = std::min(repaint, r);
        tracer = std::min(tracer, t);
        tracerSink = std::min(tracerSink, ts);
        floor = std::min(floor, fl);
        meshRepaint = std::min(meshRepaint, rm);
        meshFloor = std::min(meshFloor, flm);
    }
    if (argc > 2) {
        paint();
        const std::string png = ImageDevicePng(*device);
        std::FILE* file = std::fopen(argv[2], "wb");
        const bool saved =
            file != nullptr && !png.empty() && std::fwrite(png.data(), 1, png.size(), file) == png.size();
        if (file == nullptr || std::fclose(file) != 0 || !saved) std::fprintf(stderr, "cannot write %s\n", argv[2]);
    }
    std::printf("cells %ld (%ld drawn), contour points %ld, best of %d runs\n", cells, drawnCells, segments, runs);
    std::printf(
        "| first paint (ms) | repaint (ms) | tracer (ms) | floor (ms) | (first - tracer) / floor | "
        "repaint / floor |\n");
    std::printf("| %.1f | %.1f | %.1f | %.1f | %.2f | %.2f |\n", first, repaint, tracer, floor,
                (first - tracer) / floor, repaint / floor);
    std::printf("mesh alone: repaint %.1f ms, floor %.1f ms\n", meshRepaint, meshFloor);
    std::printf("tracer with the surface sink, nothing drawn: %.1f ms; (first - that) / floor %.2f\n", tracerSink,
                (first - tracerSink) / floor);
    DeleteDC(dc);
    DestroyPens();
    ReleaseGuiApplication();
    return 0;
}
