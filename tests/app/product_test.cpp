/*
 * Tests byte-size texts, the product's names and settings path, the compile year and path
 * separators. The last test shows the real information box for texts far larger than the screen,
 * and reads the box's place from the X session to check that it stays on screen.
 */
#include "app/product.h"

#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/timer.h>

#include "app/string_util.h"
#include "app_test_support.h"
#include "e2e/x_session.h"
#include "support/gui_test.h"

namespace {

struct SizeCase {
    std::uint64_t bytes;
    const char* text;
};

class SizeTextTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SizeTextTest, FormatsWithOneDecimalAndUnit) {
    // The unit is chosen by dividing by 1024 while that stays possible: 1536 / 1024 gives "1.5KB".
    EXPECT_EQ(QKGetFormatSizeFromBytes(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SizeTextTest,
                         ::testing::Values(SizeCase{0, "0.0B"}, SizeCase{1023, "1023.0B"}, SizeCase{1024, "1.0KB"},
                                           SizeCase{1536, "1.5KB"}, SizeCase{1024 * 1024 - 1, "1024.0KB"},
                                           SizeCase{1024 * 1024, "1.0MB"},
                                           SizeCase{1024ull * 1024 * 1024, "1.0GB"},
                                           SizeCase{2ull << 40, "2048.0GB"}),
                         [](const auto& info) { return std::to_string(info.param.bytes) + "_bytes"; });

TEST(ProductIdentityTest, DisplayNameIsThreeWordsWithSingleBlanks) {
    EXPECT_EQ(GetProductAlias(), "Maroquil PDF Vantelix");
    EXPECT_EQ(GetWholeProductAlias(), GetProductAlias());
    EXPECT_EQ(GetDialogTitle(), GetProductAlias());
}

TEST(ProductIdentityTest, SettingsFileIsNamedAfterTheProductIdentifier) {
    apptest::ScopedUserFolder folder;
    EXPECT_EQ(GetProductConfigFile(), wxString::FromUTF8(folder.File("VERANTH_KELD.cfg")));
}

TEST(ProductIdentityTest, NoPerUserFolderGivesNoSettingsPath) {
    // The folder is put back after the check; EXPECT does not stop the test, so this line always
    // runs.
    wxString previous = kAppSupportDir;
    kAppSupportDir.clear();
    EXPECT_TRUE(GetProductConfigFile().empty());
    kAppSupportDir = previous;
}

TEST(ProductIdentityTest, CompileYearIsTheBuildDatesYear) {
    const std::string date = __DATE__;
    // __DATE__ has the form "Mmm dd yyyy", so its last four characters are the year.
    EXPECT_STREQ(StringUtil::GetCompileYear(), date.substr(date.size() - 4).c_str());
}

TEST(ProductIdentityTest, BackslashIsAnOrdinaryFileNameCharacter) {
    EXPECT_EQ(ToSlashSeparators("/tmp/a\\b.pdf"), "/tmp/a\\b.pdf");
}

// Shows the information box for the text and takes the box's place on
// the screen from the display itself, then closes it as a user would.
xsession::WindowInfo ShownInfoBox(const wxString& text) {
    guitest::RealModalDialogs shownForReal;
    xsession::WindowInfo box;
    wxTimer poll;
    int polls = 0;
    // The timer starts before ShowInfo, so its ticks run while the box is up. Each tick looks for
    // a window of this process that carries the dialog title and is wider than 1 pixel, and takes
    // its geometry. Once it is found, or after 200 ticks of 50 ms, polling stops, and closing the
    // box lets ShowInfo return.
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (const xsession::WindowInfo& window : xsession::ShownWindows(getpid()))
            if (window.title == GetDialogTitle().utf8_string() && window.width > 1) box = xsession::Geometry(window.id);
        if (box.id || ++polls > 200) {  // 10 s: no box, or one that never maps
            poll.Stop();
            if (box.id) xsession::SendDeleteWindow(box.id);
        }
    });
    poll.Start(50);
    ShowInfo(text);
    return box;
}

TEST(ShowInfoTest, ABoxForATextLargerThanTheScreenFitsOnIt) {
    // The bounds of the first display, which every box must lie inside.
    const wxRect screen = wxDisplay(0u).GetGeometry();
    wxString manyFiles = "These files cannot be added:";
    for (int i = 0; i < 2000; ++i) manyFiles += wxString::Format("\n/home/user/scans/page%04d.pdf", i);
    wxString words;
    for (int i = 0; i < 2000; ++i) words += "word ";
    const struct {
        const char* name;
        wxString text;
    } cases[] = {
        {"a 300-character path", " Fail to open file  \n /" + wxString('p', 300) + ".pdf"},
        {"a 60,000-character path", " Fail to open file  \n /" + wxString('p', 60000) + ".pdf"},
        {"a long line of words", words},
        {"60 lines", wxString('\n', 60) + "end"},
        {"2000 file names", manyFiles},
    };
    for (const auto& c : cases) {
        const xsession::WindowInfo box = ShownInfoBox(c.text);
        ASSERT_NE(box.id, 0u) << c.name << ": no box";
        // Contains holds only if the whole box rectangle, not just its corner, lies on the screen.
        EXPECT_TRUE(screen.Contains(wxRect(box.x, box.y, box.width, box.height)))
            << c.name << ": " << box.width << "x" << box.height << " at " << box.x << "," << box.y;
    }
}

}  // namespace
