// Lines, polygons, text, filled rectangles and the clip region: each call is
// recorded on a metafile context, or mapped to device units and drawn.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gdi_context.h"
#include "platform/text_advance.h"

namespace {

// Saturates instead of wrapping: 40000 becomes 32767, where a plain cast would give -25536.
std::int16_t Clamp16(long value) { return std::int16_t(std::clamp(value, -32768L, 32767L)); }

// Looks the brush up again at each use; a handle that is no longer live gives white, the same
// colour as DefaultBrush.
COLORREF BrushColour(const DeviceContextObject& context) {
    const GdiObject* brush = LiveObject(context.brush);
    return brush ? brush->colour : RGB(255, 255, 255);
}

MetafileCall Call(MetafileCall::Kind kind, int a = 0, int b = 0) {
    MetafileCall call;
    call.kind = kind;
    call.a = a;
    call.b = b;
    return call;
}

}  // namespace

DWORD MoveTo(HDC dc, int x, int y) {
    DeviceContextObject* context = LiveContext(dc);
    if (context == nullptr) return 0;
    // x goes in the low word and y in the high one: (-1, 2) gives 0x0002FFFF. The casts to 16 bits
    // keep a negative x from spreading its sign into y's half. The position (0, 0) gives 0, the
    // same value as a dead handle.
    const DWORD previous =
        DWORD(std::uint16_t(context->position.x)) | (DWORD(std::uint16_t(context->position.y)) << 16);
    context->position = POINT{Clamp16(x), Clamp16(y)};
    // On a device the collected lines are flushed here. Otherwise the next LineTo would add its
    // end to the old chain and draw a line across the gap.
    if (context->recording)
        Record(*context, Call(MetafileCall::Kind::MoveTo, context->position.x, context->position.y));
    else
        FlushPolyline(*context);
    return previous;
}

// On a device, lines are not drawn one at a time: joined lines gather in context->polyline until
// something flushes it. Code that draws by another route must therefore call FlushPolyline first.
BOOL LineTo(HDC dc, int x, int y) {
    DeviceContextObject* context = LiveContext(dc);
    if (context == nullptr) return 0;
    const POINT from = context->position;
    const POINT to{Clamp16(x), Clamp16(y)};
    // Set before the early returns below, so a line that is not drawn still moves the position.
    context->position = to;
    if (context->recording) return Record(*context, Call(MetafileCall::Kind::LineTo, to.x, to.y)) ? 1 : 0;
    if ((from.x == to.x && from.y == to.y) || !context->drawable) return 1;  // a line to its start draws nothing
    // Only the first line of a chain adds its start; later ones add just their end. Three joined
    // lines make four points.
    if (context->polyline.empty()) {
        SelectedDevicePen(*context);
        context->polyline.push_back(ToDevice(*context, from.x, from.y));
    }
    context->polyline.push_back(ToDevice(*context, to.x, to.y));
    return 1;
}

// Neither uses nor moves the current position. A recording keeps the logical points unclamped,
// unlike those of MoveTo and LineTo.
BOOL Polygon(HDC dc, const POINT* points, int count) {
    DeviceContextObject* context = LiveContext(dc);
    if (context == nullptr || points == nullptr || count < 2) return 0;
    if (context->recording) {
        MetafileCall call = Call(MetafileCall::Kind::Polygon);
        call.points.assign(points, points + count);
        return Record(*context, call) ? 1 : 0;
    }
    if (!context->drawable) return 1;
    // Lines drawn earlier must reach the device first, or they would end up on top of this
    // polygon.
    FlushPolyline(*context);
    // A hidden-surface mesh draws thousands of small polygons: the mapped
    // points reuse one buffer.
    static std::vector<DevicePoint> mapped;
    // clear() keeps the capacity, so later polygons rarely allocate. The device sees this shared
    // buffer only by reference: one that keeps the points must copy them, as RecordingDevice does.
    mapped.clear();
    for (int k = 0; k < count; ++k) mapped.push_back(ToDevice(*context, points[k].x, points[k].y));
    context->device->Polygon(mapped, SelectedDevicePen(*context), BrushColour(*context));
    return 1;
}

UINT SetTextAlign(HDC dc, UINT align) {
    DeviceContextObject* context = LiveContext(dc);
    if (context == nullptr) return 0;
    const UINT previous = context->textAlign;
    // Only the bits of these two flags are kept. The context is updated while recording too, so
    // the previous value returned is right in both cases.
    context->textAlign = align & (TA_RIGHT | TA_BOTTOM);
    Record(*context, Call(MetafileCall::Kind::SetTextAlign, int(context->textAlign)));
    return previous;
}

BOOL TextOut(HDC dc, int x, int y, const char* text, int length) {
    DeviceContextObject* context = LiveContext(dc);
    if (context == nullptr || text == nullptr || length < 0) return 0;
    MetafileCall call = Call(MetafileCall::Kind::TextOut, Clamp16(x), Clamp16(y));
    // Stops at a zero byte or at length, whichever comes first: "abc" with length 10 gives three
    // characters.
    call.text.assign(text, strnlen(text, std::size_t(length)));
    // Record returning true ends the call; false means the context is not recording and the text
    // has to be drawn. Empty text is therefore recorded, yet never sent to a device.
    if (Record(*context, call)) return 1;
    if (call.text.empty() || !context->drawable) return 1;
    FlushPolyline(*context);
    context->device->Text(ToDevice(*context, call.a, call.b), call.text, context->textAlign, DeviceTextSize(*context));
    return 1;
}

BOOL RotatedTextOut(HDC dc, int x, int y, int escapement, const char* text, int length) {
    DeviceContextObject* context = LiveContext(dc);
    if (context == nullptr || text == nullptr || length < 0) return 0;
    MetafileCall call = Call(MetafileCall::Kind::RotatedTextOut, Clamp16(x), Clamp16(y));
    call.c = escapement;
    call.text.assign(text, strnlen(text, std::size_t(length)));
    if (Record(*context, call)) return 1;
    if (call.text.empty() || !context->drawable) return 1;
    FlushPolyline(*context);
    // The escapement is divided only here: 455 becomes 45.5 degrees, while a recording keeps the
    // integer. The text alignment is not passed on, since the point is the text's centre.
    context->device->RotatedText(ToDevice(*context, call.a, call.b), call.text, escapement / 10.0,
                                 DeviceTextSize(*context));
    return 1;
}

// Gives the em in device units. A set textHeight is a logical line height, so it is scaled and
// then divided by the line height of one em: height 20 at a y scale of -2 is a 40-unit line, and
// an em of 40 / FontLineEm. The default size is not scaled by the mapping.
double DeviceTextSize(const DeviceContextObject& context) {
    if (context.textHeight > 0) return context.textHeight * std::fabs(context.scaleY) / FontLineEm;
    return context.device ? DefaultFontSize(*context.device) : DefaultFontPixels;
}

int SetTextHeight(HDC dc, int height) {
    DeviceContextObject* context = LiveContext(dc);
    if (context == nullptr) return 0;
    const int previous = context->textHeight;
    // A negative height becomes 0, which selects the default size.
    context->textHeight = std::max(0, height);
    Record(*context, Call(MetafileCall::Kind::SetTextHeight, context->textHeight));
    return previous;
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics) {
    DeviceContextObject* context = LiveContext(dc);
    if (context == nullptr || metrics == nullptr) return 0;
    // A set height is already logical and is returned unchanged.
    if (context->textHeight > 0) {
        metrics->tmHeight = context->textHeight;
        return 1;
    }
    // The default font at the device's size (a recording: at a screen's,
    // its viewport being in pixels), through the mapping.
    const double scale = std::fabs(context->scaleY);
    // The reverse of DeviceTextSize: em to device line, then to logical units. A device line of 30
    // at scale 0.5 gives 60. A zero scale counts as 1 to avoid dividing by zero.
    const double line = DeviceTextSize(*context) * FontLineEm / (scale > 0 ? scale : 1.0);
    metrics->tmHeight = int(std::clamp(std::lround(line), 1L, 32767L));
    return 1;
}

BOOL GetTextExtentPoint(HDC dc, const char* text, int length, SIZE* size) {
    DeviceContextObject* context = LiveContext(dc);
    TEXTMETRIC metrics;
    if (context == nullptr || text == nullptr || length < 0 || size == nullptr || !GetTextMetrics(dc, &metrics))
        return 0;
    const double scale = std::fabs(context->scaleX);
    // The em size comes from the y scale, but the width is turned back into logical units with the
    // x scale: 90 device units at an x scale of 2 give 45. Empty text may give 0, unlike the
    // height, which is at least 1.
    const double width = TextAdvanceEm(std::string_view(text, strnlen(text, std::size_t(length)))) *
                         DeviceTextSize(*context) / (scale > 0 ? scale : 1.0);
    size->cx = int(std::min(std::lround(width), 32767L));
    size->cy = metrics.tmHeight;
    return 1;
}

int FillRect(HDC dc, const RECT* area, HBRUSH brush) {
    DeviceContextObject* context = LiveContext(dc);
    const GdiObject* fill = LiveObject(brush);
    if (context == nullptr || area == nullptr || fill == nullptr || fill->kind != GdiObject::Kind::Brush) return 0;
    MetafileCall call = Call(MetafileCall::Kind::FillRect, area->left, area->top);
    call.c = area->right;
    call.d = area->bottom;
    // Storing the colour instead of the handle lets the recording outlive the brush.
    call.colour = fill->colour;
    if (Record(*context, call)) return 1;
    const DevicePoint a = ToDevice(*context, area->left, area->top);
    const DevicePoint b = ToDevice(*context, area->right, area->bottom);
    // A negative scale swaps edges: y from 0 to 10 at scale -1 maps to 0 and -10, so they are
    // sorted to top -10 and bottom 0. Without this the emptiness test below would reject the
    // rectangle.
    const DeviceRect mapped{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    FlushPolyline(*context);
    if (context->drawable && mapped.right > mapped.left && mapped.bottom > mapped.top)
        context->device->FillRectangle(mapped, fill->colour);
    return 1;
}

int lstrlen(const char* text) { return text ? int(std::strlen(text)) : 0; }

// The rectangle is in device units, so it is handed on without ToDevice and later mapping changes
// do not move it.
int SelectClipRgn(HDC dc, HRGN region) {
    DeviceContextObject* context = LiveContext(dc);
    if (context == nullptr) return 0;
    const GdiObject* live = LiveObject(region);
    MetafileCall call = Call(MetafileCall::Kind::SelectClipRgn);
    // A null handle, a dead one and an object that is not a region all lift the clip instead of
    // failing.
    call.clipped = live != nullptr && live->kind == GdiObject::Kind::Region;
    if (call.clipped) {
        call.a = live->area.left;
        call.b = live->area.top;
        call.c = live->area.right;
        call.d = live->area.bottom;
        context->clip = live->area;
    }
    context->clipped = call.clipped;
    if (Record(*context, call)) return 1;
    // Pending lines were drawn under the old clip, so they go out before the device gets the new
    // one.
    FlushPolyline(*context);
    if (call.clipped) {
        const DeviceRect area{double(call.a), double(call.b), double(call.c), double(call.d)};
        context->device->Clip(&area);
    } else {
        context->device->Clip(nullptr);
    }
    return 1;
}
