/*
 * Replays the saved contour points on a surface and writes the level along each highlighted line.
 * Entries before the first run and runs whose pen is not 2 are replayed unchanged. A highlighted
 * run is split into polylines; the layout picks the stretches for the labels, and the lines are
 * drawn with those stretches left out. The texts follow once every line is drawn.
 */
#include "views/PAINTCON_contour_labels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/SCATDATA.h"
#include "model/number_format.h"
#include "views/PAINTCON_label_layout.h"
#include "views/PAINTCON_mapping.h"
#include "views/PAINTCON_sink.h"

std::vector<SavedLevelRun> SavedLevels2d;

namespace {

constexpr int LabelPrecision = 3;  // as the data points' labels

// Holds an index, not a pointer, because the vector of texts may reallocate as later levels add
// theirs.
struct Label {
    POINT centre;
    int escapement;
    std::size_t text;  // in the level texts
};

// One polyline of the store, entries [first, last): drawn with its breaks.
void PlotBroken(HDC dc, const SaveLineType& store, long first, long last, const std::vector<LabelPlacement>& breaks) {
    PlotTo(dc, store.x(first), store.y(first), store.Pen(first));
    double arc = 0;
    std::size_t next = 0;
    bool inBreak = false;
    for (long k = first + 1; k < last; ++k) {
        arc += std::hypot(double(store.x(k)) - store.x(k - 1), double(store.y(k)) - store.y(k - 1));
        const int pen = store.Pen(k);
        // A loop, since one segment can hold both ends of a break, or several breaks. With a
        // segment from arc 0 to 100 and a break from 30 to 70, it draws to 30, moves to 70, and
        // the line below then draws on to 100.
        while (next < breaks.size()) {
            const LabelPlacement& gap = breaks[next];
            if (!inBreak && gap.from <= arc) {
                PlotTo(dc, gap.start.x, gap.start.y, pen);
                inBreak = true;
            } else if (inBreak && gap.to <= arc) {
                PlotTo(dc, gap.end.x, gap.end.y, 0);
                inBreak = false;
                ++next;
            } else {
                break;
            }
        }
        // Points inside a break are skipped; the move to the break's end restarts the line.
        if (!inBreak) PlotTo(dc, store.x(k), store.y(k), pen);
    }
}

}  // namespace

void DrawLabelledContours(HDC dc, const SaveLineType& store, const std::vector<SavedLevelRun>& runs,
                          const RECT& visible) {
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    // One layout serves all runs, so a label also keeps clear of those on earlier levels.
    LabelLayout layout(visible, metrics.tmHeight);
    std::vector<std::string> texts;
    std::vector<Label> labels;
    std::vector<POINT> line;
    const long size = store.Size();
    // Points that belong to no level run are drawn as they are.
    const long unlabelled = runs.empty() ? size : std::min(runs.front().start, size);
    for (long k = 0; k < unlabelled; ++k) PlotTo(dc, store.x(k), store.y(k), store.Pen(k));
    for (std::size_t r = 0; r < runs.size(); ++r) {
        // A run ends where the next one starts, so the runs must be in store order.
        const long runEnd = r + 1 < runs.size() ? std::min(runs[r + 1].start, size) : size;
        long k = std::min(runs[r].start, size);
        if (runs[r].pen != 2) {
            for (; k < runEnd; ++k) PlotTo(dc, store.x(k), store.y(k), store.Pen(k));
            continue;
        }
        texts.push_back(FormatGeneral(double(runs[r].level) - ScatterData.zAdjust(), LabelPrecision));
        SIZE extent;
        GetTextExtentPoint(dc, texts.back().c_str(), int(texts.back().size()), &extent);
        // Each polyline of the level: a move and the points drawn after it.
        while (k < runEnd) {
            // Taking the first entry whatever its pen guarantees progress.
            const long first = k++;
            while (k < runEnd && store.Pen(k) != 0) ++k;
            line.clear();
            for (long p = first; p < k; ++p) line.push_back(POINT{std::int16_t(store.x(p)), std::int16_t(store.y(p))});
            const std::vector<LabelPlacement> breaks = layout.Place(line, extent.cx);
            PlotBroken(dc, store, first, k, breaks);
            for (const LabelPlacement& placed : breaks)
                labels.push_back(Label{placed.centre, placed.escapement, texts.size() - 1});
        }
    }
    for (const Label& label : labels) {
        const std::string& text = texts[label.text];
        RotatedTextOut(dc, label.centre.x, label.centre.y, label.escapement, text.c_str(), int(text.size()));
    }
}
