// "Coordinate System...": the text GDAL reads is kept as given (without the
// blanks around it), one it refuses keeps the dialog open with GDAL's
// reason, and an empty one means none.
#include "dialogs/DIALOGBX.h"
#include "dialogs/dialogs_fixture.h"
#include "resources/resource_ids.h"

namespace {

class CoordinateSystemTest : public DialogsTest {
protected:
    void TearDown() override {
        CoordinateSystem("");
        DialogsTest::TearDown();
    }
};

TEST_F(CoordinateSystemTest, OkKeepsWhatGdalReads) {
    const std::string wkt = "GEOGCS[\"WGS 84\",DATUM[\"WGS_1984\",SPHEROID[\"WGS 84\",6378137,298.257223563]],"
                            "PRIMEM[\"Greenwich\",0],UNIT[\"degree\",0.0174532925199433]]";
    struct Case {
        const char* typed;
        std::string kept;
    };
    const Case cases[] = {
        {"EPSG:32610", "EPSG:32610"},
        {"  +proj=utm +zone=33 +datum=WGS84 \n", "+proj=utm +zone=33 +datum=WGS84"},
        {wkt.c_str(), wkt},
        {" \t", ""},  // none: no check, no GDAL needed
    };
    for (const Case& c : cases) {
        CoordinateSystem("EPSG:4326");
        EXPECT_EQ(CoordinateSystemOK(c.typed), DialogOutcome::Close) << c.typed;
        EXPECT_EQ(CoordinateSystem(), c.kept);
    }
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(CoordinateSystemTest, RefusedTextKeepsTheDialogOpen) {
    CoordinateSystem("EPSG:32610");
    RunDialog("COORDINATESYSTEM", COORDINATESYSTEMDLGPROC, [&](HWND dialog) {
        EXPECT_EQ(Text(dialog, IdCoordinateSystemText), "EPSG:32610");
        SetDlgItemText(dialog, IdCoordinateSystemText, "EPSG:999999");
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(IsWindow(dialog));
        SetDlgItemText(dialog, IdCoordinateSystemText, "EPSG:3857");
        PostMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_EQ(BoxTexts()[0].rfind("GDAL does not read \"EPSG:999999\" as a coordinate system (", 0), 0u)
        << BoxTexts()[0];
    EXPECT_NE(BoxTexts()[0].find("). Give an EPSG code such as EPSG:32610"), std::string::npos);
    EXPECT_EQ(CoordinateSystem(), "EPSG:3857");

    // Cancel keeps the setting, whatever the field holds.
    RunDialog("COORDINATESYSTEM", COORDINATESYSTEMDLGPROC, [&](HWND dialog) {
        SetDlgItemText(dialog, IdCoordinateSystemText, "");
        PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(CoordinateSystem(), "EPSG:3857");
}

}  // namespace
