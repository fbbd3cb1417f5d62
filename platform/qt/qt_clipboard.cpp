// The clipboard picture on Qt: the SVG form and a PNG at print resolution.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>

#include "platform/qt/qt_parts.h"
#include "platform/qt/qt_surfaces.h"

bool PlaceQtClipboardPicture(const ClipboardPicture& picture) {
    QClipboard* clipboard = QApplication::clipboard();
    if (clipboard == nullptr) return false;
    auto* data = new QMimeData;
    data->setData("image/svg+xml", QByteArray(picture.svg.data(), qsizetype(picture.svg.size())));
    const std::string png =
        RenderMetafilePng(picture.header.hMF, picture.pngWidth, picture.pngHeight, ClipboardPngUnitsPerInch);
    if (!png.empty()) {
        const QByteArray bytes(png.data(), qsizetype(png.size()));
        data->setData("image/png", bytes);
        QImage image;
        if (image.loadFromData(bytes, "PNG")) data->setImageData(image);
    }
    clipboard->setMimeData(data);  // the clipboard takes the data; setting it never waits for other programs
    return true;
}
