/*
 * Draws into an in-memory image and encodes it as PNG, either from a device that stays in use or
 * from a metafile played once onto a temporary one. Painting happens only between Open and Close,
 * and Close comes before the pixels are read, because segments can still be waiting in the base
 * class until it detaches.
 */
#include "platform/qt/qt_surface_image.h"

#include <QBuffer>
#include <algorithm>
#include <cmath>

#include "platform/qt/qt_surfaces.h"

ImageDevice::ImageDevice(int width, int height, double pixelRatio, int unitsPerInch)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixelRatio(pixelRatio > 0 ? pixelRatio : 1),
      unitsPerInch(unitsPerInch > 0 ? unitsPerInch : 96) {
    // At least one pixel each way, as a painter cannot begin on an empty image. 101 units at ratio
    // 1.5 give 151.5, rounded to 152 pixels.
    image = QImage(std::max(1, int(std::lround(this->width * this->pixelRatio))),
                   std::max(1, int(std::lround(this->height * this->pixelRatio))), QImage::Format_RGB32);
    image.setDevicePixelRatio(this->pixelRatio);
    image.fill(Qt::white);
}

ImageDevice::~ImageDevice() { Close(); }

void ImageDevice::Open() {
    if (Attached()) return;
    if (!painter.begin(&image)) return;
    Attach(&painter);
}

void ImageDevice::Close() {
    if (!Attached()) return;
    Detach();
    painter.end();
}

std::unique_ptr<DrawingDevice> CreateImageDevice(int width, int height, double pixelRatio) {
    EnsureGuiApplication();
    auto device = std::make_unique<ImageDevice>(width, height, pixelRatio);
    device->Open();
    return device;
}

namespace {
std::string EncodePng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return {};
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}
}  // namespace

std::string ImageDevicePng(DrawingDevice& device) {
    auto* image = dynamic_cast<ImageDevice*>(&device);
    if (image == nullptr) return {};
    // Closing draws the waiting segments; Open then begins the painter afresh, so a clip set
    // earlier no longer applies.
    image->Close();
    std::string png = EncodePng(image->Image());
    image->Open();
    return png;
}

std::string RenderMetafilePng(HMETAFILE metafile, int width, int height, int unitsPerInch) {
    EnsureGuiApplication();
    ImageDevice device(width, height, 1.0, unitsPerInch);
    device.Open();
    HDC dc = CreateDeviceContext(&device, false);
    SetMapMode(dc, MM_ISOTROPIC);
    SetViewportExt(dc, width, height);
    SetViewportOrg(dc, 0, 0);
    const BOOL played = PlayMetaFile(dc, metafile);
    DeleteDC(dc);
    device.Close();
    if (!played) return {};
    return EncodePng(device.Image());
}
