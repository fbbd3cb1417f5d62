// Inside the drawing services: what a context, an object and a recording
// are.  Only platform/gdi_*.cpp include this.
#pragma once

#include <memory>
#include <vector>

#include "platform/gdi.h"
#include "platform/gdi_device.h"
#include "platform/gdi_metafile.h"

struct GdiObject {
    enum class Kind { Pen, Brush, Region };
    Kind kind = Kind::Pen;
    bool stock = false;
    int style = PS_SOLID;  // pens
    int width = 0;         // pens, logical units; 0: one device unit
    COLORREF colour = 0;   // pens and brushes
    RECT area;             // regions, device units
};

struct DeviceContextObject {
    DrawingDevice* device = nullptr;  // nullptr: a metafile context
    std::unique_ptr<DrawingDevice> ownedDevice;
    std::unique_ptr<MetafileRecording> recording;  // metafile contexts
    HWND window = nullptr;                         // contexts of a window's client area
    bool drawable = true;                          // false for a device without area: nothing reaches it

    int mapMode = MM_TEXT;
    int windowOrgX = 0, windowOrgY = 0, windowExtX = 1, windowExtY = 1;
    int viewportOrgX = 0, viewportOrgY = 0, viewportExtX = 1, viewportExtY = 1;
    // Device = (viewportOrg + (logical - windowOrg) * scale), from the above.
    double scaleX = 1, scaleY = 1;

    POINT position;  // logical
    // The run of LineTo calls not yet handed to the device: connected, with
    // the selected pen, in device units.  Handed over before anything else
    // reaches the device or the pen or mapping changes.
    std::vector<DevicePoint> polyline;
    HPEN pen = nullptr;
    // The selected pen in device terms, worked out once per selection and mapping.
    DevicePen devicePen;
    bool devicePenValid = false;
    HBRUSH brush = nullptr;
    UINT textAlign = 0;
    int textHeight = 0;  // logical units; 0: the default font at the device's size
    bool clipped = false;
    RECT clip;  // device units
};

// The live context a handle names, or nullptr.
DeviceContextObject* LiveContext(HDC dc);
// Takes a new context into the registry and returns its handle.
HDC AdoptContext(std::unique_ptr<DeviceContextObject> context);
// Removes a context from the registry (its device goes with it when owned).
void DropContext(HDC dc);
// Records a call when the context is a metafile context; true when it was.
bool Record(DeviceContextObject& context, const MetafileCall& call);
// Whether an object handle names a live object.
GdiObject* LiveObject(HGDIOBJ object);
// A brush of one colour (the program itself uses only the white stock brush).
HBRUSH CreateBrushOfColour(COLORREF colour);
// Contexts that have `object` selected fall back to the default pen or brush.
void ForgetSelectedObject(HGDIOBJ object);
// What a context has selected after its own pen or brush was deleted, and
// what a new context starts with: the black hairline pen and the white brush.
HPEN DefaultPen();
HBRUSH DefaultBrush();
// Hands the pending run of lines to the device.
inline void FlushPolyline(DeviceContextObject& context) {
    if (context.polyline.size() >= 2)
        context.device->Polyline(context.polyline.data(), context.polyline.size(), context.devicePen);
    context.polyline.clear();
}
// Recomputes scaleX, scaleY after a mapping change.
void UpdateScale(DeviceContextObject& context);
// Logical to device units with the context's mapping.
inline DevicePoint ToDevice(const DeviceContextObject& context, int x, int y) {
    return DevicePoint{context.viewportOrgX + (x - context.windowOrgX) * context.scaleX,
                       context.viewportOrgY + (y - context.windowOrgY) * context.scaleY};
}
// The size (em, device units) text of the context is drawn at.
double DeviceTextSize(const DeviceContextObject& context);
// The device pen for a pen object under the context's mapping.
DevicePen DevicePenOf(const DeviceContextObject& context, const GdiObject& pen);
// The selected pen in device terms (cached until the pen or the mapping changes).
const DevicePen& SelectedDevicePen(DeviceContextObject& context);
