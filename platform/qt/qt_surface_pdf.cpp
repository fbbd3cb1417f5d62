// A one-page PDF file with no border: its device units are the whole sheet.
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <cmath>

#include "platform/qt/qt_surface_painter.h"
#include "platform/qt/qt_surfaces.h"

namespace {

class PdfDevice : public PainterDevice {
public:
    PdfDevice(const std::string& path, const std::string& shownName, double widthMm, double heightMm, int unitsPerInch)
        : path(path),
          shownName(shownName.empty() ? path : shownName),
          unitsPerInch(unitsPerInch),
          writer(QString::fromLocal8Bit(path.c_str())) {
        cosmeticHairlines = false;
        writer.setResolution(unitsPerInch);
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter),
                                         QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        width = int(std::lround(widthMm / 25.4 * unitsPerInch));
        height = int(std::lround(heightMm / 25.4 * unitsPerInch));
    }
    ~PdfDevice() override {
        if (Attached()) {
            Detach();
            painter.end();
        }
    }
    PdfDevice(const PdfDevice&) = delete;
    PdfDevice& operator=(const PdfDevice&) = delete;

    int Width() const override { return width; }
    int Height() const override { return height; }
    int UnitsPerInch() const override { return unitsPerInch; }
    std::string OutputFile() const override { return shownName; }

    bool StartDocument(const std::string& name) override {
        writer.setTitle(QString::fromLocal8Bit(name.c_str()));
        writer.setCreator(QString("Tessoral"));
        if (Attached() || !painter.begin(&writer)) return failed = true, false;
        Attach(&painter);
        return true;
    }
    bool EndPage() override { return Attached() && !failed; }  // one page: the document's end completes it
    bool EndDocument() override {
        if (!Attached()) return false;
        Detach();
        const bool ended = painter.end();
        QFile written(QString::fromLocal8Bit(path.c_str()));
        return ended && !failed && written.exists() && written.size() > 0;
    }

private:
    std::string path;
    std::string shownName;  // the file a failure names
    int unitsPerInch;
    int width = 0, height = 0;
    bool failed = false;
    QPdfWriter writer;
    QPainter painter;
};

}  // namespace

std::unique_ptr<DrawingDevice> CreatePdfDevice(const std::string& path, double pageWidthMm, double pageHeightMm,
                                               int unitsPerInch, const std::string& shownName) {
    EnsureGuiApplication();
    return std::make_unique<PdfDevice>(path, shownName, pageWidthMm, pageHeightMm, unitsPerInch);
}
