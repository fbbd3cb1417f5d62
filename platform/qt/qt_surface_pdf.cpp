// A one-page PDF file with no border: its device units are the whole sheet.
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "platform/qt/qt_surface_page.h"
#include "platform/qt/qt_surfaces.h"

namespace {

class PdfDevice : public PageDevice {
public:
    PdfDevice(const std::string& path, const std::string& shownName, double widthMm, double heightMm, int unitsPerInch)
        : PageDevice(widthMm, heightMm, unitsPerInch),
          path(path),
          shownName(shownName.empty() ? path : shownName),
          writer(QString::fromLocal8Bit(path.c_str())) {
        writer.setResolution(unitsPerInch);
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter),
                                         QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    }
    ~PdfDevice() override { Abandon(); }

    std::string OutputFile() const override { return shownName; }

    bool StartDocument(const std::string& name) override {
        writer.setTitle(QString::fromLocal8Bit(name.c_str()));
        writer.setCreator(QString("Tessoral"));
        return BeginOn(&writer);
    }
    bool EndDocument() override { return FinishDocument(QString::fromLocal8Bit(path.c_str())); }

private:
    std::string path;
    std::string shownName;  // the file a failure names
    QPdfWriter writer;
};

}  // namespace

std::unique_ptr<DrawingDevice> CreatePdfDevice(const std::string& path, double pageWidthMm, double pageHeightMm,
                                               int unitsPerInch, const std::string& shownName) {
    EnsureGuiApplication();
    return std::make_unique<PdfDevice>(path, shownName, pageWidthMm, pageHeightMm, unitsPerInch);
}
