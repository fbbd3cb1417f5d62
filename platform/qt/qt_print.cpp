// The print dialog and the printer page on Qt: the system's printers, or
// printing to a PDF file.  A page's device units are the printable area at
// the printer's resolution; for a PDF file the whole sheet, which has no
// unprintable border.
#include <QFileInfo>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <cmath>
#include <memory>

#include "platform/qt/qt_parts.h"
#include "platform/qt/qt_surface_painter.h"

namespace {

constexpr int PageUnitsPerInch = 300;

class PrinterDevice : public PainterDevice {
public:
    explicit PrinterDevice(std::unique_ptr<QPrinter> chosen) : printer(std::move(chosen)) {
        cosmeticHairlines = false;
        if (printer->outputFormat() == QPrinter::PdfFormat) printer->setFullPage(true);
        const QRectF page = printer->pageLayout().paintRect(QPageLayout::Millimeter);
        width = int(std::lround(page.width() / 25.4 * PageUnitsPerInch));
        height = int(std::lround(page.height() / 25.4 * PageUnitsPerInch));
    }
    ~PrinterDevice() override {
        if (Attached()) {
            Detach();
            painter.end();
        }
    }
    PrinterDevice(const PrinterDevice&) = delete;
    PrinterDevice& operator=(const PrinterDevice&) = delete;

    int Width() const override { return width; }
    int Height() const override { return height; }
    int UnitsPerInch() const override { return PageUnitsPerInch; }
    std::string OutputFile() const override { return ToLocal(printer->outputFileName()); }

    bool StartDocument(const std::string& name) override {
        printer->setDocName(FromLocal(name));
        if (Attached() || !painter.begin(printer.get())) return failed = true, false;
        // Our device units are 1/300 inch whatever the printer's own resolution.
        const double scale = double(printer->resolution()) / PageUnitsPerInch;
        painter.scale(scale, scale);
        Attach(&painter);
        return true;
    }
    bool EndPage() override { return Attached() && !failed; }  // one page: the document's end completes it
    bool EndDocument() override {
        if (!Attached()) return false;
        Detach();
        const bool ended = painter.end();
        if (!printer->outputFileName().isEmpty()) {
            const QFileInfo file(printer->outputFileName());
            return ended && !failed && file.exists() && file.size() > 0;
        }
        return ended && !failed;
    }

private:
    std::unique_ptr<QPrinter> printer;
    QPainter painter;
    int width = 0, height = 0;
    bool failed = false;
};

}  // namespace

std::unique_ptr<DrawingDevice> PrinterPage(std::unique_ptr<QPrinter> printer) {
    return std::make_unique<PrinterDevice>(std::move(printer));
}

std::unique_ptr<DrawingDevice> ChooseQtPrinter(QWidget* owner) {
    // A new printer set-up for every print: the default printer and its defaults.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), owner);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return PrinterPage(std::move(printer));
}
