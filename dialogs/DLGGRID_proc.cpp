// The grid line dialog's procedure: its fields, OK and the four buttons that
// fill in some fields from the others.  None of the buttons changes the grid.
//
// The six coordinate fields show their numbers rounded; a field the user has
// not typed into keeps the exact value it was filled with, so that an
// unchanged OK lays the lines where they were (and where a button put them).
#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "dialogs/DLGGRID.h"
#include "dialogs/DLGUTIL.h"
#include "model/GRID.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"
#include "platform/user.h"
#include "resources/message_ids.h"
#include "resources/resource_ids.h"
#include "views/PAINTCON_mapping.h"

namespace {

ExactFields coordinates;  // the six coordinate fields of the dialog on the screen

// The count fields, read unsigned into 16-bit signed counts.
int ReadCount(HWND hDlg, int id) { return std::int16_t(GetDlgItemWord(hDlg, id)); }

void ShowCount(HWND hDlg, int id, int count) { SetDlgItemInt(hDlg, id, UINT(count), 1); }

// Messages 30 and 8 for counts the grid cannot take; true when both are fine.
bool CountsUsable(int nx, int ny) {
    if (nx < 3 || ny < 3) {
        NotifyUser(Message::GridLineCountOutOfRange);
        return false;
    }
    if (nx > Zgrid.MaximumXY() || ny > Zgrid.MaximumXY()) {
        NotifyUser(Message::GridTooLarge);
        return false;
    }
    return true;
}

// Reads the fields of `ids` in order, stopping at the first that cannot be read.
bool ReadCoordinates(HWND hDlg, std::initializer_list<std::pair<int, double*>> ids) {
    for (const auto& [id, value] : ids)
        if (coordinates.Read(hDlg, id, *value)) return false;
    return true;
}

bool ReadAll(HWND hDlg, GridLineFields& f) {
    return ReadCoordinates(hDlg, {{IdGridXStart, &f.xstart},
                                  {IdGridXIncrement, &f.xincrement},
                                  {IdGridXEnd, &f.xend},
                                  {IdGridYStart, &f.ystart},
                                  {IdGridYIncrement, &f.yincrement},
                                  {IdGridYEnd, &f.yend}});
}

// Buttons 194 and 197: the counts as typed, lines from minimum to maximum.
// The increment kept is the one whose lines, laid out in single precision,
// reach the maximum.
void Enclose(HWND hDlg, float xmin, float xmax, float ymin, float ymax) {
    const int nx = ReadCount(hDlg, IdGridXLines), ny = ReadCount(hDlg, IdGridYLines);
    if (!CountsUsable(nx, ny)) return;
    double xNorm = 0, yNorm = 0;
    LoadNormalization(xNorm, yNorm);
    coordinates.ShowCoordinate(hDlg, IdGridXStart, xmin + xNorm, xNorm);
    coordinates.ShowCoordinate(hDlg, IdGridYStart, ymin + yNorm, yNorm);
    coordinates.Show(hDlg, IdGridXIncrement, (double(xmax) - xmin) / (nx - 1), EnclosingIncrement(xmin, xmax, nx));
    coordinates.Show(hDlg, IdGridYIncrement, (double(ymax) - ymin) / (ny - 1), EnclosingIncrement(ymin, ymax, ny));
    coordinates.ShowCoordinate(hDlg, IdGridXEnd, xmax + xNorm, xNorm);
    coordinates.ShowCoordinate(hDlg, IdGridYEnd, ymax + yNorm, yNorm);
}

void EncloseView(HWND hDlg) {
    if (PaintState != PaintState2d) {
        NotifyUser(" This calculation is only available in 2D Contour view mode.");
        return;
    }
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    GetZoomedUser(xmin, xmax, ymin, ymax);
    Enclose(hDlg, xmin, xmax, ymin, ymax);
}

void IncrementFromLines(HWND hDlg) {
    GridLineFields f;
    if (!ReadCoordinates(
            hDlg, {{IdGridXStart, &f.xstart}, {IdGridXEnd, &f.xend}, {IdGridYStart, &f.ystart}, {IdGridYEnd, &f.yend}}))
        return;
    const int nx = ReadCount(hDlg, IdGridXLines), ny = ReadCount(hDlg, IdGridYLines);
    if (!CountsUsable(nx, ny)) return;
    coordinates.Show(hDlg, IdGridXIncrement, (f.xend - f.xstart) / (nx - 1));
    coordinates.Show(hDlg, IdGridYIncrement, (f.yend - f.ystart) / (ny - 1));
}

void LinesFromIncrement(HWND hDlg) {
    GridLineFields f;
    if (!ReadAll(hDlg, f)) return;
    // A zero or negative increment gives no count; say so as OK would.
    if (!GridIncrementsUsable(f.xincrement, f.yincrement)) {
        NotifyUser(Message::GridIncrementNotPositive);
        return;
    }
    const int nx = GridLineCount(f.xstart, f.xincrement, f.xend);
    const int ny = GridLineCount(f.ystart, f.yincrement, f.yend);
    ShowCount(hDlg, IdGridXLines, nx);
    ShowCount(hDlg, IdGridYLines, ny);
    if (!CountsUsable(nx, ny)) return;
    double xNorm = 0, yNorm = 0;
    LoadNormalization(xNorm, yNorm);
    coordinates.ShowCoordinate(hDlg, IdGridXEnd, (nx - 1) * f.xincrement + f.xstart, xNorm);
    coordinates.ShowCoordinate(hDlg, IdGridYEnd, (ny - 1) * f.yincrement + f.ystart, yNorm);
}

// The spacing an axis's lines were laid out with, when they are the lines
// FillGridXY lays from `origin` in steps of `increment`; otherwise (a grid
// file's lines) the distance between the first two, as the field shows.
template <class Line>
double LaidIncrement(float origin, float increment, Line line, int count) {
    float laid = origin;
    for (int k = 0; k < count; ++k, laid = laid + increment)
        if (line(k) != laid) return double(line(1)) - double(line(0));
    return increment;
}

void Initialise(HWND hDlg) {
    double xNorm = 0, yNorm = 0;
    LoadNormalization(xNorm, yNorm);
    ShowCount(hDlg, IdGridXLines, Zgrid.xsize());
    ShowCount(hDlg, IdGridYLines, Zgrid.ysize());
    const double xmin = ScatterData.xMin(), xmax = ScatterData.xMax();
    const double ymin = ScatterData.yMin(), ymax = ScatterData.yMax();
    SetDlgItemCoordinate(hDlg, IdGridDataXMin, xmin, xNorm);
    SetDlgItemCoordinate(hDlg, IdGridDataYMin, ymin, yNorm);
    SetDlgItemCoordinate(hDlg, IdGridDataXMax, xmax, xNorm);
    SetDlgItemCoordinate(hDlg, IdGridDataYMax, ymax, yNorm);
    SetDlgItemFloatXY(hDlg, IdGridDataXRange, xmax - xmin);
    SetDlgItemFloatXY(hDlg, IdGridDataYRange, ymax - ymin);
    const int nx = Zgrid.xsize(), ny = Zgrid.ysize();
    coordinates.Forget();
    coordinates.ShowCoordinate(hDlg, IdGridXStart, Zgrid.x(0) + xNorm, xNorm);
    coordinates.ShowCoordinate(hDlg, IdGridYStart, Zgrid.y(0) + yNorm, yNorm);
    coordinates.Show(hDlg, IdGridXIncrement, double(Zgrid.x(1)) - double(Zgrid.x(0)),
                     LaidIncrement(GridXorigin, GridXincrement, [](int i) { return Zgrid.x(i); }, nx));
    coordinates.Show(hDlg, IdGridYIncrement, double(Zgrid.y(1)) - double(Zgrid.y(0)),
                     LaidIncrement(GridYorigin, GridYincrement, [](int j) { return Zgrid.y(j); }, ny));
    coordinates.ShowCoordinate(hDlg, IdGridXEnd, Zgrid.x(nx - 1) + xNorm, xNorm);
    coordinates.ShowCoordinate(hDlg, IdGridYEnd, Zgrid.y(ny - 1) + yNorm, yNorm);
}

void Ok(HWND hDlg) {
    GridLineFields f;
    GridLineLayout layout;
    if (ScatterData.Size() >= 3) {
        if (!ReadAll(hDlg, f)) return;
        // The counts show before they are checked.
        if (GridIncrementsUsable(f.xincrement, f.yincrement)) {
            layout.nx = GridLineCount(f.xstart, f.xincrement, f.xend);
            layout.ny = GridLineCount(f.ystart, f.yincrement, f.yend);
            ShowCount(hDlg, IdGridXLines, layout.nx);
            ShowCount(hDlg, IdGridYLines, layout.ny);
        }
    }
    layout.xstart = f.xstart;
    layout.xincrement = f.xincrement;
    layout.ystart = f.ystart;
    layout.yincrement = f.yincrement;
    if (GridLinesOK(GetParent(hDlg), layout) == DialogOutcome::Close) EndDialog(hDlg, 0);
}

}  // namespace

BOOL NEWGRIDLINESDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: Initialise(hDlg); return 1;
    case WM_COMMAND:
        switch (wParam) {
        case IDOK: Ok(hDlg); return 1;
        case IDCANCEL: EndDialog(hDlg, 0); return 1;
        case IdDialogHelp: ShowDialogHelp(hDlg, 4); return 1;
        case IdGridEncloseView: EncloseView(hDlg); return 1;
        case IdGridEncloseData:
            Enclose(hDlg, ScatterData.xMin(), ScatterData.xMax(), ScatterData.yMin(), ScatterData.yMax());
            return 1;
        case IdGridIncrementFromLines: IncrementFromLines(hDlg); return 1;
        case IdGridLinesFromIncrement: LinesFromIncrement(hDlg); return 1;
        default: return 0;
        }
    default: return 0;
    }
}
