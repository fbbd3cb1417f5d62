// The print dialog and the printer page on Qt: the system's printers, or
// printing to a PDF file.  A page's device units are the printable area at
// the printer's resolution.  A PDF file is the PDF surface of the sheet the
// dialog chose, which has no unprintable border: its bytes go where the
// caller sends them (through a temporary file), not straight to the name.
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <memory>

#include "platform/qt/qt_parts.h"
#include "platform/qt/qt_surface_page.h"
#include "platform/qt/qt_surfaces.h"

namespace {

constexpr int PageUnitsPerInch = 300;

class PrinterDevice : public PageDevice {
public:
    explicit PrinterDevice(std::unique_ptr<QPrinter> chosen)
        : PageDevice(PrintableMm(*chosen).width(), PrintableMm(*chosen).height(), PageUnitsPerInch),
          printer(std::move(chosen)) {}
    ~PrinterDevice() override { Abandon(); }

    std::string OutputFile() const override { return ToLocal(printer->outputFileName()); }

    bool StartDocument(const std::string& name) override {
        printer->setDocName(FromLocal(name));
        if (!BeginOn(printer.get())) return false;
        // Our device units are 1/300 inch whatever the printer's own resolution.
        const double scale = double(printer->resolution()) / PageUnitsPerInch;
        painter.scale(scale, scale);
        return true;
    }
    bool EndDocument() override { return FinishDocument(printer->outputFileName()); }

private:
    // The printable area in millimetres.
    static QSizeF PrintableMm(QPrinter& printer) {
        return printer.pageLayout().paintRect(QPageLayout::Millimeter).size();
    }

    std::unique_ptr<QPrinter> printer;
};

}  // namespace

std::unique_ptr<DrawingDevice> PrinterPage(std::unique_ptr<QPrinter> printer) {
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
        const QSizeF sheet = printer->pageLayout().fullRect(QPageLayout::Millimeter).size();
        return CreatePdfDevice(ToLocal(printer->outputFileName()), sheet.width(), sheet.height(), PageUnitsPerInch);
    }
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
