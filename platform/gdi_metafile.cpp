// Memory metafiles: a context that records its calls, the closed recording,
// and its replay onto another context.
#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/gdi_context.h"

// Its address serves as the HMETAFILE handle.
struct MetafileObject {
    MetafileRecording recording;
};

namespace {

// Owns each closed metafile until DeleteMetaFile. Holding pointers keeps the handles valid when
// the vector grows or another entry is erased.
std::vector<std::unique_ptr<MetafileObject>>& Metafiles() {
    static std::vector<std::unique_ptr<MetafileObject>> metafiles;
    return metafiles;
}

// Compares addresses only, so a stale handle is not dereferenced before it is found in the list.
MetafileObject* LiveMetafile(HMETAFILE metafile) {
    for (const auto& entry : Metafiles())
        if (entry.get() == metafile) return metafile;
    return nullptr;
}

// The pens and brushes a replay creates, one per description, deleted after it.
class ReplayObjects {
public:
    ReplayObjects() = default;
    // A copy would delete the same handles a second time.
    ReplayObjects(const ReplayObjects&) = delete;
    ReplayObjects& operator=(const ReplayObjects&) = delete;
    ~ReplayObjects() {
        for (const auto& [description, object] : pens) DeleteObject(object);
        for (const auto& [colour, object] : brushes) DeleteObject(object);
    }
    HPEN Pen(int style, int width, COLORREF colour) {
        // operator[] inserts a null handle for a new description, and the reference lets the new
        // pen be stored in that slot. A recording that selects the same pen a hundred times
        // creates it once.
        HPEN& pen = pens[{style, width, colour}];
        if (pen == nullptr) pen = CreatePen(style, width, colour);
        return pen;
    }
    HBRUSH Brush(COLORREF colour) {
        // White uses the stock brush, which never enters the map and so is not among the handles
        // the destructor deletes.
        if (colour == RGB(255, 255, 255)) return GetStockObject(WHITE_BRUSH);
        HBRUSH& brush = brushes[colour];
        if (brush == nullptr) brush = CreateBrushOfColour(colour);
        return brush;
    }

private:
    std::map<std::tuple<int, int, COLORREF>, HPEN> pens;
    std::map<COLORREF, HBRUSH> brushes;
};

}  // namespace

HDC CreateMetaFile(const char* file) {
    if (file != nullptr) return nullptr;  // only memory metafiles are made
    auto context = std::make_unique<DeviceContextObject>();
    // Having a recording is what makes the drawing functions store their calls instead of drawing.
    // No device is attached here.
    context->recording = std::make_unique<MetafileRecording>();
    return AdoptContext(std::move(context));
}

// Ends the recording and the context together: dc is dead after success. A context that is not
// recording gives nullptr and stays open.
HMETAFILE CloseMetaFile(HDC dc) {
    DeviceContextObject* context = LiveContext(dc);
    if (context == nullptr || !context->recording) return nullptr;
    auto metafile = std::make_unique<MetafileObject>();
    // Has to come before DropContext, which gives up the context that holds the recording.
    metafile->recording = std::move(*context->recording);
    DropContext(dc);
    Metafiles().push_back(std::move(metafile));
    return Metafiles().back().get();
}

BOOL DeleteMetaFile(HMETAFILE metafile) {
    auto& metafiles = Metafiles();
    const auto found =
        std::find_if(metafiles.begin(), metafiles.end(), [&](const auto& entry) { return entry.get() == metafile; });
    // An unknown or already deleted handle returns 0 and changes nothing.
    if (found == metafiles.end()) return 0;
    metafiles.erase(found);
    return 1;
}

// The result points into the metafile itself, so it must not be used after DeleteMetaFile.
const MetafileRecording* MetafileCalls(HMETAFILE metafile) {
    MetafileObject* live = LiveMetafile(metafile);
    return live ? &live->recording : nullptr;
}

// Replays through the public drawing functions, so the target may draw or be recording itself.
// Pen, brush, alignment and text height are put back afterwards; mapping, position and clip stay
// as the last calls left them.
BOOL PlayMetaFile(HDC dc, HMETAFILE metafile) {
    DeviceContextObject* context = LiveContext(dc);
    MetafileObject* live = LiveMetafile(metafile);
    if (context == nullptr || live == nullptr) return 0;
    const HPEN keptPen = context->pen;
    const HBRUSH keptBrush = context->brush;
    const UINT keptAlign = context->textAlign;
    const int keptTextHeight = context->textHeight;
    {
        // The inner block sets the lifetime: these pens and brushes must last through the whole
        // loop, and are deleted at its closing brace, after the context has its own objects
        // selected again.
        ReplayObjects objects;
        for (const MetafileCall& call : live->recording.calls) {
            // There is no default case, so a kind added to MetafileCall is silently skipped until
            // it gets a case here.
            switch (call.kind) {
            case MetafileCall::Kind::SetMapMode: SetMapMode(dc, call.a); break;
            case MetafileCall::Kind::SetWindowExt: SetWindowExt(dc, call.a, call.b); break;
            case MetafileCall::Kind::SetWindowOrg: SetWindowOrg(dc, call.a, call.b); break;
            case MetafileCall::Kind::SetViewportExt: SetViewportExt(dc, call.a, call.b); break;
            case MetafileCall::Kind::SetViewportOrg: SetViewportOrg(dc, call.a, call.b); break;
            case MetafileCall::Kind::SelectPen: SelectObject(dc, objects.Pen(call.a, call.b, call.colour)); break;
            case MetafileCall::Kind::SelectBrush: SelectObject(dc, objects.Brush(call.colour)); break;
            case MetafileCall::Kind::MoveTo: MoveTo(dc, call.a, call.b); break;
            case MetafileCall::Kind::LineTo: LineTo(dc, call.a, call.b); break;
            case MetafileCall::Kind::Polygon: Polygon(dc, call.points.data(), int(call.points.size())); break;
            case MetafileCall::Kind::SetTextAlign: SetTextAlign(dc, UINT(call.a)); break;
            case MetafileCall::Kind::SetTextHeight: SetTextHeight(dc, call.a); break;
            case MetafileCall::Kind::TextOut:
                // The text was cut at its first zero byte when recorded, so TextOut reads back
                // exactly the same characters.
                TextOut(dc, call.a, call.b, call.text.c_str(), int(call.text.size()));
                break;
            case MetafileCall::Kind::RotatedTextOut:
                RotatedTextOut(dc, call.a, call.b, call.c, call.text.c_str(), int(call.text.size()));
                break;
            case MetafileCall::Kind::FillRect: {
                const RECT area{std::int16_t(call.a), std::int16_t(call.b), std::int16_t(call.c), std::int16_t(call.d)};
                FillRect(dc, &area, objects.Brush(call.colour));
                break;
            }
            case MetafileCall::Kind::SelectClipRgn: {
                if (!call.clipped) {
                    SelectClipRgn(dc, nullptr);
                    break;
                }
                const RECT area{std::int16_t(call.a), std::int16_t(call.b), std::int16_t(call.c), std::int16_t(call.d)};
                // Needed only for the one call: SelectClipRgn copies the rectangle, so the region
                // can be deleted at once.
                HRGN region = CreateRectRgnIndirect(&area);
                SelectClipRgn(dc, region);
                DeleteObject(region);
                break;
            }
            }
        }
        // The replay's objects go now; the context gets its own back.
        if (LiveContext(dc)) {
            // A kept handle may have died in the meantime; the default object then takes its
            // place.
            SelectObject(dc, LiveObject(keptPen) ? keptPen : DefaultPen());
            SelectObject(dc, LiveObject(keptBrush) ? keptBrush : DefaultBrush());
        }
    }
    if (DeviceContextObject* still = LiveContext(dc)) {
        // Written to the fields directly, so a recording target gets no extra SetTextAlign or
        // SetTextHeight call.
        still->textAlign = keptAlign;
        still->textHeight = keptTextHeight;
    }
    return 1;
}
