// The drawing services: mapping, pens, lines, polygons, text, regions, the
// window's contexts, metafile recording and replay, and the SVG writer.
#include "platform/gdi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/clipboard.h"
#include "platform/commdlg_print.h"
#include "platform/gdi_device_recorder.h"
#include "platform/gdi_metafile.h"
#include "platform/gdi_svg.h"
#include "platform/window.h"
#include "support/headless_fixture.h"

namespace {

using Kind = RecordingDevice::Primitive::Kind;

// Gives each test a context over a recording device of 600 x 400 units. What is drawn on dc ends
// up as entries in device.primitives, in device coordinates, where the tests inspect it.
class GdiTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // With false the context does not own the device, which is a member here and must not be
        // deleted through the context. A test that passes true hands over a device made with new.
        dc = CreateDeviceContext(&device, false);
    }
    // The context goes first, while the device it draws on still exists; members are destroyed
    // only after TearDown.
    void TearDown() override { DeleteDC(dc); }

    // Window (6800, 3800) at (0, 3000) shown in a 600 x 400 area, viewport origin (0, 32).
    void MapWideGrid(HDC target) {
        SetMapMode(target, MM_ISOTROPIC);
        SetWindowExt(target, 6800, 3800);
        SetWindowOrg(target, 0, 3000);
        SetViewportExt(target, 600, 400);
        SetViewportOrg(target, 0, 32);
    }

    RecordingDevice device{600, 400};
    HDC dc = nullptr;
};

TEST_F(GdiTest, IsotropicMappingKeepsOneScaleAndTheOrigins) {
    // The x axis sets the scale because 600 / 6800 is about 0.088 and 400 / 3800 about 0.105; the
    // smaller one makes the whole window fit.
    MapWideGrid(dc);
    // Scale min(600/6800, 400/3800) = 600/6800 on both axes.
    POINT corners[2] = {{0, 3000}, {6800, 6800}};
    ASSERT_TRUE(LPtoDP(dc, corners, 2));
    EXPECT_EQ(corners[0].x, 0);
    EXPECT_EQ(corners[0].y, 32);
    EXPECT_EQ(corners[1].x, 600);
    EXPECT_EQ(corners[1].y, 32 + 335);  // 3800 * 600 / 6800 = 335.3
    POINT device[2] = {{0, 32}, {600, 367}};
    ASSERT_TRUE(DPtoLP(dc, device, 2));
    EXPECT_EQ(device[0].x, 0);
    EXPECT_EQ(device[0].y, 3000);
    EXPECT_EQ(device[1].x, 6800);
    // One device unit covers 11.33 logical units, so the way back is not exact: (367 - 32) x 6800
    // / 600 + 3000 is about 6797.
    EXPECT_NEAR(device[1].y, 6800, 4);
}

TEST_F(GdiTest, TextModeIsOneToOneWithOrigins) {
    EXPECT_EQ(GetMapMode(dc), MM_TEXT);
    SetWindowOrg(dc, 10, 20);
    MoveTo(dc, 10, 20);
    LineTo(dc, 15, 30);
    // GDI may batch drawing calls, so the flush comes before the primitives are counted.
    GdiFlush();
    ASSERT_EQ(device.primitives.size(), 1u);
    EXPECT_EQ(device.primitives[0].points[0], (DevicePoint{0, 0}));
    EXPECT_EQ(device.primitives[0].points[1], (DevicePoint{5, 10}));
}

TEST_F(GdiTest, ZeroExtentIsRefused) {
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowExt(dc, 100, 100);
    SetViewportExt(dc, 50, 50);
    // A zero extent would leave no usable scale. The call returns 0 and the former mapping of 100
    // to 50 units stays, as the converted point shows.
    EXPECT_EQ(SetWindowExt(dc, 0, 100), 0u);
    POINT point{100, 100};
    LPtoDP(dc, &point, 1);
    EXPECT_EQ(point.x, 50);
}

TEST_F(GdiTest, CurrentPositionCarriesBetweenCalls) {
    MoveTo(dc, 1, 2);
    LineTo(dc, 3, 4);
    // This line starts where the previous one ended, at (3, 4), without a MoveTo in between.
    LineTo(dc, 5, 6);
    const DWORD previous = MoveTo(dc, 0, 0);
    // The previous position comes back packed, x in the low 16 bits and y in the high 16.
    EXPECT_EQ(previous, 5u | (6u << 16));
    ASSERT_EQ(device.primitives.size(), 2u);
    EXPECT_EQ(device.primitives[1].points[0], (DevicePoint{3, 4}));
    EXPECT_EQ(device.primitives[1].points[1], (DevicePoint{5, 6}));
}

TEST_F(GdiTest, SelectObjectReturnsWhatItReplaced) {
    HPEN blue = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    HPEN dotted = CreatePen(PS_DOT, 0, RGB(0, 0, 0));
    HGDIOBJ original = SelectObject(dc, blue);
    EXPECT_EQ(original, GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(dc, dotted), blue);
    EXPECT_EQ(SelectObject(dc, original), dotted);
    // Selecting null is refused and gives null instead of a former object.
    EXPECT_EQ(SelectObject(dc, nullptr), nullptr);
    // A deleted pen that is still selected leaves the default pen in its place.
    SelectObject(dc, blue);
    EXPECT_TRUE(DeleteObject(blue));
    EXPECT_EQ(SelectObject(dc, dotted), GetStockObject(BLACK_PEN));
    // Stock objects belong to the system, so deleting one is refused.
    EXPECT_FALSE(DeleteObject(GetStockObject(WHITE_BRUSH)));
    DeleteObject(dotted);
}

TEST_F(GdiTest, PenWidthsScaleButNeverVanish) {
    HPEN hairline = CreatePen(PS_DOT, 0, RGB(0, 0, 0));
    HPEN wide = CreatePen(PS_SOLID, 100, RGB(255, 0, 0));
    HPEN thin = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowExt(dc, 6800, 6800);
    SetViewportExt(dc, 68, 68);  // 100 logical units per device unit
    // The pens are used in this order, so primitives 0, 1 and 2 belong to hairline, wide and thin.
    for (HPEN pen : {hairline, wide, thin}) {
        SelectObject(dc, pen);
        MoveTo(dc, 0, 0);
        LineTo(dc, 6800, 6800);
    }
    GdiFlush();
    ASSERT_EQ(device.primitives.size(), 3u);
    EXPECT_TRUE(device.primitives[0].pen.hairline);
    EXPECT_TRUE(device.primitives[0].pen.dotted);
    EXPECT_DOUBLE_EQ(device.primitives[0].pen.width, 1);
    EXPECT_DOUBLE_EQ(device.primitives[1].pen.width, 1);  // 100 logical units: one device unit
    EXPECT_EQ(device.primitives[1].pen.colour, RGB(255, 0, 0));
    EXPECT_DOUBLE_EQ(device.primitives[2].pen.width, 1);  // a hundredth of a unit: still one
    EXPECT_FALSE(device.primitives[2].pen.hairline);
    // The stock pen goes back in first, so that none of the three pens is still selected when it
    // is deleted.
    SelectObject(dc, GetStockObject(BLACK_PEN));
    for (HPEN pen : {hairline, wide, thin}) DeleteObject(pen);
}

TEST_F(GdiTest, PolygonIsFilledWithTheBrushAndOutlinedWithThePen) {
    HPEN blue = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    SelectObject(dc, blue);
    const POINT cell[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    ASSERT_TRUE(Polygon(dc, cell, 4));
    ASSERT_EQ(device.primitives.size(), 1u);
    EXPECT_EQ(device.primitives[0].kind, Kind::Polygon);
    EXPECT_EQ(device.primitives[0].points.size(), 4u);
    // No brush was selected, so the fill is the white of a new context's default brush.
    EXPECT_EQ(device.primitives[0].colour, RGB(255, 255, 255));
    EXPECT_EQ(device.primitives[0].pen.colour, RGB(0, 0, 255));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(blue);
}

TEST_F(GdiTest, TextKeepsItsPointAndAlignment) {
    // These are the sums of TA_RIGHT (2) and TA_BOTTOM (8), with 0 for left and top. The loop adds
    // primitives 0 to 3 in this order.
    for (UINT align : {0u, 2u, 8u, 10u}) {
        SetTextAlign(dc, align);
        TextOut(dc, 5, 7, "(1,2,3)", 7);
    }
    // The count decides how much is drawn, not the terminating zero, so only "ab" appears.
    TextOut(dc, 0, 0, "abc", 2);
    TextOut(dc, 0, 0, "", 0);  // nothing to show
    ASSERT_EQ(device.primitives.size(), 5u);
    EXPECT_EQ(device.primitives[1].align, 2u);
    EXPECT_EQ(device.primitives[3].align, 10u);
    EXPECT_EQ(device.primitives[3].points[0], (DevicePoint{5, 7}));
    EXPECT_EQ(device.primitives[4].text, "ab");
    EXPECT_EQ(lstrlen("Tessoral"), 8);
}

// The default font keeps its device size at every mapping; a text height in
// logical units keeps its size relative to the picture, also when a
// recording is replayed onto a surface of another scale or written as SVG.
TEST_F(GdiTest, TextHeightIsTheDevicesOrOneInLogicalUnits) {
    MapWideGrid(dc);  // 600 / 6800 device units per logical unit
    TEXTMETRIC metrics;
    ASSERT_TRUE(GetTextMetrics(dc, &metrics));
    // The line is 13 x 1.164 = 15.13 device units high, and 15.13 x 6800 / 600 is about 171.5
    // logical units, reported as 171.
    EXPECT_EQ(metrics.tmHeight, 171);  // 13 x 1.164 screen pixels
    TextOut(dc, 0, 0, "a", 1);
    EXPECT_EQ(SetTextHeight(dc, 340), 0);
    GetTextMetrics(dc, &metrics);
    EXPECT_EQ(metrics.tmHeight, 340);
    TextOut(dc, 0, 0, "b", 1);
    ASSERT_EQ(device.primitives.size(), 2u);
    EXPECT_DOUBLE_EQ(device.primitives[0].size, 13);
    // The height of 340 is that of a whole line, 30 device units here. Dividing by FontLineEm
    // turns the line height into the em size that the device is given, about 25.8.
    EXPECT_DOUBLE_EQ(device.primitives[1].size, 340 * 600 / 6800.0 / FontLineEm);

    HDC recorder = CreateMetaFile(nullptr);
    SetWindowExt(recorder, 6800, 6800);
    SetTextHeight(recorder, 200);
    TextOut(recorder, 400, 400, "c", 1);
    HMETAFILE metafile = CloseMetaFile(recorder);
    RecordingDevice page(1360, 1360, 300);
    HDC target = CreateDeviceContext(&page, false);
    SetMapMode(target, MM_ISOTROPIC);
    // The recording sets only a window extent, so mode and viewport come from the target. 1360 /
    // 6800 gives the scale of 0.2 used below.
    SetViewportExt(target, 1360, 1360);
    PlayMetaFile(target, metafile);
    TextOut(target, 0, 0, "d", 1);  // the page's own height again after the replay
    DeleteDC(target);
    ASSERT_EQ(page.primitives.size(), 2u);
    EXPECT_DOUBLE_EQ(page.primitives[0].size, 200 * 0.2 / FontLineEm);
    // The default size counts in pixels of 96 to the inch, so on a page of 300 to the inch 13
    // becomes 40.625.
    EXPECT_DOUBLE_EQ(page.primitives[1].size, 13 * 300 / 96.0);
    SvgFrame frame;
    frame.width = frame.height = 680;
    frame.fitWindow = true;
    // The SVG text stays in logical units and is scaled by the transform, so its size is 200 /
    // 1.164 = 171.82131 whatever the frame's size.
    EXPECT_NE(MetafileToSvg(*MetafileCalls(metafile), frame).find("font-size=\"171.82131\""), std::string::npos);
    DeleteMetaFile(metafile);
}

// Turned text is centred on its point, at TextOut's size, on a device, in a
// recording and its replay, and in the SVG (turned against the transform's
// sense, which shows y downwards).  Its extent is the font's advances.
TEST_F(GdiTest, RotatedTextKeepsItsCentreSizeAndTurn) {
    MapWideGrid(dc);
    // The angle is in tenths of a degree, so 450 reaches the device as 45.
    RotatedTextOut(dc, 680, 3340, 450, "12.5", 4);
    RotatedTextOut(dc, 0, 0, 0, "", 0);  // nothing to show
    ASSERT_EQ(device.primitives.size(), 1u);
    const auto& turned = device.primitives[0];
    EXPECT_EQ(turned.kind, Kind::RotatedText);
    EXPECT_NEAR(turned.points[0].x, 60, 1e-9);  // 680 x 600 / 6800
    EXPECT_NEAR(turned.points[0].y, 62, 1e-9);  // 32 + 340 x 600 / 6800
    EXPECT_DOUBLE_EQ(turned.degrees, 45);
    EXPECT_DOUBLE_EQ(turned.size, 13);

    // "12.5": three digits and a point, 3 x 1303 + 651 of 2048 to the em.
    SIZE extent;
    ASSERT_TRUE(GetTextExtentPoint(dc, "12.5", 4, &extent));
    // The digits and the point add up to 4560 / 2048 = 2.227 em. Times 13 device units and 6800 /
    // 600 logical units per device unit, this rounds to 328.
    EXPECT_EQ(extent.cx, int(std::lround((3 * 1303 + 651) / 2048.0 * 13 * 6800 / 600)));
    EXPECT_EQ(extent.cy, 171);
    SetTextHeight(dc, 340);
    GetTextExtentPoint(dc, "-", 1, &extent);
    // With a logical text height the mapping no longer matters: 739 / 2048 of an em of 340 / 1.164
    // rounds to 105.
    EXPECT_EQ(extent.cx, int(std::lround(739 / 2048.0 * 340 / FontLineEm)));

    HDC recorder = CreateMetaFile(nullptr);
    // The mapping is recorded with the text, so the replay target below needs none of its own to
    // put the centre at (60, 62) again.
    MapWideGrid(recorder);
    // The count is in bytes: the second character takes two in UTF-8, which makes three in all.
    RotatedTextOut(recorder, 680, 3340, -900, "b\xc3\xbc", 3);
    HMETAFILE metafile = CloseMetaFile(recorder);
    RecordingDevice replayed(600, 400);
    HDC target = CreateDeviceContext(&replayed, false);
    PlayMetaFile(target, metafile);
    DeleteDC(target);
    ASSERT_EQ(replayed.primitives.size(), 1u);
    EXPECT_NEAR(replayed.primitives[0].points[0].x, 60, 1e-9);
    EXPECT_NEAR(replayed.primitives[0].points[0].y, 62, 1e-9);
    EXPECT_DOUBLE_EQ(replayed.primitives[0].degrees, -90);
    const std::string svg = MetafileToSvg(*MetafileCalls(metafile), SvgFrame{600, 400});
    DeleteMetaFile(metafile);
    // The position stays logical, and the font size is 13 x 6800 / 600 = 147.33333 logical units.
    // The recorded -90 degrees appears as rotate(90), since SVG turns the other way.
    EXPECT_NE(svg.find("<text x=\"680\" y=\"3340\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"147.33333\" "
                       "fill=\"#000000\" text-anchor=\"middle\" dy=\"0.346em\" transform=\"rotate(90 680 3340)\">"
                       "b\xc3\xbc</text>"),
              std::string::npos)
        << svg;
}

TEST_F(GdiTest, FillRectAndClipRegionAreInDeviceTerms) {
    const RECT area{0, 0, 600, 400};
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const RECT print{120, 165, 2280, 3135};
    HRGN region = CreateRectRgnIndirect(&print);
    SelectClipRgn(dc, region);
    // The region can go at once, as the context does not depend on the handle after the selection.
    DeleteObject(region);
    // A null region lifts the clipping, which the device records as Unclip.
    SelectClipRgn(dc, nullptr);
    ASSERT_EQ(device.primitives.size(), 3u);
    EXPECT_EQ(device.primitives[0].kind, Kind::Fill);
    EXPECT_EQ(device.primitives[0].area, (DeviceRect{0, 0, 600, 400}));
    EXPECT_EQ(device.primitives[1].kind, Kind::Clip);
    // The clip area reaches far past the 600 x 400 surface and is still passed on uncut.
    EXPECT_EQ(device.primitives[1].area, (DeviceRect{120, 165, 2280, 3135}));
    EXPECT_EQ(device.primitives[2].kind, Kind::Unclip);
}

TEST_F(GdiTest, LogicalCoordinatesStopAtSixteenBits) {
    // Values beyond the 16-bit range are held at its ends, -32768 and 32767, and do not wrap round
    // to the other side.
    MoveTo(dc, -100000, 0);
    LineTo(dc, 100000, 40000);
    GdiFlush();
    ASSERT_EQ(device.primitives.size(), 1u);
    EXPECT_EQ(device.primitives[0].points[0].x, -32768);
    EXPECT_EQ(device.primitives[0].points[1], (DevicePoint{32767, 32767}));
}

TEST_F(GdiTest, CallsOnDeadHandlesAreRefused) {
    // The context owns this device, so DeleteDC disposes of both. The handle value is kept to show
    // that later calls on it fail, a second DeleteDC included.
    HDC gone = CreateDeviceContext(new RecordingDevice(10, 10), true);
    DeleteDC(gone);
    EXPECT_FALSE(LineTo(gone, 1, 1));
    EXPECT_EQ(SetMapMode(gone, MM_ISOTROPIC), 0);
    EXPECT_FALSE(DeleteDC(gone));
    EXPECT_EQ(CloseMetaFile(dc), nullptr);  // not a metafile context
}

TEST_F(GdiTest, DeviceCapsAndEscapesReachTheDevice) {
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 600);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 400);
    // The count of 8 cuts the document name to "Tessoral", which is checked below.
    EXPECT_EQ(Escape(dc, STARTDOC, 8, "Tessoral and more", nullptr), 1);
    EXPECT_EQ(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 1);
    // Set only now, so the document and the page above still succeed and the failure falls on
    // ENDDOC alone.
    device.failDocuments = true;
    EXPECT_EQ(Escape(dc, ENDDOC, 0, nullptr, nullptr), SP_ERROR);
    ASSERT_EQ(device.documents.size(), 1u);
    EXPECT_EQ(device.documents[0], "Tessoral");
    EXPECT_EQ(device.pagesEnded, 1);
}

// The calls of a small drawing, on any context.
void DrawSample(HDC target) {
    HPEN dotted = CreatePen(PS_DOT, 0, RGB(0, 0, 0));
    HPEN blue = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
    SetMapMode(target, MM_ISOTROPIC);
    SetWindowExt(target, 6800, 3800);
    SetWindowOrg(target, 0, 3000);
    SetViewportExt(target, 600, 400);
    SetViewportOrg(target, 0, 32);
    HGDIOBJ kept = SelectObject(target, blue);
    MoveTo(target, 400, 3400);
    LineTo(target, 6400, 3400);
    SelectObject(target, dotted);
    LineTo(target, 6400, 6400);
    const POINT cell[4] = {{400, 3400}, {1000, 3400}, {1000, 4000}, {400, 4000}};
    Polygon(target, cell, 4);
    SetTextAlign(target, TA_BOTTOM | TA_RIGHT);
    TextOut(target, 6400, 6400, "a<b&c", 5);
    SetTextAlign(target, 0);
    SelectObject(target, kept);
    DeleteObject(dotted);
    DeleteObject(blue);
}

TEST_F(GdiTest, MetafileRecordsLogicalCallsAndReplaysTheSameStrokes) {
    HDC recorder = CreateMetaFile(nullptr);
    ASSERT_NE(recorder, nullptr);
    DrawSample(recorder);
    HMETAFILE metafile = CloseMetaFile(recorder);
    ASSERT_NE(metafile, nullptr);
    const MetafileRecording* calls = MetafileCalls(metafile);
    ASSERT_NE(calls, nullptr);
    ASSERT_GE(calls->calls.size(), 10u);
    // Five mapping calls and one SelectObject come first, at indices 0 to 5. CreatePen takes no
    // context and so leaves no entry.
    EXPECT_EQ(calls->calls[6].kind, MetafileCall::Kind::MoveTo);
    EXPECT_EQ(calls->calls[6].a, 400);
    EXPECT_EQ(calls->calls[6].b, 3400);

    // The same drawing made directly on dc is the reference for the replay.
    DrawSample(dc);
    GdiFlush();
    RecordingDevice replayed(600, 400);
    HDC target = CreateDeviceContext(&replayed, false);
    ASSERT_TRUE(PlayMetaFile(target, metafile));
    GdiFlush();
    ASSERT_EQ(replayed.primitives.size(), device.primitives.size());
    // Points, pens, texts and alignments are compared one by one, so a difference names the
    // primitive that caused it.
    for (std::size_t k = 0; k < device.primitives.size(); ++k) {
        EXPECT_EQ(replayed.primitives[k].points, device.primitives[k].points) << k;
        EXPECT_EQ(replayed.primitives[k].pen, device.primitives[k].pen) << k;
        EXPECT_EQ(replayed.primitives[k].text, device.primitives[k].text) << k;
        EXPECT_EQ(replayed.primitives[k].align, device.primitives[k].align) << k;
    }
    // The replay leaves the target's own pen selected.
    HPEN mine = CreatePen(PS_SOLID, 0, RGB(1, 2, 3));
    SelectObject(target, mine);
    // The metafile is played a second time, now with a pen of the target's own selected.
    PlayMetaFile(target, metafile);
    EXPECT_EQ(SelectObject(target, GetStockObject(BLACK_PEN)), mine);
    DeleteObject(mine);
    DeleteDC(target);
    EXPECT_TRUE(DeleteMetaFile(metafile));
    EXPECT_EQ(MetafileCalls(metafile), nullptr);
}

TEST_F(GdiTest, SvgKeepsLogicalUnitsUnderOneTransform) {
    HDC recorder = CreateMetaFile(nullptr);
    const RECT area{0, 0, 600, 400};
    // The fill comes before DrawSample sets its mapping, so it stands in a transform group of its
    // own.
    FillRect(recorder, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawSample(recorder);
    HMETAFILE metafile = CloseMetaFile(recorder);
    SvgFrame frame;
    frame.width = 600;
    frame.height = 400;
    const std::string svg = MetafileToSvg(*MetafileCalls(metafile), frame);
    DeleteMetaFile(metafile);

    EXPECT_NE(svg.find("width=\"600\" height=\"400\" viewBox=\"0 0 600 400\""), std::string::npos);
    EXPECT_NE(svg.find("<rect x=\"0\" y=\"0\" width=\"600\" height=\"400\" fill=\"#ffffff\"/>"), std::string::npos);
    // 600 / 6800 on both axes; origin 0 - 0 * s, 32 - 3000 * s.
    EXPECT_NE(svg.find("matrix(0.088235294 0 0 0.088235294 0 -232.70588)"), std::string::npos) << svg;
    EXPECT_NE(svg.find("<path d=\"M400 3400L6400 3400\" fill=\"none\" stroke=\"#0000ff\""), std::string::npos);
    // The dotted hairline: one pixel of the picture, dashed three on, three off.
    EXPECT_NE(svg.find("d=\"M6400 3400L6400 6400\" fill=\"none\" stroke=\"#000000\" stroke-width=\"11.333333\" "
                       "stroke-dasharray=\"34 34\""),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("<polygon points=\"400,3400 1000,3400 1000,4000 400,4000\" fill=\"#ffffff\""),
              std::string::npos);
    // TA_RIGHT becomes the end anchor, and TA_BOTTOM lifts the baseline 0.236 em above the point.
    // The characters < and & are escaped to keep the markup valid.
    EXPECT_NE(svg.find("text-anchor=\"end\" dy=\"-0.236em\">a&lt;b&amp;c</text>"), std::string::npos);
    // The fill under the identity, everything after it under the one mapping.
    std::size_t groups = 0;
    for (std::size_t at = svg.find("<g transform"); at != std::string::npos; at = svg.find("<g transform", at + 1))
        ++groups;
    EXPECT_EQ(groups, 2u);
}

TEST_F(GdiTest, SvgTextIsUtf8WhateverTheBytes) {
    HDC recorder = CreateMetaFile(nullptr);
    // The single byte e9 is not valid UTF-8 and has to come out as the two-byte form of the same
    // letter.
    TextOut(recorder, 0, 0, "caf\xe9", 4);
    // These bytes are already UTF-8 and stay as they are, while the control character 01, which
    // XML does not allow, is left out. Both texts therefore end up equal, which the count of 2
    // confirms.
    TextOut(recorder, 0, 0, "caf\xc3\xa9\x01", 6);
    HMETAFILE metafile = CloseMetaFile(recorder);
    const std::string svg = MetafileToSvg(*MetafileCalls(metafile), SvgFrame{10, 10});
    DeleteMetaFile(metafile);
    EXPECT_EQ(svg.find("caf\xe9<"), std::string::npos);
    std::size_t count = 0;
    for (std::size_t at = svg.find("caf\xc3\xa9</text>"); at != std::string::npos;
         at = svg.find("caf\xc3\xa9</text>", at + 1))
        ++count;
    EXPECT_EQ(count, 2u);
}

TEST_F(GdiTest, WindowPaintValidatesAndDrawsOnTheBackendsPicture) {
    WNDCLASS windowClass;
    windowClass.lpfnWndProc = DefWindowProc;
    windowClass.lpszClassName = "GdiTestWindow";
    RegisterClass(&windowClass);
    HWND window = CreateWindow("GdiTestWindow", "t", 0, 0, 0, 100, 100, nullptr, nullptr, ProgramInstance(), nullptr);
    ASSERT_NE(window, nullptr);
    // The client size has to be set before BeginPaint, which takes the paint rectangle and the
    // context's resolution from it.
    platform->clientWidth = 320;
    platform->clientHeight = 200;
    PAINTSTRUCT paint;
    HDC windowDc = BeginPaint(window, &paint);
    ASSERT_NE(windowDc, nullptr);
    EXPECT_EQ(paint.rcPaint.right, 320);
    EXPECT_EQ(GetDeviceCaps(windowDc, HORZRES), 320);
    MoveTo(windowDc, 0, 0);
    LineTo(windowDc, 10, 10);
    EndPaint(window, &paint);
    EXPECT_FALSE(LineTo(windowDc, 1, 1));  // the context has gone
    ASSERT_EQ(platform->windowPictures.count(window), 1u);
    EXPECT_EQ(platform->windowPictures.at(window).primitives.size(), 1u);

    HDC other = GetDC(window);
    POINT point{10, 10};
    EXPECT_TRUE(DPtoLP(other, &point, 1));
    EXPECT_EQ(ReleaseDC(window, other), 1);
    // BeginPaint and GetDC each count as one drawing on the window.
    EXPECT_EQ(platform->windowDrawings, 2);
    DestroyWindow(window);
    EXPECT_EQ(GetDC(window), nullptr);
}

TEST_F(GdiTest, PrintDialogAnswersFromTheScript) {
    // The answers are used in order, one for each PrintDlg: the first user cancels and no context
    // is returned, the second accepts.
    platform->printAnswers = {false, true};
    PRINTDLG request;
    request.lStructSize = sizeof(PRINTDLG);
    request.Flags = PD_RETURNDC;
    EXPECT_FALSE(PrintDlg(&request));
    EXPECT_EQ(request.hDC, nullptr);
    ASSERT_TRUE(PrintDlg(&request));
    EXPECT_EQ(GetDeviceCaps(request.hDC, HORZRES), 2400);
    EXPECT_EQ(GetDeviceCaps(request.hDC, VERTRES), 3300);
    // The context that PrintDlg returns belongs to the caller, who has to delete it.
    DeleteDC(request.hDC);
    EXPECT_EQ(platform->printed.size(), 1u);
}

TEST_F(GdiTest, ClipboardTakesTheMetafilePictureAndItsForms) {
    HDC recorder = CreateMetaFile(nullptr);
    SetWindowExt(recorder, 6800, 3400);
    SetWindowOrg(recorder, 0, 3000);
    MoveTo(recorder, 400, 3400);
    LineTo(recorder, 6400, 6000);
    HMETAFILE metafile = CloseMetaFile(recorder);
    HGLOBAL block = GlobalAlloc(GHND, sizeof(METAFILEPICT));
    auto* header = static_cast<METAFILEPICT*>(GlobalLock(block));
    header->mm = MM_ISOTROPIC;
    header->xExt = 10000;
    header->yExt = 10000;
    header->hMF = metafile;
    // The pointer from GlobalLock is valid only until here, so the header is filled in before the
    // block is handed over.
    GlobalUnlock(block);
    // A refused block stays with the caller, which is why the same block can be offered again once
    // the clipboard is open.
    EXPECT_EQ(SetClipboardData(CF_METAFILEPICT, block), nullptr);  // the clipboard is not open
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(OpenClipboard(nullptr));  // held until closed
    EmptyClipboard();
    EXPECT_EQ(SetClipboardData(CF_METAFILEPICT, block), block);
    CloseClipboard();
    ASSERT_EQ(platform->clipboard.size(), 1u);
    const ClipboardPicture& placed = platform->clipboard[0];
    EXPECT_EQ(placed.header.mm, MM_ISOTROPIC);
    EXPECT_EQ(placed.header.xExt, 10000);
    EXPECT_EQ(placed.header.yExt, 10000);
    // Under MM_ISOTROPIC the extents count hundredths of a millimetre, so 10000 is 100 mm. The
    // window of 6800 x 3400 keeps its shape and fills only half the height.
    EXPECT_DOUBLE_EQ(placed.widthMm, 100);  // 2 : 1 fitted into 100 mm square
    EXPECT_DOUBLE_EQ(placed.heightMm, 50);
    // 100 / 25.4 x 300 is 1181.1 pixels.
    EXPECT_EQ(placed.pngWidth, 1181);  // 100 mm at 300 per inch
    EXPECT_NE(placed.svg.find("width=\"100mm\" height=\"50mm\" viewBox=\"0 0 10000 5000\""), std::string::npos);
    // The two window settings, MoveTo and LineTo make the four calls.
    EXPECT_EQ(placed.recording.calls.size(), 4u);
    EXPECT_EQ(MetafileCalls(metafile), nullptr);  // the clipboard owns it now
    // The block went over together with the metafile, so the test must free neither.
    EXPECT_EQ(GlobalSize(block), 0u);
}

}  // namespace
