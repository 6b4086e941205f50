// The program installed with a theme archive it cannot read (missing, empty
// or damaged), started as its own process: it says so once, in a message box
// over its window, and the window it shows is plain but its buttons can be
// seen and used.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/program_fixture.h"
#include "e2e/x_session.h"

namespace {

namespace fs = std::filesystem;
using namespace e2e;
using xsession::Xdotool;

// The window colour when the background image cannot be had.
const unsigned kPlainBackground = 0xF3F5F8;

struct Area {
    int x, y, width, height;
};

// Places on the plain 760 x 580 panel where the middles of buttons lie: the
// toolbar's column (at x 622 + 5, one button every 30 pixels) and the start
// button (at the start pane's corner, 618, 525).
const Area kAddFilesMiddle{637, 9, 90, 16};
const Area kDeleteMiddle{637, 39, 90, 16};
const Area kClearAllMiddle{637, 69, 90, 16};
const Area kStartMiddle{626, 530, 44, 14};

struct ArchiveCase {
    const char* name;
    void (*make)(const std::string& path);
    friend void PrintTo(const ArchiveCase& c, std::ostream* os) { *os << c.name; }
};

void NoArchive(const std::string&) {}
void EmptyArchive(const std::string& path) { fixtures::WriteTextFile(path, ""); }
void DamagedArchive(const std::string& path) { fixtures::WriteNoiseFile(path); }

class BrokenThemeTest : public ProgramTest, public ::testing::WithParamInterface<ArchiveCase> {
protected:
    // A copy of the built program folder whose theme archive the case makes;
    // the program's path in it.
    std::string StageProgram() {
        const fs::path built = fs::path(ProgramPath()).parent_path();
        const fs::path install = home_.File("install");
        fs::create_directories(install / "Themes");
        for (const char* name : {"vantelix", "option.cfg", "Themes/face.xml"})
            fs::copy_file(built / name, install / name);
        for (const auto& entry : fs::directory_iterator(built))
            if (entry.path().extension() == ".so") fs::copy_file(entry.path(), install / entry.path().filename());
        GetParam().make((install / "Themes" / "default.zip").string());
        return (install / "vantelix").string();
    }

    // The main window and the box: both carry the product's name, and the
    // box is the smaller one.
    bool WaitForWindowAndBox(unsigned long* box) {
        return PollFor(
            [&] {
                std::vector<xsession::WindowInfo> named;
                for (const xsession::WindowInfo& w : xsession::ShownWindows(program_.pid()))
                    if (w.title == kTitle && w.width > 1) named.push_back(w);
                if (named.size() != 2) return false;
                const bool firstIsBigger = named[0].width * named[0].height > named[1].width * named[1].height;
                frame_ = firstIsBigger ? named[0].id : named[1].id;
                *box = firstIsBigger ? named[1].id : named[0].id;
                return true;
            },
            30000);
    }

    // The panel starts right below the menu bar, at the first row in the
    // window colour.
    void FindPlainPanel(const std::vector<unsigned>& shot, int width, int height) {
        panelTop_ = -1;
        for (int y = 0; y < height && panelTop_ < 0; ++y)
            if (shot[y * width + 5] == kPlainBackground) panelTop_ = y;
        ASSERT_GE(panelTop_, 0) << "no plain panel in the window";
    }

    // How many pixels of the panel's area are not the window colour.
    int NotPlain(const std::vector<unsigned>& shot, int width, const Area& area) const {
        int count = 0;
        for (int y = area.y; y < area.y + area.height; ++y)
            for (int x = area.x; x < area.x + area.width; ++x)
                if (shot[(panelTop_ + y) * width + x] != kPlainBackground) ++count;
        return count;
    }
};

TEST_P(BrokenThemeTest, SaysSoOnceAtStartUpAndShowsButtonsThatCanBeSeenAndUsed) {
    ASSERT_TRUE(program_.Start(StageProgram(), home_.path(), {{"XDG_DATA_HOME", home_.File("data")}},
                               home_.File("stderr")));
    unsigned long box = 0;
    ASSERT_TRUE(WaitForWindowAndBox(&box)) << "no message box over the window\n" << Errors();
    Sleep(300);
    Focus(box);
    ASSERT_TRUE(Xdotool({"key", "Return"}));
    ASSERT_TRUE(xsession::WaitForWindowGone(program_.pid(), box, 10000)) << "the box stays";
    Sleep(500);
    EXPECT_EQ(xsession::ShownWindows(program_.pid()).size(), 1u) << "one box, once";

    int width = 0, height = 0;
    std::vector<unsigned> shot;
    ASSERT_TRUE(PollFor(
        [&] {
            shot = xsession::Capture(frame_, &width, &height);
            return !shot.empty() && width >= 760 && height >= 580;
        },
        10000));
    FindPlainPanel(shot, width, height);
    ASSERT_LE(panelTop_ + 580, height);
    for (const Area& middle : {kAddFilesMiddle, kDeleteMiddle, kClearAllMiddle, kStartMiddle}) {
        SCOPED_TRACE(testing::Message() << "button middle at " << middle.x << "," << middle.y);
        EXPECT_GT(NotPlain(shot, width, middle), middle.width * middle.height / 2) << "a button face shows";
    }

    // Add Files, where it shows, opens the file dialog.
    ClickPanel(kAddFilesMiddle.x + kAddFilesMiddle.width / 2, kAddFilesMiddle.y + kAddFilesMiddle.height / 2);
    const unsigned long dialog = xsession::WaitForWindow(program_.pid(), kFileDialogTitle, 15000);
    ASSERT_NE(dialog, 0u) << "no file dialog\n" << Errors();
    Sleep(300);
    Focus(dialog);
    ASSERT_TRUE(Xdotool({"key", "Escape"}));
    ASSERT_TRUE(xsession::WaitForWindowGone(program_.pid(), dialog, 15000)) << "the file dialog stays";
    CloseAndExpectExit();
}

INSTANTIATE_TEST_SUITE_P(
    Archives, BrokenThemeTest,
    ::testing::Values(ArchiveCase{"Missing", NoArchive}, ArchiveCase{"Empty", EmptyArchive},
                      ArchiveCase{"Damaged", DamagedArchive}),
    [](const ::testing::TestParamInfo<ArchiveCase>& info) { return std::string(info.param.name); });

}  // namespace
