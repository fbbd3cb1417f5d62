// Device contexts: the registry, object selection, the mapping and the
// device's capabilities and print escapes.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/gdi_context.h"
#include "platform/isotropic_mapping.h"

namespace {

// Owns the live contexts. Each sits in its own allocation, so a handle, which is the object's
// address, stays valid while the vector grows or other entries are erased.
std::vector<std::unique_ptr<DeviceContextObject>>& Contexts() {
    static std::vector<std::unique_ptr<DeviceContextObject>> contexts;
    return contexts;
}

// DropContext must clear this when that context goes: LiveContext accepts a match without
// searching the registry, so a stale address would pass as live.
DeviceContextObject* lastLooked = nullptr;  // most calls name the context of the call before

std::int16_t Clamp16(long value) { return std::int16_t(std::clamp(value, -32768L, 32767L)); }

// The casts through uint16_t keep the sign bits of a negative low half out of the high half:
// Pack(-1, 2) gives 0x0002FFFF.
DWORD Pack(int low, int high) { return DWORD(std::uint16_t(low)) | (DWORD(std::uint16_t(high)) << 16); }

IsotropicMapping MappingOf(const DeviceContextObject& context) {
    IsotropicMapping mapping;
    mapping.windowOriginX = context.windowOrgX;
    mapping.windowOriginY = context.windowOrgY;
    mapping.windowExtentX = context.windowExtX;
    mapping.windowExtentY = context.windowExtY;
    mapping.viewportOriginX = context.viewportOrgX;
    mapping.viewportOriginY = context.viewportOrgY;
    mapping.viewportExtentX = context.viewportExtX;
    mapping.viewportExtentY = context.viewportExtY;
    return mapping;
}

// A mapping call: applied to the state, and recorded on a metafile context.
DWORD SetPair(HDC dc, MetafileCall::Kind kind, int x, int y, int& targetX, int& targetY, bool extent) {
    DeviceContextObject* context = LiveContext(dc);
    if (context == nullptr) return 0;
    const DWORD previous = Pack(targetX, targetY);
    x = Clamp16(x);
    y = Clamp16(y);
    MetafileCall call;
    call.kind = kind;
    call.a = x;
    call.b = y;
    // Recorded after clamping, so the recording holds the 16-bit value: an x of 40000 is stored as
    // 32767.
    Record(*context, call);
    // An extent of 0 would make the mapping undefined; it is refused as the
    // system refuses it, and the previous extent stays.
    if (extent && (x == 0 || y == 0)) return 0;
    targetX = x;
    targetY = y;
    UpdateScale(*context);
    return previous;
}

}  // namespace

// Compares addresses and does not read through dc, so a handle that is no longer in the registry
// gives nullptr instead of an access to freed memory.
DeviceContextObject* LiveContext(HDC dc) {
    if (dc == nullptr) return nullptr;
    if (dc == lastLooked) return dc;
    for (const auto& context : Contexts())
        if (context.get() == dc) return lastLooked = dc;
    return nullptr;
}

HDC AdoptContext(std::unique_ptr<DeviceContextObject> context) {
    context->pen = DefaultPen();
    context->brush = DefaultBrush();
    // A metafile context has no device and counts as drawable; a device with no width or no height
    // does not.
    context->drawable = context->device == nullptr || (context->device->Width() > 0 && context->device->Height() > 0);
    UpdateScale(*context);
    Contexts().push_back(std::move(context));
    return Contexts().back().get();
}

void DropContext(HDC dc) {
    auto& contexts = Contexts();
    const auto found =
        std::find_if(contexts.begin(), contexts.end(), [&](const auto& entry) { return entry.get() == dc; });
    if (found == contexts.end()) return;
    if (lastLooked == dc) lastLooked = nullptr;
    contexts.erase(found);
}

bool Record(DeviceContextObject& context, const MetafileCall& call) {
    if (!context.recording) return false;
    context.recording->calls.push_back(call);
    return true;
}

void ForgetSelectedObject(HGDIOBJ object) {
    for (const auto& context : Contexts()) {
        if (context->pen == object) {
            // The pending lines were drawn with the pen that is going away, so they are handed
            // over first, in the cached devicePen. Clearing the cache then makes the next use work
            // out the default pen.
            if (context->device) FlushPolyline(*context);
            context->pen = DefaultPen();
            context->devicePenValid = false;
        }
        if (context->brush == object) context->brush = DefaultBrush();
    }
}

HDC CreateDeviceContext(DrawingDevice* device, bool owned) {
    // A null device is refused because a context without one is taken for a metafile context. A
    // device that is not owned must outlive the context, since DeleteDC still flushes to it.
    if (device == nullptr) return nullptr;
    auto context = std::make_unique<DeviceContextObject>();
    context->device = device;
    if (owned) context->ownedDevice.reset(device);
    return AdoptContext(std::move(context));
}

DrawingDevice* ContextDevice(HDC dc) {
    DeviceContextObject* context = LiveContext(dc);
    // Pending lines go out first, so that whatever the caller then draws straight on the device
    // lands after them.
    if (context && context->device) FlushPolyline(*context);
    return context ? context->device : nullptr;
}

BOOL DeleteDC(HDC dc) {
    DeviceContextObject* context = LiveContext(dc);
    if (context == nullptr) return 0;
    // Both steps must come before DropContext, which destroys an owned device: first the context's
    // pending lines go to the device, then the device's own batch goes to the surface.
    if (context->device) {
        FlushPolyline(*context);
        context->device->Flush();
    }
    DropContext(dc);
    return 1;
}

// Refills the cache only after a selection or mapping change has cleared it, with the default pen
// standing in for one that is no longer live. FlushPolyline reads devicePen directly and does not
// refill it, so clearing the flag leaves the old pen there for lines still pending.
const DevicePen& SelectedDevicePen(DeviceContextObject& context) {
    if (!context.devicePenValid) {
        const GdiObject* pen = LiveObject(context.pen);
        context.devicePen = DevicePenOf(context, pen ? *pen : *DefaultPen());
        context.devicePenValid = true;
    }
    return context.devicePen;
}

// Hands over the contexts' runs of lines only; a device's own Flush is not called here.
BOOL GdiFlush() {
    for (const auto& context : Contexts())
        if (context->device) FlushPolyline(*context);
    return 1;
}

// MM_TEXT fixes the scale at 1 and ignores the extents, which stay stored and count again under
// MM_ISOTROPIC. The origins apply in both modes, through ToDevice.
void UpdateScale(DeviceContextObject& context) {
    if (context.device) FlushPolyline(context);
    context.devicePenValid = false;
    if (context.mapMode == MM_ISOTROPIC) {
        const IsotropicMapping mapping = MappingOf(context);
        context.scaleX = mapping.ScaleX();
        context.scaleY = mapping.ScaleY();
    } else {
        context.scaleX = 1;
        context.scaleY = 1;
    }
}

// A width of 2 at scale 0.25 would be 0.5 and becomes 1; a width of 3 at scale -2 gives 6, as fabs
// drops the sign of a mirrored axis. Width 0 also becomes 1, with hairline set.
DevicePen DevicePenOf(const DeviceContextObject& context, const GdiObject& pen) {
    DevicePen result;
    result.dotted = pen.style == PS_DOT;
    result.colour = pen.colour;
    result.hairline = pen.width == 0;
    // However far the map is reduced, a line stays at least one device unit wide.
    result.width = std::max(1.0, pen.width * std::fabs(context.scaleX));
    return result;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    DeviceContextObject* context = LiveContext(dc);
    if (context == nullptr) return nullptr;
    // Checking both slots first settles a repeated selection without breaking the pending run of
    // lines.
    if (object != nullptr && (object == context->pen || object == context->brush)) return object;  // nothing changes
    GdiObject* live = LiveObject(object);
    if (live == nullptr) return nullptr;
    // A region has no slot to swap: SelectClipRgn takes it, and the region itself is returned in
    // place of a previous object.
    if (live->kind == GdiObject::Kind::Region) {
        SelectClipRgn(dc, object);
        return object;
    }
    HGDIOBJ& slot = live->kind == GdiObject::Kind::Pen ? context->pen : context->brush;
    HGDIOBJ previous = slot;
    if (previous == object) return previous;  // nothing changes, nothing is recorded
    // Pending lines belong to the old pen and must leave before the slot changes; a new brush
    // hands them over as well.
    if (context->device) FlushPolyline(*context);
    slot = object;
    context->devicePenValid = false;
    MetafileCall call;
    call.kind = live->kind == GdiObject::Kind::Pen ? MetafileCall::Kind::SelectPen : MetafileCall::Kind::SelectBrush;
    // The recording keeps the style, width and colour instead of the handle, so it does not depend
    // on the object still existing later.
    call.a = live->style;
    call.b = live->width;
    call.colour = live->colour;
    Record(*context, call);
    return previous;
}

int SetMapMode(HDC dc, int mode) {
    DeviceContextObject* context = LiveContext(dc);
    if (context == nullptr || (mode != MM_TEXT && mode != MM_ISOTROPIC)) return 0;
    const int previous = context->mapMode;
    MetafileCall call;
    call.kind = MetafileCall::Kind::SetMapMode;
    call.a = mode;
    Record(*context, call);
    context->mapMode = mode;
    UpdateScale(*context);
    return previous;
}

int GetMapMode(HDC dc) {
    DeviceContextObject* context = LiveContext(dc);
    return context ? context->mapMode : 0;
}

// This and the three setters below look the context up before SetPair does, because they pass
// references to its fields and need a live context to form them.
DWORD SetWindowExt(HDC dc, int x, int y) {
    DeviceContextObject* context = LiveContext(dc);
    if (context == nullptr) return 0;
    return SetPair(dc, MetafileCall::Kind::SetWindowExt, x, y, context->windowExtX, context->windowExtY, true);
}

DWORD SetWindowOrg(HDC dc, int x, int y) {
    DeviceContextObject* context = LiveContext(dc);
    if (context == nullptr) return 0;
    return SetPair(dc, MetafileCall::Kind::SetWindowOrg, x, y, context->windowOrgX, context->windowOrgY, false);
}

DWORD SetViewportExt(HDC dc, int x, int y) {
    DeviceContextObject* context = LiveContext(dc);
    if (context == nullptr) return 0;
    return SetPair(dc, MetafileCall::Kind::SetViewportExt, x, y, context->viewportExtX, context->viewportExtY, true);
}

DWORD SetViewportOrg(HDC dc, int x, int y) {
    DeviceContextObject* context = LiveContext(dc);
    if (context == nullptr) return 0;
    return SetPair(dc, MetafileCall::Kind::SetViewportOrg, x, y, context->viewportOrgX, context->viewportOrgY, false);
}

// Inverts ToDevice in place. With window origin 100, viewport origin 10 and scale 0.5, device 60
// becomes 100 + 50 / 0.5 = 200.
BOOL DPtoLP(HDC dc, POINT* points, int count) {
    DeviceContextObject* context = LiveContext(dc);
    if (context == nullptr || points == nullptr) return 0;
    for (int k = 0; k < count; ++k) {
        // A scale of 0 cannot be divided by; every point then becomes the window origin.
        if (context->scaleX == 0 || context->scaleY == 0) {
            points[k] = POINT{Clamp16(context->windowOrgX), Clamp16(context->windowOrgY)};
            continue;
        }
        points[k].x =
            Clamp16(std::lround(context->windowOrgX + (points[k].x - context->viewportOrgX) / context->scaleX));
        points[k].y =
            Clamp16(std::lround(context->windowOrgY + (points[k].y - context->viewportOrgY) / context->scaleY));
    }
    return 1;
}

// With the mapping of the DPtoLP example, 200 gives 10 + 100 * 0.5 = 60. Rounding loses detail
// when the scale is below 1: 201 gives 60.5 and 202 gives 61, and both end as 61, so a round trip
// need not return the same point.
BOOL LPtoDP(HDC dc, POINT* points, int count) {
    DeviceContextObject* context = LiveContext(dc);
    if (context == nullptr || points == nullptr) return 0;
    for (int k = 0; k < count; ++k) {
        const DevicePoint device = ToDevice(*context, points[k].x, points[k].y);
        points[k] = POINT{Clamp16(std::lround(device.x)), Clamp16(std::lround(device.y))};
    }
    return 1;
}

int GetDeviceCaps(HDC dc, int index) {
    DeviceContextObject* context = LiveContext(dc);
    // A metafile context has no surface to measure and reports 0 for every index.
    if (context == nullptr || context->device == nullptr) return 0;
    switch (index) {
    case HORZRES: return context->device->Width();
    case VERTRES: return context->device->Height();
    case LOGPIXELSX:
    case LOGPIXELSY: return context->device->UnitsPerInch();
    default: return 0;
    }
}

int Escape(HDC dc, int escape, int count, const char* in, void*) {
    DeviceContextObject* context = LiveContext(dc);
    if (context == nullptr || context->device == nullptr) return SP_ERROR;
    DrawingDevice& device = *context->device;
    // The lines the context still holds belong to the current page, so they reach the device
    // before the page or document can end.
    FlushPolyline(*context);
    switch (escape) {
    case STARTDOC: {
        // The name stops at count characters or at an earlier NUL: "Map" with a count of 10 gives
        // "Map", with 2 "Ma". A negative count is taken as 0 and gives an empty name, as a null
        // pointer does.
        const std::string name = in ? std::string(in, strnlen(in, std::size_t(std::max(count, 0)))) : std::string();
        return device.StartDocument(name) ? 1 : SP_ERROR;
    }
    // Flush comes before EndPage so that segments the device has batched still land on this page;
    // ENDDOC keeps the same order.
    case NEWFRAME: device.Flush(); return device.EndPage() ? 1 : SP_ERROR;
    case ENDDOC: device.Flush(); return device.EndDocument() ? 1 : SP_ERROR;
    // An escape not listed here returns 0, which differs from SP_ERROR: nothing failed, but
    // nothing was carried out beyond handing over the lines.
    default: return 0;
    }
}
