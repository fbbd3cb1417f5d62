// Printing (command 19) and the clipboard copy (command 50).
#include <string>

#include "base/UTILITYS.h"
#include "files/output_file.h"
#include "platform/clipboard.h"
#include "platform/commdlg_print.h"
#include "platform/gdi_device.h"
#include "platform/user.h"
#include "shell/TESSORAL.h"
#include "shell/TESSORAL_paint.h"
#include "views/PAINTCON.h"

namespace {
const char DocumentName[] = "Tessoral";

// A page that could not be written is reported as any other output would be.
void ReportPrintFailure(HDC& printer) {
    const DrawingDevice* device = ContextDevice(printer);
    const std::string file = device ? device->OutputFile() : std::string();
    const std::string text = file.empty()
                                 ? std::string("Error writing Print output to the printer. Output terminated. ")
                                 : "Error writing Print output to the file " + file + ". Output terminated. ";
    ReportFileFailure(FileFailure::Write, text);
}
}  // namespace

namespace {

// The print job on the page; true when every escape succeeded.
bool PrintPage(HDC& printer, const ContourLevels& levels) {
    bool failed = Escape(printer, STARTDOC, 8, DocumentName, nullptr) < 0;
    SetWaitCursor();
    const int w = GetDeviceCaps(printer, HORZRES);
    const int h = GetDeviceCaps(printer, VERTRES);
    RECT area;
    area.left = std::int16_t(w / 20);
    area.right = std::int16_t(w - w / 20);
    area.top = std::int16_t(h / 20);
    area.bottom = std::int16_t(h - h / 20);
    HRGN region = CreateRectRgnIndirect(&area);
    SelectClipRgn(printer, region);
    DrawView(printer, area, levels);
    DeleteObject(region);
    RestoreCursor();
    failed = Escape(printer, NEWFRAME, 0, nullptr, nullptr) < 0 || failed;
    failed = Escape(printer, ENDDOC, 0, nullptr, nullptr) < 0 || failed;
    return !failed;
}

}  // namespace

int PrintView(HDC& printer, const ContourLevels& levels) {
    // A page that writes a file writes it as every output is: into a
    // temporary file, put in place once the document is complete.
    DrawingDevice* device = ContextDevice(printer);
    const std::string file = device != nullptr ? device->OutputFile() : std::string();
    const auto print = [&](OutputFile& out) {
        return device->SendDocumentTo([&out](const char* data, std::size_t size) { return out.Append(data, size); }) &&
               PrintPage(printer, levels);
    };
    if (!file.empty() && device->SendDocumentTo(nullptr))  // a device that lets us say where its bytes go
        return WriteOutputFiles({{file.c_str(), print}}, OutputTerminated, "Error writing Print output to the file ");
    if (PrintPage(printer, levels)) return 1;
    ReportPrintFailure(printer);
    return 0;
}

void PrintCommand(HWND hwnd) {
    PRINTDLG request;  // cleared for every print: the default printer and its defaults
    request.lStructSize = sizeof(PRINTDLG);
    request.hwndOwner = hwnd;
    request.Flags = PD_RETURNDC;
    if (!PrintDlg(&request) || request.hDC == nullptr) return;
    PrintView(request.hDC, ShownLevels);
    DeleteDC(request.hDC);
    if (request.hDevMode) GlobalFree(request.hDevMode);
    if (request.hDevNames) GlobalFree(request.hDevNames);
}

HMETAFILE RecordView(int textHeight, const ContourLevels& levels) {
    HDC metafile = CreateMetaFile(nullptr);
    SetCurrentWin(metafile);
    if (textHeight > 0) SetTextHeight(metafile, textHeight);
    if (PaintState == PaintState3d) {
        Scale3dCube();
        Paint3dSurface(metafile, DrawingOptions, levels);
    } else {
        Scale2dRectangle();
        Paint2dSurface(metafile, DrawingOptions, levels);
    }
    return CloseMetaFile(metafile);
}

int WindowTextHeight(HWND hwnd) {
    RECT client;
    if (!GetClientRect(hwnd, &client) || client.right <= 0 || client.bottom <= 0) return 0;
    if (WindowPort().xExtent == 0 || WindowPort().yExtent == 0) return 0;  // never painted
    HDC dc = GetDC(hwnd);
    if (dc == nullptr) return 0;
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowExt(dc, WindowPort().xExtent, WindowPort().yExtent);
    SetViewportExt(dc, client.right, client.bottom);
    TEXTMETRIC metrics;
    const int height = GetTextMetrics(dc, &metrics) ? metrics.tmHeight : 0;
    ReleaseDC(hwnd, dc);
    return height;
}

// The picture's text has the size the window's has, relative to the map: a
// receiver that scales the picture to the size it offers (100 mm) shows the
// text in proportion, as the window does, instead of at a fixed size that
// may not fit the picture.
void CopyToClipboard(HWND hwnd) {
    HMETAFILE metafile = RecordView(WindowTextHeight(hwnd), ShownLevels);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(METAFILEPICT));
    if (auto* header = static_cast<METAFILEPICT*>(GlobalLock(block))) {
        header->mm = MM_ISOTROPIC;
        header->xExt = 10000;
        header->yExt = 10000;
        header->hMF = metafile;
        GlobalUnlock(block);
    }
    HGLOBAL placed = nullptr;
    if (OpenClipboard(hwnd)) {
        EmptyClipboard();
        placed = SetClipboardData(CF_METAFILEPICT, block);
        CloseClipboard();
    }
    if (placed == nullptr) {  // refused: what the clipboard did not take is ours to free
        DeleteMetaFile(metafile);
        GlobalFree(block);
    }
}
