// What the printer page and the PDF file share: a painter device of one page
// whose size is given in device units at a fixed resolution, and whose
// document counts as written only when the painter ended cleanly and, for a
// file, the file exists and is not empty.
#pragma once

#include <QFileInfo>
#include <QPainter>
#include <QString>
#include <cmath>

#include "platform/qt/qt_surface_painter.h"

class PageDevice : public PainterDevice {
public:
    ~PageDevice() override { Abandon(); }
    PageDevice(const PageDevice&) = delete;
    PageDevice& operator=(const PageDevice&) = delete;

    int Width() const override { return width; }
    int Height() const override { return height; }
    int UnitsPerInch() const override { return unitsPerInch; }
    bool EndPage() override { return Attached() && !failed; }  // one page: the document's end completes it

protected:
    // A page of widthMm x heightMm at `units` device units per inch.
    PageDevice(double widthMm, double heightMm, int units)
        : width(int(std::lround(widthMm / 25.4 * units))),
          height(int(std::lround(heightMm / 25.4 * units))),
          unitsPerInch(units) {
        cosmeticHairlines = false;
    }
    // Begins the painter on `surface`; false (and the document failed) when it cannot.
    bool BeginOn(QPaintDevice* surface) {
        if (Attached() || !painter.begin(surface)) return failed = true, false;
        Attach(&painter);
        return true;
    }
    // Ends the document; `file` is the file it writes, empty for a printer.
    bool FinishDocument(const QString& file) {
        if (!Attached()) return false;
        Detach();
        const bool ended = painter.end();
        if (file.isEmpty()) return ended && !failed;
        const QFileInfo written(file);
        return ended && !failed && written.exists() && written.size() > 0;
    }

    // Ends a document left unfinished.  A derived device whose surface it
    // owns calls this in its own destructor, before that surface goes.
    void Abandon() {
        if (Attached()) {
            Detach();
            painter.end();
        }
    }

    QPainter painter;
    bool failed = false;

private:
    int width, height, unitsPerInch;
};
