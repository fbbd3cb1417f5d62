/*
 * Turns device drawing calls into QPainter calls between Attach and Detach; outside that span they
 * are dropped. Segments joined end to end with an equal pen wait in one polyline, and whatever
 * draws something else or changes the clip flushes it first, so painting keeps the order of the
 * calls. The pen, brush and font size last given to the painter are remembered to skip repeated
 * settings, so code that sets the pen directly must mark it unknown.
 */
#include "platform/qt/qt_surface_painter.h"

#include <QFontMetricsF>
#include <cmath>

namespace {

// Qt's raster engine runs AVX code and may return with the upper halves of
// the vector registers in use; the program's own SSE code then runs at a
// fraction of its speed on processors that track that state (the contour
// tracer was measured 2.7 x slower after a paint).  Clearing it whenever
// drawing hands control back costs next to nothing.
void ClearUpperVectorState() {
#if defined(__x86_64__) && defined(__GNUC__)
    // Asked once and kept; a processor without AVX would fault on the instruction below.
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) asm volatile("vzeroupper" ::: "memory");
#endif
}

}  // namespace

QColor ColourOf(COLORREF colour) { return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }

QString TextOf(const std::string& text) {
    const QByteArray bytes(text.data(), qsizetype(text.size()));
    const QString decoded = QString::fromUtf8(bytes);
    // The decoder puts this character where bytes are not UTF-8, so finding it selects Latin-1: a
    // lone byte E9 then shows as é.
    if (!decoded.contains(QChar::ReplacementCharacter)) return decoded;
    return QString::fromLatin1(bytes);
}

void PainterDevice::Attach(QPainter* newPainter) {
    painter = newPainter;
    pending.clear();
    pending.reserve(4096);
    // A newly attached painter has its own pen and brush, so what was remembered of an earlier one
    // must not suppress the first settings.
    penKnown = brushKnown = false;
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    font = QFont("DejaVu Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, int(std::lround(DefaultFontSize(*this)))));
    painter->setFont(font);
}

void PainterDevice::Detach() {
    // Has to precede clearing the pointer, since Flush does nothing without a painter and the
    // waiting segments would be lost.
    Flush();
    painter = nullptr;
}

QPen PainterDevice::PenOf(const DevicePen& pen) const {
    QPen result(ColourOf(pen.colour));
    if (pen.hairline) {
        result.setWidthF(cosmeticHairlines ? 0.0 : 1.0);
        result.setCosmetic(cosmeticHairlines);
    } else {
        result.setWidthF(pen.width);
    }
    result.setCapStyle(Qt::FlatCap);
    result.setJoinStyle(Qt::MiterJoin);
    // Qt counts dashes in pen widths: a pen 2 units wide gets 6 units on and 6 off.
    if (pen.dotted) result.setDashPattern({3, 3});
    return result;
}

void PainterDevice::Segment(DevicePoint from, DevicePoint to, const DevicePen& pen) {
    // Segments A-B and B-C with one pen become the polyline A, B, C, drawn by a later Flush; a gap
    // or another pen draws the waiting one and starts anew.
    if (painter == nullptr) return;
    // The polyline goes on when the segment starts exactly where it ended.
    if (!pending.isEmpty() && from == pendingEnd && pen == pendingPen) {
        pending.append(QPointF(to.x, to.y));
        pendingEnd = to;
        return;
    }
    Flush();
    pendingPen = pen;
    pending.append(QPointF(from.x, from.y));
    pending.append(QPointF(to.x, to.y));
    pendingEnd = to;
}

static_assert(sizeof(DevicePoint) == sizeof(QPointF) && alignof(DevicePoint) == alignof(QPointF),
              "device points are drawn as Qt points without copying");

void PainterDevice::Polyline(const DevicePoint* points, std::size_t count, const DevicePen& pen) {
    if (painter == nullptr || count < 2) return;
    Flush();
    UsePen(pen);
    painter->drawPolyline(reinterpret_cast<const QPointF*>(points), int(count));
    ClearUpperVectorState();
}

void PainterDevice::Flush() {
    if (painter == nullptr || pending.isEmpty()) return;
    UsePen(pendingPen);
    painter->drawPolyline(pending);
    pending.clear();
    ClearUpperVectorState();
}

void PainterDevice::UsePen(const DevicePen& pen) {
    if (penKnown && pen == painterPen) return;
    painter->setPen(PenOf(pen));
    painterPen = pen;
    penKnown = true;
}

void PainterDevice::Polygon(const std::vector<DevicePoint>& points, const DevicePen& pen, COLORREF fill) {
    if (painter == nullptr) return;
    Flush();
    polygon.clear();
    for (const DevicePoint& point : points) polygon.push_back(QPointF(point.x, point.y));
    UsePen(pen);
    // The flag is needed besides the colour, because painterFill holds a value even before any
    // brush was set.
    if (!brushKnown || fill != painterFill) {
        painter->setBrush(ColourOf(fill));
        painterFill = fill;
        brushKnown = true;
    }
    painter->drawPolygon(polygon.data(), int(polygon.size()));
    ClearUpperVectorState();
}

void PainterDevice::UseFontSize(double size) {
    const int pixels = std::max(1, int(std::lround(size)));
    if (pixels != font.pixelSize()) {
        font.setPixelSize(pixels);
        painter->setFont(font);
    }
}

void PainterDevice::Text(DevicePoint at, const std::string& text, UINT align, double size) {
    if (painter == nullptr) return;
    Flush();
    UseFontSize(size);
    const QString shown = TextOf(text);
    // Measured for the painter's own device, so that widths and heights match its resolution.
    const QFontMetricsF metrics(font, painter->device());
    double x = at.x;
    // By default at.y is the top of the text. With ascent 11, descent 3 and at.y 100 the baseline
    // is 111, or 97 with TA_BOTTOM.
    double baseline = at.y + metrics.ascent();
    if (align & TA_RIGHT) x -= metrics.horizontalAdvance(shown);
    if (align & TA_BOTTOM) baseline = at.y - metrics.descent();
    painter->setPen(QPen(Qt::black));
    // The black pen bypassed UsePen, so the next line or polygon must set its own again.
    penKnown = false;
    painter->drawText(QPointF(x, baseline), shown);
    ClearUpperVectorState();
}

void PainterDevice::RotatedText(DevicePoint centre, const std::string& text, double degrees, double size) {
    if (painter == nullptr) return;
    Flush();
    UseFontSize(size);
    const QString shown = TextOf(text);
    const QFontMetricsF metrics(font, painter->device());
    painter->save();
    painter->translate(centre.x, centre.y);
    painter->rotate(-degrees);  // Qt turns clockwise on a surface whose y grows downwards
    painter->setPen(QPen(Qt::black));
    painter->setRenderHint(QPainter::Antialiasing, true);  // turned glyphs without it show jagged edges
    // Centres the text on the translated origin: advance 40, ascent 12 and descent 4 start it at
    // (-20, 4), reaching from 8 above the centre to 8 below.
    painter->drawText(QPointF(-metrics.horizontalAdvance(shown) / 2, (metrics.ascent() - metrics.descent()) / 2),
                      shown);
    painter->restore();
    penKnown = brushKnown = false;
    ClearUpperVectorState();
}

void PainterDevice::FillRectangle(const DeviceRect& area, COLORREF colour) {
    if (painter == nullptr) return;
    Flush();
    painter->fillRect(QRectF(area.left, area.top, area.right - area.left, area.bottom - area.top), ColourOf(colour));
    ClearUpperVectorState();
}

void PainterDevice::Clip(const DeviceRect* area) {
    if (painter == nullptr) return;
    // Waiting segments were issued under the old clip, so they are drawn before it changes.
    Flush();
    if (area == nullptr) {
        painter->setClipping(false);
        return;
    }
    painter->setClipRect(QRectF(area->left, area->top, area->right - area->left, area->bottom - area->top));
}
