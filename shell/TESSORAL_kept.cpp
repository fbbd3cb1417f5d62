// The data set a file read would replace, kept until the read has succeeded.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "gridgen/XPAND.h"
#include "model/GRID.h"
#include "platform/user.h"
#include "shell/TESSORAL.h"
#include "views/PAINTCON_levels.h"

namespace {
void CopyText(char* target, std::size_t size, const std::string& text) {
    std::strncpy(target, text.c_str(), size - 1);
    target[size - 1] = '\0';
}
}  // namespace

KeptDataSet::KeptDataSet(HWND window)
    : window(window),
      points(std::make_unique<ScatData>()),
      grid(std::make_unique<SurfaceGrid>(2, 2)),
      xNorm(xNormalization),
      yNorm(yNormalization),
      nos(NOSData),
      generated(GridGeneratedOK),
      gridLines{GridXorigin, GridXincrement, GridYorigin, GridYincrement},
      wideLines(GridLinesWide),
      undefined(XpandUndefinedZ()),
      levels(ShownLevels),
      title(szTitle),
      fileName(FileName) {
    // The store and the grid change hands; the reader fills fresh ones.
    points->Swap(ScatterData);
    grid->Swap(Zgrid);
    ZapZgrid();
    // The title names the file and the visible range.
    std::vector<char> text(sizeof FileName + 256, '\0');
    GetWindowText(window, text.data(), int(text.size()));
    windowTitle = text.data();
}

KeptDataSet::~KeptDataSet() = default;

void KeptDataSet::Restore() {
    points->Swap(ScatterData);
    grid->Swap(Zgrid);
    xNormalization = xNorm;
    yNormalization = yNorm;
    NOSData = nos;
    GridGeneratedOK = generated;
    GridLinesWide = wideLines;
    GridXorigin = gridLines[0];
    GridXincrement = gridLines[1];
    GridYorigin = gridLines[2];
    GridYincrement = gridLines[3];
    XpandUndefinedZ(undefined);
    // The levels and their count; the highlight stays as it is now.
    std::copy(std::begin(levels.ContourLines), std::end(levels.ContourLines), ShownLevels.ContourLines);
    ShownLevels.NumberOfContours = levels.NumberOfContours;
    NewGridInstalled(NewGridLevels::Kept);
    CopyText(szTitle, sizeof szTitle, title);
    CopyText(FileName, sizeof FileName, fileName);
    SetWindowText(window, windowTitle.c_str());
    InvalidateRect(window, nullptr, 0);
}
