// The main window's layout: the six windows cut from the background image,
// whose size sets the window's, and a plain window when the image is gone.
#include <utility>
#include <vector>

#include <wx/statusbr.h>

#include "app/app_events.h"
#include "app/app_util.h"
#include "frame/frame_test_support.h"
#include "support/gui_test.h"
#include "window/main/select_window_veranth.h"
#include "window/base/vq_grid.h"

namespace frametest {
namespace {

// One expected layout per background size; each rectangle is x, y, width and height.
struct LayoutCase {
    wxSize background;
    wxRect toolbar, fileList, settings, start, output;
    int statusColumn;
};

TEST(MainLayoutTest, PanesFollowTheBackgroundsRightAndBottomEdges) {
    // From the first size to the second, 140 wider and 120 taller: the toolbar moves right by 140
    // (622 to 762), the file list widens by 140 (605 to 745), the settings pane spans the full
    // width, the start and output panes move down by 120 and keep their sizes, and the status
    // column grows by 140 (190 to 330).
    const LayoutCase cases[] = {
        {{760, 580}, {622, 3, 128, 172}, {15, 3, 605, 172}, {0, 210, 760, 280}, {618, 525, 113, 53},
         {10, 508, 608, 53}, 190},
        {{900, 700}, {762, 3, 128, 172}, {15, 3, 745, 172}, {0, 210, 900, 280}, {618, 645, 113, 53},
         {10, 628, 608, 53}, 330},
    };
    for (const LayoutCase& c : cases) {
        // Tags each failure with the background width, so the failing case can be told apart.
        SCOPED_TRACE(c.background.x);
        const MainLayout layout = MainLayout::ForBackground(c.background);
        EXPECT_EQ(layout.toolbar, c.toolbar);
        EXPECT_EQ(layout.fileList, c.fileList);
        EXPECT_EQ(layout.settingsPane, c.settings);
        EXPECT_EQ(layout.startPane, c.start);
        EXPECT_EQ(layout.outputPane, c.output);
        EXPECT_EQ(layout.statusColumnWidth, c.statusColumn);
    }
}

// Searches every window by id; a missing window gives an empty rect, so the comparison fails
// instead of crashing.
wxRect RectOf(int id) {
    wxWindow* window = wxWindow::FindWindowById(id);
    return window ? window->GetRect() : wxRect();
}

TEST_F(FrameTest, TheWindowIsBuiltFromTheThemesBackground) {
    ASSERT_TRUE(MakeFrame());
    // The test expects the theme background at 760 by 580, so every pane must match the layout
    // computed for that size.
    const MainLayout layout = MainLayout::ForBackground(wxSize(760, 580));
    EXPECT_EQ(RectOf(kIdBackgroundPiece), wxRect(0, 0, 760, 580));
    EXPECT_EQ(RectOf(kIdToolbar), layout.toolbar);
    EXPECT_EQ(RectOf(kIdFileList), layout.fileList);
    EXPECT_EQ(RectOf(kIdSettingsPane), layout.settingsPane);
    EXPECT_EQ(RectOf(kIdStartPane), layout.startPane);
    EXPECT_EQ(RectOf(kIdOutputPane), layout.outputPane);
    // The frame fits around the panel: its client area (menu and status
    // bar apart) is the background's size.
    const wxStatusBar* status = frame_->GetStatusBar();
    ASSERT_TRUE(status);
    EXPECT_EQ(status->GetFieldsCount(), 1);
    EXPECT_EQ(frame_->GetClientSize(), wxSize(760, 580));
    // These are the id and title MakeFrame passes to Create; the frame may be neither resized nor
    // maximized.
    EXPECT_EQ(frame_->GetId(), 2000);
    EXPECT_EQ(frame_->GetTitle(), "Maroquil PDF Vantelix");
    EXPECT_FALSE(frame_->HasFlag(wxRESIZE_BORDER));
    EXPECT_FALSE(frame_->HasFlag(wxMAXIMIZE_BOX));

    // The list's columns as the frame set them up: five shown, three hidden.
    VqGrid* grid = Child<SelectWindowVERANTH>(kIdFileList)->GetGrid();
    ASSERT_EQ(grid->GetNumberCols(), 8);
    const char* labels[] = {"", "File Name", "Size", "Total Pages", "Status"};
    for (int col = 1; col < 5; ++col) EXPECT_EQ(grid->GetColLabelValue(col), labels[col]);
    EXPECT_EQ(grid->GetColSize(4), layout.statusColumnWidth);
    for (int col = 5; col < 8; ++col) EXPECT_FALSE(grid->IsColShown(col)) << col;
    EXPECT_EQ(Child<SelectWindowVERANTH>(kIdFileList)->GetDrawProgressColumn(), 4);
}

TEST_F(FrameTest, WithoutTheBackgroundImageTheWindowIsPlainAndSaysSo) {
    fixtures::TempDir emptyInstall;
    // An empty install folder has no background image. The override is undone right after
    // MakeFrame, before any assertion can stop the test; TearDown clears it too.
    AppUtil::SetInstallDirectoryOverride(wxString::FromUTF8(emptyInstall.path()));
    // The missing image is reported on stderr, and the captured text must name its relative path.
    testing::internal::CaptureStderr();
    MakeFrame();
    const std::string errors = testing::internal::GetCapturedStderr();
    AppUtil::SetInstallDirectoryOverride(wxEmptyString);
    ASSERT_TRUE(frame_);
    EXPECT_NE(errors.find("image/base/background.png"), std::string::npos) << errors;
    // Without the image the panel still takes the 760 by 580 size, and the output pane keeps the
    // first case's place.
    EXPECT_EQ(RectOf(kIdBackgroundPiece), wxRect(0, 0, 760, 580));
    EXPECT_EQ(RectOf(kIdOutputPane), wxRect(10, 508, 608, 53));
}

// Without the theme the image buttons draw a plain face with their label:
// each needs a place of its own inside its pane and a label a user expects.
TEST_F(FrameTest, WithoutTheThemeEveryImageButtonHasAPlaceAndItsLabel) {
    fixtures::TempDir emptyInstall;
    AppUtil::SetInstallDirectoryOverride(wxString::FromUTF8(emptyInstall.path()));
    testing::internal::CaptureStderr();
    MakeFrame();
    testing::internal::GetCapturedStderr();
    AppUtil::SetInstallDirectoryOverride(wxEmptyString);
    ASSERT_TRUE(frame_);
    // Ids below 2000 are the toolbar's buttons; the others sit in the start and output panes.
    const std::pair<int, const char*> buttons[] = {{100, "Add Files"}, {102, "Delete"}, {103, "Clear All"},
                                                   {2023, "Browse"},   {2024, "Open"},   {2029, "Start"},
                                                   {2030, "Stop"}};
    std::vector<wxRect> toolbarPlaces;
    for (const auto& [id, label] : buttons) {
        SCOPED_TRACE(label);
        wxWindow* button = wxWindow::FindWindowById(id, frame_);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->GetLabel(), label);
        const wxRect place = button->GetRect();
        EXPECT_FALSE(place.IsEmpty());
        // Each button must lie wholly within its parent's client area.
        EXPECT_TRUE(wxRect(button->GetParent()->GetClientSize()).Contains(place)) << "inside its pane";
        if (id < 2000) toolbarPlaces.push_back(place);
    }
    // Only neighbours are checked for overlap: Add Files against Delete, and Delete against Clear
    // All.
    EXPECT_FALSE(toolbarPlaces[0].Intersects(toolbarPlaces[1]));
    EXPECT_FALSE(toolbarPlaces[1].Intersects(toolbarPlaces[2]));
}

}  // namespace
}  // namespace frametest
