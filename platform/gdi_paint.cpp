// Contexts of a window's client area: BeginPaint / EndPaint for WM_PAINT,
// GetDC / ReleaseDC outside of it.  The backend supplies the device; without
// one (a backend that shows nothing) the drawing is discarded.
#include "platform/backend.h"
#include "platform/gdi_context.h"
#include "platform/window.h"
#include "platform/window_object.h"

namespace {

// Draws nothing; has the client area's size.
class DiscardingDevice : public DrawingDevice {
public:
    DiscardingDevice(int width, int height) : width(width), height(height) {}
    int Width() const override { return width; }
    int Height() const override { return height; }
    void Segment(DevicePoint, DevicePoint, const DevicePen&) override {}
    void Polygon(const std::vector<DevicePoint>&, const DevicePen&, COLORREF) override {}
    void Text(DevicePoint, const std::string&, UINT, double) override {}
    void RotatedText(DevicePoint, const std::string&, double, double) override {}
    void FillRectangle(const DeviceRect&, COLORREF) override {}
    void Clip(const DeviceRect*) override {}

private:
    int width, height;
};

// Shared by BeginPaint and GetDC. Each context it returns has to go through EndWindowContext, by
// way of EndPaint or ReleaseDC.
HDC WindowContext(HWND window) {
    if (LiveWindow(window) == nullptr) return nullptr;
    auto context = std::make_unique<DeviceContextObject>();
    context->window = window;
    context->device = Backend().BeginWindowDrawing(window);
    if (context->device == nullptr) {
        RECT client;
        GetClientRect(window, &client);
        // A client rectangle starts at (0, 0), so right and bottom are its width and height. The
        // context owns this device, and drawing calls can use context->device without a null test.
        context->ownedDevice = std::make_unique<DiscardingDevice>(client.right, client.bottom);
        context->device = context->ownedDevice.get();
    }
    return AdoptContext(std::move(context));
}

void EndWindowContext(HWND window, HDC dc) {
    DeviceContextObject* context = LiveContext(dc);
    if (context == nullptr || context->window != window) return;
    // The order matters: pending lines go to the device, the device is flushed, the backend takes
    // it back, and only then is the context dropped. A context of another window is left alone.
    FlushPolyline(*context);
    context->device->Flush();
    // Only a device that came from the backend is handed back to it.
    if (!context->ownedDevice) Backend().EndWindowDrawing(window, context->device);
    DropContext(dc);
}

}  // namespace

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
    HDC dc = WindowContext(window);
    if (dc == nullptr) return nullptr;
    // Cleared at the start, not in EndPaint, so an invalidation made during the painting is kept
    // for another paint.
    if (WindowObject* object = LiveWindow(window)) object->invalid = false;
    if (paint) {
        paint->hdc = dc;
        paint->fErase = 0;
        // The paint rectangle is the whole client area, whichever part was invalidated.
        GetClientRect(window, &paint->rcPaint);
    }
    return dc;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT* paint) {
    if (paint == nullptr) return 0;
    EndWindowContext(window, paint->hdc);
    return 1;
}

// Leaves the invalid flag as it is, so a pending paint stays pending.
HDC GetDC(HWND window) { return WindowContext(window); }

int ReleaseDC(HWND window, HDC dc) {
    // A second release of the same handle finds no live context and returns 0.
    if (LiveContext(dc) == nullptr) return 0;
    EndWindowContext(window, dc);
    return 1;
}
