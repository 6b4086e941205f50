// The window under the desktop's light and dark themes: it paints its own
// light images and white fields either way, so its texts must stay dark on
// them.  Measured in a screenshot of the real program, started with the
// desktop theme in its environment.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/program_fixture.h"
#include "e2e/x_session.h"

namespace {

using namespace e2e;

// A place on the background panel (panel coordinates) where a text lies on a
// light ground.
struct TextPlace {
    const char* what;
    int x, y, width, height;
};

// From the layout: the list at (15, 3) with a 20-pixel label row, its first
// row below that, right of a 20-pixel label column; the settings pane at
// y 210 with its rows at 12 and 102 and its labels right of a box at x 30;
// the output pane at (10, 580 - 72) with its field 26 lower.
const int kSettingsTop = 210, kOutputTop = 580 - 72;
const TextPlace kTextPlaces[] = {
    {"the list's column label", 42, 6, 50, 14},
    {"the file name in the list's first row", 40, 27, 60, 18},
    {"the check box label \"User Password\"", 54, kSettingsTop + 12, 80, 16},
    {"the typed password's dots", kUserPasswordFieldX - 70, kUserPasswordFieldY - 6, 140, 12},
    {"the method label \"128 bits AES\"", 54, kSettingsTop + 102, 60, 16},
    {"the output folder's path", 150, kOutputTop + 26 + 4, 200, 14},
};

// Text at least this dark on a ground at least this light can be read.
const int kDarkestText = 110;
const int kLightestGround = 200;

int Luminance(unsigned pixel) {
    const int r = (pixel >> 16) & 255, g = (pixel >> 8) & 255, b = pixel & 255;
    return (299 * r + 587 * g + 114 * b) / 1000;
}

class DesktopThemeTest : public ProgramTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DesktopThemeTest, TextsStayDarkOnTheWindowsLightGround) {
    StartProgram(ProgramPath(), {{"GTK_THEME", GetParam()}});
    AddFileThroughMenu(files_->File("alpha.pdf"));  // a row whose cells show texts
    ASSERT_NO_FATAL_FAILURE(ExpectOnlyTheMainWindow());
    SetUserPassword("Secret42");
    Sleep(300);

    int width = 0, height = 0;
    const std::vector<unsigned> shot = xsession::Capture(frame_, &width, &height);
    ASSERT_FALSE(shot.empty());
    for (const TextPlace& place : kTextPlaces) {
        int darkest = 255, lightest = 0;
        for (int y = place.y; y < place.y + place.height; ++y)
            for (int x = place.x; x < place.x + place.width; ++x) {
                ASSERT_TRUE(x < width && panelTop_ + y < height) << place.what << " lies outside the window";
                const int luminance = Luminance(shot[(panelTop_ + y) * width + x]);
                darkest = std::min(darkest, luminance);
                lightest = std::max(lightest, luminance);
            }
        EXPECT_GE(lightest, kLightestGround) << place.what << ": the ground is not light";
        EXPECT_LE(darkest, kDarkestText) << place.what << ": no dark text on the ground (lightest " << lightest
                                         << ")";
    }
    CloseAndExpectExit();
}

INSTANTIATE_TEST_SUITE_P(Themes, DesktopThemeTest, ::testing::Values("Adwaita", "Adwaita:dark"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "Adwaita" ? std::string("Light") : std::string("Dark");
                         });

}  // namespace
