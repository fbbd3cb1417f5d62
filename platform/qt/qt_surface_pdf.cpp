// A one-page PDF document with no border: its device units are the whole
// sheet.  Qt's PDF writer does not look at the results of its writes, so it
// writes into a device of ours that hands every byte to the caller's sink and
// remembers whether all were taken and whether the document ended with its
// trailer.
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "platform/qt/qt_surface_page.h"
#include "platform/qt/qt_surfaces.h"

namespace {

class SinkDevice : public QIODevice {
public:
    DocumentSink sink;

    bool isSequential() const override { return true; }
    // True when every byte reached the sink and the last ones are the trailer's end.
    bool Complete() const {
        static const char end[] = "%%EOF";
        const std::size_t length = sizeof end - 1;
        std::size_t last = tail.find_last_not_of("\r\n");
        return !failed && last != std::string::npos && last + 1 >= length &&
               tail.compare(last + 1 - length, length, end) == 0;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (failed || !sink || !sink(data, std::size_t(size))) {
            failed = true;
            return -1;
        }
        tail.append(data, std::size_t(size));
        if (tail.size() > 64) tail.erase(0, tail.size() - 64);
        return size;
    }

private:
    bool failed = false;
    std::string tail;  // the last bytes written
};

class PdfDevice : public PageDevice {
public:
    PdfDevice(const std::string& fileName, double widthMm, double heightMm, int unitsPerInch)
        : PageDevice(widthMm, heightMm, unitsPerInch), fileName(fileName), writer(&bytes) {
        writer.setResolution(unitsPerInch);
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter),
                                         QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    }
    ~PdfDevice() override { Abandon(); }

    std::string OutputFile() const override { return fileName; }
    bool SendDocumentTo(DocumentSink sink) override {
        if (Attached()) return false;
        bytes.sink = std::move(sink);
        return true;
    }

    bool StartDocument(const std::string& name) override {
        if (!bytes.sink || !bytes.open(QIODevice::WriteOnly)) return failed = true, false;
        writer.setTitle(QString::fromLocal8Bit(name.c_str()));
        writer.setCreator(QString("Tessoral"));
        return BeginOn(&writer);
    }
    bool EndDocument() override { return FinishDocument(QString()) && bytes.Complete(); }

private:
    std::string fileName;
    SinkDevice bytes;  // before the writer, which writes into it until it goes
    QPdfWriter writer;
};

}  // namespace

std::unique_ptr<DrawingDevice> CreatePdfDevice(const std::string& fileName, double pageWidthMm, double pageHeightMm,
                                               int unitsPerInch) {
    EnsureGuiApplication();
    return std::make_unique<PdfDevice>(fileName, pageWidthMm, pageHeightMm, unitsPerInch);
}
