// The About box: its picture's place, its four centred lines, and its
// showing from the Help menu.
#include <wx/hyperlink.h>
#include <wx/stattext.h>

#include "app/app_events.h"
#include "app/string_util.h"
#include "frame/frame_test_support.h"
#include "support/dialog_recorder.h"
#include "support/gui_test.h"
#include "window/main/fj_about_dialog.h"

namespace frametest {
namespace {

class AboutTest : public FrameTest {
protected:
    // A width of 0 or less gives the dialog no picture. The dialog itself is 460 wide.
    FjAboutDialog* MakeAbout(int pictureWidth) {
        auto* about = new FjAboutDialog;
        wxBitmap* picture = pictureWidth > 0 ? new wxBitmap(pictureWidth, 100) : nullptr;
        EXPECT_TRUE(about->Create(nullptr, wxID_ANY, "About", picture, wxDefaultPosition, wxSize(460, 300),
                                  wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU, "dialog"));
        return about;
    }
};

TEST_F(AboutTest, ThePictureIsCentredNearTheTop) {
    const struct {
        int width;
        wxPoint expected;
    } cases[] = {{460, {0, 6}}, {300, {80, 6}}, {301, {79, 6}}, {500, {-20, 6}}, {0, {0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        FjAboutDialog* about = MakeAbout(c.width);
        EXPECT_EQ(about->GetBitmapPos(), c.expected);
        // Destroy on a top-level window defers deletion, so the pump at the end lets the dialogs
        // actually go.
        about->Destroy();
    }
    guitest::Pump();
}

TEST_F(AboutTest, FourLinesUnderThePictureEachCentred) {
    FjAboutDialog* about = MakeAbout(460);
    std::vector<wxWindow*> lines;
    for (wxWindow* child : about->GetChildren()) lines.push_back(child);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]->GetLabel(), "Maroquil PDF Vantelix ");
    EXPECT_EQ(lines[1]->GetLabel(), "Version: 2.1.4");
    auto* link = dynamic_cast<wxHyperlinkCtrl*>(lines[2]);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->GetURL(), "http://support.example/s");
    EXPECT_EQ(lines[3]->GetLabel(), wxString("Copyright (C) ") + StringUtil::GetCompileYear() + " Maroquil");
    EXPECT_EQ(lines[0]->GetPosition().y, FjAboutDialog::kFirstLineTop);
    for (size_t i = 1; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        // GetBottom is the last pixel row, so + 1 gives the row below it; each line starts
        // kLineGap rows lower.
        EXPECT_EQ(lines[i]->GetPosition().y, lines[i - 1]->GetRect().GetBottom() + 1 + FjAboutDialog::kLineGap);
        // Inside the box and near its middle, whatever the font.
        const wxRect r = lines[i]->GetRect();
        EXPECT_GE(r.x, 0);
        EXPECT_LE(r.GetRight(), 460);
        // A tolerance of half the width holds exactly when the line spans the box's middle column,
        // 230.
        EXPECT_NEAR(r.x + r.width / 2, 230, r.width / 2);
    }
    about->Destroy();
    guitest::Pump();
}

TEST_F(AboutTest, TheHelpMenuShowsItModally) {
    ASSERT_TRUE(MakeFrame());
    guitest::DialogRecorder dialogs;
    wxCommandEvent choose(wxEVT_MENU, wxID_ABOUT);
    // ProcessEvent runs the menu handler at once, and the recorder logs the modal dialog it shows.
    frame_->GetEventHandler()->ProcessEvent(choose);
    ASSERT_EQ(dialogs.Dialogs().size(), 1u);
    EXPECT_EQ(dialogs.Dialogs()[0].className, "FjAboutDialog");
    EXPECT_EQ(dialogs.Dialogs()[0].caption, "About");
    EXPECT_EQ(frame_->GetHelpMenu()->GetLabel(wxID_ABOUT), "About Maroquil PDF Vantelix");
    guitest::Pump();
}

TEST_F(AboutTest, ARunsEndWaitsUntilTheBoxIsClosed) {
    ASSERT_TRUE(MakeFrame());
    // The disable event puts the frame into a run, which turns off the settings pane.
    wxCommandEvent start(wxEVT_DISABLE_CONVERT, 2000);
    frame_->GetEventHandler()->ProcessEvent(start);
    wxWindow* settings = wxWindow::FindWindowById(kIdSettingsPane);
    ASSERT_FALSE(settings->IsEnabled());

    bool enabledWhileOpen = true;
    guitest::DialogRecorder dialogs;
    // Runs while the box is modal. The end-of-run event is queued and processed, yet the pane must
    // stay disabled.
    dialogs.OnDialog([&](wxDialog*) {
        // The worker's end event arrives while the box is open.
        frame_->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_ENABLE_CONVERT, 2000));
        guitest::ProcessPendingEvents();
        enabledWhileOpen = settings->IsEnabled();
    });
    wxCommandEvent choose(wxEVT_MENU, wxID_ABOUT);
    frame_->GetEventHandler()->ProcessEvent(choose);
    EXPECT_FALSE(enabledWhileOpen);
    // Once the box has gone and pending work is pumped, the deferred enable takes effect.
    guitest::Pump();
    EXPECT_TRUE(settings->IsEnabled());
}

}  // namespace
}  // namespace frametest
