// Around a real run the main window switches off what must not be used
// while the worker runs, and switches it on again when the run has ended.
#include <unistd.h>

#include <filesystem>

#include <wx/eventfilter.h>
#include <wx/textctrl.h>

#include "app/app_events.h"
#include "app/domain_config.h"
#include "app/run_state.h"
#include "frame/frame_test_support.h"
#include "job/convert_task.h"
#include "support/dialog_recorder.h"
#include "support/external_reader.h"
#include "support/gui_test.h"
#include "support/open_files.h"
#include "window/base/fj_bitmap_button.h"
#include "window/main/select_window_veranth.h"
#include "window/main/wz_tool_bar.h"

namespace frametest {
namespace {

namespace fs = std::filesystem;

// Reads the list's context-menu switch, which has no public getter.
struct ListPeek : SelectWindowVERANTH {
    // A member pointer taken through this derived struct reaches m_menuDisabled on a plain
    // SelectWindowVERANTH; ListPeek itself is never created.
    static bool ContextMenuOff(SelectWindowVERANTH* list) { return list->*(&ListPeek::m_menuDisabled); }
};

// Ids found by lookup: the user-password box, the field it opens, and the Start and Stop buttons.
const int kUserPasswordBox = 600;
const int kUserPasswordField = 602;
const int kStartButton = 2029;
const int kStopButton = 2030;

// One snapshot of the controls a run switches: the three toolbar buttons, the File menu's Add File
// item, the list's context menu, the settings pane, and whether Start and Stop are shown.
struct ControlStates {
    bool toolbar[3];
    bool addFileItem;
    bool contextMenu;
    bool settingsPane;
    bool startShown;
    bool stopShown;
};

class RunControlsTest : public FrameTest {
protected:
    ControlStates Read() {
        auto* toolbar = Child<WzToolBar>(kIdToolbar);
        ControlStates s{};
        const FjBitmapButton* buttons[] = {toolbar->GetAddFileButton(), toolbar->GetDeleteButton(),
                                           toolbar->GetClearAllButton()};
        for (int i = 0; i < 3; ++i)
            s.toolbar[i] = buttons[i]->IsEnabled() && buttons[i]->GetState() != FjBitmapButton::kStateDisabled;
        s.addFileItem = frame_->GetFileMenu()->IsEnabled(MainFramePdf::kMenuAddFile);
        s.contextMenu = !ListPeek::ContextMenuOff(Child<SelectWindowVERANTH>(kIdFileList));
        s.settingsPane = wxWindow::FindWindowById(kIdSettingsPane)->IsEnabled();
        s.startShown = wxWindow::FindWindowById(kStartButton)->IsShown();
        s.stopShown = wxWindow::FindWindowById(kStopButton)->IsShown();
        return s;
    }
    static void ExpectAll(const ControlStates& s, bool on, const char* when) {
        SCOPED_TRACE(when);
        for (bool button : s.toolbar) EXPECT_EQ(button, on);
        EXPECT_EQ(s.addFileItem, on);
        EXPECT_EQ(s.contextMenu, on);
        EXPECT_EQ(s.settingsPane, on);
        EXPECT_EQ(s.startShown, on);
        // Stop is shown exactly when everything else is off.
        EXPECT_EQ(s.stopShown, !on);
    }
    // The box is clicked before the field is filled, with a pump after each step so the frame's
    // handlers run in between.
    void SetUserPassword(const wxString& password) {
        wxWindow* box = wxWindow::FindWindowById(kUserPasswordBox);
        wxMouseEvent down(wxEVT_LEFT_DOWN);
        down.SetEventObject(box);
        box->GetEventHandler()->ProcessEvent(down);
        guitest::Pump();
        dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(kUserPasswordField))->SetValue(password);
        guitest::Pump();
    }
    void ClickStart() {
        // The event goes straight to the button's handler; the conversion itself goes on in the
        // worker.
        wxCommandEvent click(wxEVT_BUTTON, kStartButton);
        wxWindow::FindWindowById(kStartButton)->GetEventHandler()->ProcessEvent(click);
    }
};

TEST_F(RunControlsTest, OffDuringTheRunAndOnAgainAfterIt) {
    fixtures::TempDir in, out;
    kConfig->SetLastOutputDir(wxString::FromUTF8(out.path()));
    ASSERT_TRUE(MakeFrame());
    wxString paths;
    for (const char* name : {"a.pdf", "b.pdf"}) {
        // AddFiles takes the paths joined by '|', each followed by one.
        fixtures::WritePlainPdf(in.File(name), 20);
        paths += wxString::FromUTF8(in.File(name)) + "|";
    }
    Child<SelectWindowVERANTH>(kIdFileList)->AddFiles(paths);
    ASSERT_EQ(Child<SelectWindowVERANTH>(kIdFileList)->GetItemCount(), 2);
    SetUserPassword("pw-run");
    ExpectAll(Read(), true, "before the run");

    // The states as the end-of-run event arrives, before the frame's own
    // handler restores them.
    bool sawEnd = false;
    ControlStates atEnd{};
    // Snapshots the controls when the end-of-run event arrives, before the frame's own handling
    // restores them; Skip passes the event on to that handling.
    frame_->Bind(wxEVT_ENABLE_CONVERT, [&](wxCommandEvent& event) {
        sawEnd = true;
        atEnd = Read();
        event.Skip();
    });
    guitest::DialogRecorder dialogs;
    ClickStart();
    // Starting must show no dialog; if one appears, its message is printed.
    ASSERT_TRUE(dialogs.Dialogs().empty()) << dialogs.Messages()[0];
    ASSERT_TRUE(WaitFor([&] { return sawEnd; }));
    ExpectAll(atEnd, false, "when the run ends");
    // One more pump lets the frame's own handling switch the controls back on.
    guitest::Pump();
    ExpectAll(Read(), true, "after the run");

    // Outputs take the _encryption suffix; qpdf must open each with the user password, and pdfinfo
    // must fail with an empty one.
    for (const char* name : {"a_encryption.pdf", "b_encryption.pdf"}) {
        EXPECT_EQ(reader::QpdfCheck(out.File(name), "pw-run"), 0) << name;
        EXPECT_NE(reader::PdfinfoWithUserPassword(out.File(name), ""), 0) << name;
    }
}

// Counts what a run reports to the windows once the close has broken it off:
// the end-of-run events and a row's final status.
class AfterBreakCounter : public wxEventFilter {
public:
    AfterBreakCounter() { wxEvtHandler::AddFilter(this); }
    ~AfterBreakCounter() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override {
        // Counts nothing until the close has set kConvertBreakForClose; every event is passed on
        // unchanged.
        if (!kConvertBreakForClose.load()) return Event_Skip;
        const wxEventType type = event.GetEventType();
        // Either end-of-run event, or a row drawn as stopped, failed or finished, counts as a
        // report sent after the break.
        if (type == wxEVT_ENABLE_CONVERT || type == wxEVT_ENABLE_BUTTON) ++count;
        if (type == wxEVT_REFRESH_CELL) {
            const int render = static_cast<FjGridCellRenderCommandEvent&>(event).GetRenderType();
            if (render == kRenderStop || render == kRenderFail || render == kRenderFinished) ++count;
        }
        return Event_Skip;
    }
    int count = 0;
};

TEST_F(RunControlsTest, ClosingWithOkBreaksTheRunOffAndTheWindowGoesAfterTheWorker) {
    fixtures::TempDir in, out;
    kConfig->SetLastOutputDir(wxString::FromUTF8(out.path()));
    ASSERT_TRUE(MakeFrame());
    // The first input is far larger than the second, so the close comes while the worker is still
    // writing it; the second must then never be converted.
    fixtures::WritePlainPdf(in.File("big.pdf"), 15000);
    fixtures::WritePlainPdf(in.File("next.pdf"), 2);
    Child<SelectWindowVERANTH>(kIdFileList)
        ->AddFiles(wxString::FromUTF8(in.File("big.pdf")) + "|" + wxString::FromUTF8(in.File("next.pdf")) + "|");
    SetUserPassword("pw-close");
    ClickStart();
    // The output in work may have no name yet: look at what is held open.
    ASSERT_TRUE(WaitFor([&] { return fixtures::HoldsFileOpenIn(::getpid(), out.path()); }));

    AfterBreakCounter counter;
    guitest::DialogRecorder dialogs(wxID_OK);
    // The recorder answers OK, and the break flag is already set when Close returns.
    frame_->Close();
    EXPECT_TRUE(kConvertBreakForClose.load());
    EXPECT_EQ(dialogs.Dialogs().size(), 1u);
    ASSERT_TRUE(WaitFor([this] { return FrameGone(); }));
    // The frame must outlive the worker: kThreadFinished is 1 by the time the frame is gone.
    EXPECT_EQ(kThreadFinished.load(), 1) << "gone only after the worker";
    EXPECT_EQ(counter.count, 0);
    // The output folder must be empty: the partial output of the first file is removed and the
    // second is never written.
    EXPECT_TRUE(fs::is_empty(out.path())) << "no output, no temporary file";
    ResetRunGlobals();
}

}  // namespace
}  // namespace frametest
