// Drawing surfaces rasterised by Qt: an image (the window's client area and
// PNG files) and a PDF file.  This header is free of Qt so that the batch
// tool can use the surfaces while its windowing stays headless.
#pragma once

#include <memory>
#include <string>

#include "platform/gdi.h"
#include "platform/gdi_device.h"

// Makes sure Qt's GUI application object exists (on the offscreen platform
// when nothing else created one), as text drawing needs its fonts.
void EnsureGuiApplication();
// Removes the application object EnsureGuiApplication made, if it made one;
// call before main returns.
void ReleaseGuiApplication();

// An image of width x height device units drawn at pixelRatio image pixels
// per unit, white to begin with.
std::unique_ptr<DrawingDevice> CreateImageDevice(int width, int height, double pixelRatio);
// An image device's picture encoded as PNG; empty when it could not be.
std::string ImageDevicePng(DrawingDevice& device);

// A one-page PDF document for the file `fileName`: a page of pageWidthMm x
// pageHeightMm with no border, at unitsPerInch device units per inch.  Its
// bytes go to the sink given by SendDocumentTo (the device opens no file):
// STARTDOC starts the document (it fails without a sink), ENDDOC completes it
// and fails unless every byte was taken and the document ended with its trailer.
std::unique_ptr<DrawingDevice> CreatePdfDevice(const std::string& fileName, double pageWidthMm, double pageHeightMm,
                                               int unitsPerInch);

// A recording drawn into a width x height pixel image of unitsPerInch pixels
// per inch, its window fitted isotropically into the image, encoded as PNG;
// empty when it could not be.
std::string RenderMetafilePng(HMETAFILE metafile, int width, int height, int unitsPerInch);
