// Command identifiers of the TESSORAL menu, accelerators and internal
// commands, and the control identifiers of the dialogs in resources/.
#pragma once

#include "platform/types.h"

// File...
constexpr UINT CmdInputMetric = 11;
constexpr UINT CmdInputNOS = 9;
constexpr UINT CmdInputDCA = 4;
constexpr UINT CmdLoadTestData = 15;
constexpr UINT CmdSaveGrid = 13;
constexpr UINT CmdLoadGrid = 12;
constexpr UINT CmdSaveXYZ = 131;
constexpr UINT CmdSaveERMapper = 132;
constexpr UINT CmdOutputDXF = 6;
constexpr UINT CmdGenerateGrid = 14;
constexpr UINT CmdAutoGenerate = 8;
constexpr UINT CmdPrint = 19;
constexpr UINT CmdExit = 5;
// View...
constexpr UINT CmdView2d = 18;
constexpr UINT CmdView3d = 17;
constexpr UINT CmdContours3d = 21;
constexpr UINT CmdTransparentGrid = 26;
constexpr UINT CmdHiddenGrid = 22;
constexpr UINT CmdDataPoints = 25;
constexpr UINT CmdCornerCoords = 33;
constexpr UINT CmdBlackWhite = 29;
// Edit...
constexpr UINT CmdCopy = 50;
constexpr UINT CmdTitle = 51;
constexpr UINT CmdContourIntervals = 41;
constexpr UINT CmdAngle = 42;
constexpr UINT CmdGridLines = 43;
constexpr UINT CmdGenerationOptions = 44;
constexpr UINT CmdInputOptions = 45;
constexpr UINT CmdDataPointOptions = 47;
constexpr UINT CmdZRatio = 46;
// Zoom...
constexpr UINT CmdUnzoom = 53;
constexpr UINT CmdFreezeZoom = 52;
constexpr UINT CmdPreviousZoom = 54;
constexpr UINT CmdNegativeZoom = 55;
// Our own commands (beyond the original menu).
constexpr UINT CmdContourLabels = 301;     // View: "... with contour labels"
constexpr UINT CmdRememberSettings = 302;  // Edit: remember the View and Edit settings between runs
constexpr UINT CmdRecentFiles = 310;       // File: the "Recent files" submenu
constexpr UINT CmdRecentFileFirst = 311;   // its entries, the newest first
constexpr UINT RecentFileCount = 8;
// Menu bar commands.
constexpr UINT CmdAbout = 1;
constexpr UINT CmdHelp = 2;
// Beyond the program's own numbers: GDAL's outputs and the coordinate system.
constexpr UINT CmdSaveGisContours = 2401;   // File, "Save contours for GIS..."
constexpr UINT CmdSaveGeoTiff = 2402;       // File, "Save grid as GeoTIFF..."
constexpr UINT CmdCoordinateSystem = 2403;  // Edit, "Coordinate System..."
// Sent by the program itself.
constexpr UINT CmdAutomaticGeneration = 7;
constexpr UINT CmdPointLookup = 70;

// Top-level menu positions.
constexpr UINT MenuPositionFile = 0;
constexpr UINT MenuPositionView = 1;
constexpr UINT MenuPositionEdit = 2;
constexpr UINT MenuPositionZoom = 3;

// GRIDGENBOX, the progress dialog.
constexpr int IdGridgenStatus = 154;
constexpr int IdGridgenXsize = 110;
constexpr int IdGridgenYsize = 111;
constexpr int IdGridgenSample = 158;
constexpr int IdGridgenPoints = 113;
constexpr int IdGridgenBandWidth = 112;
constexpr int IdGridgenShell = 151;
constexpr int IdGridgenDone = 150;
constexpr int IdGridgenHelp = 101;
constexpr UINT CmdGridgenStart = 122;  // posted right after the dialog is created

// ABOUTBOX.
constexpr int IdAboutIcon = 100;
constexpr int IdAboutVersion = 102;

// READINGDATA.
constexpr int IdReadingText = 100;

// Common to the settings dialogs and NEWGRIDLINES.
constexpr int IdDialogHelp = 101;

// CONTOURS.
constexpr int IdContourLines = 130;
constexpr int IdContourFrom = 131;
constexpr int IdContourTo = 132;
constexpr int IdContourStart = 134;
constexpr int IdContourIncrement = 135;
constexpr int IdContourEnd = 136;
constexpr int IdContourHighlight = 137;

// ROTATE.
constexpr int IdRotateTilt = 103;
constexpr int IdRotateTurn = 104;
constexpr int IdRotateProjection = 106;

// TECHNICAL.
constexpr int IdTechnicalGridRatio = 115;
constexpr int IdTechnicalScan = 116;
constexpr int IdTechnicalDistance = 120;
constexpr int IdTechnicalEdge = 152;
constexpr int IdTechnicalUndefinedSet = 155;
constexpr int IdTechnicalUndefined = 156;
constexpr int IdTechnicalSample = 157;

// TITLE.
constexpr int IdTitleText = 170;

// DATAINPUTOPTIONS.
constexpr int IdInputIgnoreZero = 250;
constexpr int IdInputEveryNth = 251;

// VIEWDATAPOINTOPTIONS.
constexpr int IdPointMarks = 501;
constexpr int IdPointLabelXY = 502;
constexpr int IdPointLabelZ = 503;
constexpr int IdPointLabelComments = 504;
constexpr int IdPointConnect = 506;

// ZRATIO.
constexpr int IdZRatio = 401;

// NEWGRIDLINES.
constexpr int IdGridXLines = 180;
constexpr int IdGridYLines = 181;
constexpr int IdGridDataXMin = 182;
constexpr int IdGridDataXMax = 183;
constexpr int IdGridDataYMin = 184;
constexpr int IdGridDataYMax = 185;
constexpr int IdGridXStart = 186;
constexpr int IdGridXIncrement = 187;
constexpr int IdGridXEnd = 188;
constexpr int IdGridYStart = 189;
constexpr int IdGridYIncrement = 190;
constexpr int IdGridYEnd = 191;
constexpr int IdGridDataXRange = 192;
constexpr int IdGridDataYRange = 193;
constexpr int IdGridEncloseView = 194;
constexpr int IdGridIncrementFromLines = 195;
constexpr int IdGridLinesFromIncrement = 196;
constexpr int IdGridEncloseData = 197;

// GRIDCOORDINATEINFO, the point information dialog.
constexpr int IdInfoKind = 208;    // "Searching...", "Data Point:" or "Grid Location:"
constexpr int IdInfoFirst = 201;   // point number, or grid x index
constexpr int IdInfoSecond = 202;  // blank, or grid y index
constexpr int IdInfoX = 203;
constexpr int IdInfoY = 204;
constexpr int IdInfoZ = 205;
constexpr int IdInfoContour = 207;   // the closest contour level
constexpr int IdInfoComment = 211;   // the point's comment, editable
constexpr int IdInfoDoNotUse = 214;  // "Do not use for grid generation"
constexpr int IdInfoHelp = 101;
constexpr UINT CmdInfoClear = 210;  // posted by the right button: show "Searching..."
constexpr UINT CmdInfoFill = 206;   // posted after the lookup: show its result

// Beyond the dialog's own controls: a data point's residuals, and the
// button that explains the grid location (or the point's leave-one-out
// estimate) in the details window.
constexpr int IdInfoResidual = 215;         // z minus the grid's height at the point
constexpr int IdInfoCrossValidation = 216;  // z minus its estimate from the other points
constexpr int IdInfoDetails = 217;          // "Details..."

// NODEDETAILS, the details window: how a node got its height, or why none.
constexpr int IdDetailsText = 601;

// COORDINATESYSTEM, the coordinate system of the GeoTIFF and the GIS contours.
constexpr int IdCoordinateSystemText = 2411;
constexpr unsigned long HelpContextCoordinateSystem = 2401;  // its Help button's page
