// An image surface: the window's client area and PNG files.
#pragma once

#include <QImage>

#include "platform/qt/qt_surface_painter.h"

class ImageDevice : public PainterDevice {
public:
    // width x height device units, pixelRatio image pixels per unit, white;
    // text at the default font's size for unitsPerInch device units per inch.
    ImageDevice(int width, int height, double pixelRatio, int unitsPerInch = 96);
    ~ImageDevice() override;
    ImageDevice(const ImageDevice&) = delete;
    ImageDevice& operator=(const ImageDevice&) = delete;

    int Width() const override { return width; }
    int Height() const override { return height; }
    int UnitsPerInch() const override { return unitsPerInch; }
    // Starts drawing (drawing calls outside Open ... Close are dropped).
    void Open();
    // Ends drawing; the image then holds everything drawn.
    void Close();
    const QImage& Image() const { return image; }
    double PixelRatio() const { return pixelRatio; }

private:
    int width, height;
    double pixelRatio;
    int unitsPerInch;
    QImage image;
    QPainter painter;
};
