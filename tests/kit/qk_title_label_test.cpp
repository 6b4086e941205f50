// Dragging a window by its title label or by a round dialog's title band:
// the point under the pointer at the press stays under the pointer while
// the left button is held, and a lost capture ends the drag.
#include "window/base/qk_title_label.h"

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/utils.h>

#include "kit/kit_test_util.h"
#include "support/gui_test.h"
#include "window/base/jx_round_dialog.h"
#include "window/base/qk_round_dialog.h"

namespace {

using kittest::SolidBitmap;

// New frames and dialogs are placed here, but moves are measured from start_, because without a
// window manager the window may not stay at kStart.
const wxPoint kStart(100, 100);

// What the user does, with positions in screen pixels relative to the
// press.
struct Step {
    // kMoveRightButton sends motion with only the right button down. kLoseCapture sends no mouse
    // event at all; it calls the toolkit's capture-lost handling.
    enum Kind { kMove, kMoveRightButton, kRelease, kLoseCapture } kind;
    wxPoint offset;
};

Step Move(int dx, int dy) { return Step{Step::kMove, wxPoint(dx, dy)}; }
Step MoveRightButton(int dx, int dy) { return Step{Step::kMoveRightButton, wxPoint(dx, dy)}; }
Step Release(int dx, int dy) { return Step{Step::kRelease, wxPoint(dx, dy)}; }
Step LoseCapture() { return Step{Step::kLoseCapture, wxPoint()}; }

// A window moved by a handle: the handle receives the mouse, `moved` moves.
struct DragTarget {
    // handle and moved are the same window for a round dialog's band, and differ for a title
    // label.
    wxWindow* handle = nullptr;
    wxWindow* moved = nullptr;
};

wxBitmap* DialogBackground() { return new wxBitmap(SolidBitmap(300, 120, wxColour(40, 90, 160))); }

struct HandleKind {
    const char* name;
    std::function<DragTarget()> make;
    friend void PrintTo(const HandleKind& k, std::ostream* os) { *os << k.name; }
};

const HandleKind kTitleLabelOfAFrame{"TitleLabelOfAFrame", [] {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "drag", kStart, wxSize(300, 200));
    // static so the bitmap outlives the label, which is given its address; it is built once for
    // all runs.
    static wxBitmap background = SolidBitmap(300, 200, wxColour(40, 90, 160));
    // The first argument is the window to move; the test near the end passes nullptr there
    // instead.
    auto* label = new QkTitleLabel(frame, &background, "Drag me", frame, wxID_ANY, wxPoint(10, 5),
                                   wxFont(wxFontInfo(12)), *wxWHITE);
    return DragTarget{label, frame};
}};
const HandleKind kQkRoundDialogBand{"QkRoundDialogBand", [] {
    // Only the normal close image is given; the other three close arguments are null.
    auto* dialog = new QkRoundDialog(DialogBackground(), new wxBitmap(SolidBitmap(20, 20, *wxRED)), nullptr, nullptr,
                                     nullptr, wxID_ANY, "Round", kStart, nullptr, nullptr);
    return DragTarget{dialog, dialog};
}};
const HandleKind kJxRoundDialogBand{"JxRoundDialogBand", [] {
    auto* dialog = new JxRoundDialog(DialogBackground(), nullptr, nullptr, nullptr, nullptr, wxID_ANY, "Round", kStart,
                                     nullptr, nullptr);
    return DragTarget{dialog, dialog};
}};
const HandleKind kTitleLabelOfARoundDialog{"TitleLabelOfARoundDialog", [] {
    auto* dialog = new QkRoundDialog(DialogBackground(), new wxBitmap(SolidBitmap(20, 20, *wxRED)), nullptr, nullptr,
                                     nullptr, wxID_ANY, "Round", kStart, nullptr, nullptr);
    return DragTarget{dialog->title_label(), dialog};
}};

class DragTest : public ::testing::Test {
protected:
    void Make(const HandleKind& kind) {
        target_ = kind.make();
        wxGetTopLevelParent(target_.handle)->Show();
        Settle();
    }

    // Without a window manager the configure events of a new window may
    // arrive late and move it in the toolkit's view (under load even to
    // where it was first mapped): wait until its position holds for a few
    // rounds, and measure moves from there.
    void Settle() {
        wxPoint last = target_.moved->GetPosition();
        // At most 200 rounds of about 5 ms each; the loop stops after 5 consecutive rounds with
        // the same position.
        for (int round = 0, steady = 0; round < 200 && steady < 5; ++round) {
            guitest::Pump(1);
            wxMilliSleep(5);
            const wxPoint now = target_.moved->GetPosition();
            steady = now == last ? steady + 1 : 0;
            last = now;
        }
        start_ = last;
    }

    void TearDown() override {
        // A TitleBand case ends with the button still held, so any capture is released here before
        // the next test starts.
        if (wxWindow* holder = wxWindow::GetCapture()) holder->ReleaseMouse();
        // Destroying the top-level parent also takes the handle with it.
        if (target_.handle) wxGetTopLevelParent(target_.handle)->Destroy();
        guitest::Pump();
    }

    void Send(wxEventType type, const wxPoint& screen, bool left, bool right = false) {
        // The event goes straight to the handle's handler, not through the toolkit, so the pointer
        // is only where the event says it is. The screen point is turned into the handle's client
        // coordinates first.
        wxMouseEvent event(type);
        event.SetEventObject(target_.handle);
        event.SetId(target_.handle->GetId());
        event.SetPosition(target_.handle->ScreenToClient(screen));
        event.SetLeftDown(left);
        event.SetRightDown(right);
        target_.handle->GetEventHandler()->ProcessEvent(event);
    }

    // Presses at `client` on the handle and plays the steps; returns how far
    // the window moved.
    wxPoint Drag(const wxPoint& client, const std::vector<Step>& steps) {
        // Every offset is relative to this one screen point, so a correct drag moves the window by
        // exactly the last offset seen while the left button was down.
        const wxPoint press = target_.handle->ClientToScreen(client);
        Send(wxEVT_LEFT_DOWN, press, true);
        for (const Step& step : steps) {
            switch (step.kind) {
            case Step::kMove: Send(wxEVT_MOTION, press + step.offset, true); break;
            case Step::kMoveRightButton: Send(wxEVT_MOTION, press + step.offset, false, true); break;
            case Step::kRelease: Send(wxEVT_LEFT_UP, press + step.offset, false); break;
            case Step::kLoseCapture: wxWindow::GTKHandleCaptureLost(); break;
            }
        }
        return target_.moved->GetPosition() - start_;
    }

    DragTarget target_;
    wxPoint start_;
};

struct DragCase {
    const char* name;
    std::vector<Step> steps;
    wxPoint moved;
    friend void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }
};

class DragByHandle : public DragTest, public ::testing::WithParamInterface<std::tuple<HandleKind, DragCase>> {};

TEST_P(DragByHandle, MovesTheWindowByThePointersOffset) {
    const DragCase& c = std::get<1>(GetParam());
    Make(std::get<0>(GetParam()));
    const wxPoint handleInWindow = target_.handle->GetPosition();
    // Pressing at client (4, 4) keeps the press inside the title band of a round dialog.
    EXPECT_EQ(Drag(wxPoint(4, 4), c.steps), c.moved);
    // Every DragCase ends with a release or a lost capture, so the handle must no longer hold the
    // mouse.
    EXPECT_FALSE(target_.handle->HasCapture());
    // A title label rides along with its window; only the window moves.
    if (target_.handle != target_.moved) EXPECT_EQ(target_.handle->GetPosition(), handleInWindow);
}

// MotionAfterTheReleaseMovesNothing: the move to (80, 80) comes after the release, so the window
// stays at (12, 3). MotionWithTheRightButtonOnly: the left button is up during the motion, so
// nothing moves. LostCaptureMidDragStopsIt: after (10, 5) the capture is lost, and the later
// motion is ignored.
INSTANTIATE_TEST_SUITE_P(
    Drags, DragByHandle,
    ::testing::Combine(
        ::testing::Values(kTitleLabelOfAFrame, kQkRoundDialogBand, kJxRoundDialogBand, kTitleLabelOfARoundDialog),
        ::testing::Values(
            DragCase{"PressMoveRelease", {Move(30, 20), Release(30, 20)}, wxPoint(30, 20)},
            DragCase{"FollowsThePointerFarOutsideTheHandle", {Move(5, 5), Move(260, 190), Release(260, 190)},
                     wxPoint(260, 190)},
            DragCase{"BackAndForthEndsWhereThePointerIs", {Move(40, 40), Move(-15, 8), Release(-15, 8)},
                     wxPoint(-15, 8)},
            DragCase{"MotionAfterTheReleaseMovesNothing", {Move(12, 3), Release(12, 3), Move(80, 80)},
                     wxPoint(12, 3)},
            DragCase{"PressAndReleaseWithoutMotion", {Release(0, 0)}, wxPoint(0, 0)},
            DragCase{"MotionWithTheRightButtonOnly", {MoveRightButton(50, 50), Release(50, 50)}, wxPoint(0, 0)},
            DragCase{"LostCaptureMidDragStopsIt", {Move(10, 5), LoseCapture(), Move(70, 60), Release(70, 60)},
                     wxPoint(10, 5)})),
    [](const ::testing::TestParamInfo<std::tuple<HandleKind, DragCase>>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

struct BandCase {
    const char* name;
    int pressY;
    bool drags;
    friend void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }
};

class TitleBand : public DragTest, public ::testing::WithParamInterface<std::tuple<HandleKind, BandCase>> {};

TEST_P(TitleBand, OnlyAPressWithinTheBandStartsADrag) {
    const BandCase& c = std::get<1>(GetParam());
    Make(std::get<0>(GetParam()));
    // The press is at x = 150, and only its row varies. The band takes in rows 0 through 25, so 25
    // drags and 26 does not.
    const wxPoint moved = Drag(wxPoint(150, c.pressY), {Move(20, 30)});
    EXPECT_EQ(moved, c.drags ? wxPoint(20, 30) : wxPoint(0, 0));
    // Capture is taken only when a drag starts. These steps never release the button, so TearDown
    // releases any capture left behind.
    EXPECT_EQ(target_.handle->HasCapture(), c.drags);
}

INSTANTIATE_TEST_SUITE_P(Presses, TitleBand,
                         ::testing::Combine(::testing::Values(kQkRoundDialogBand, kJxRoundDialogBand),
                                            ::testing::Values(BandCase{"AtTheTopEdge", 0, true},
                                                              BandCase{"OnTheBandsLastRow", 25, true},
                                                              BandCase{"JustBelowTheBand", 26, false},
                                                              BandCase{"FarBelowTheBand", 100, false})),
                         [](const ::testing::TestParamInfo<std::tuple<HandleKind, BandCase>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

TEST_F(DragTest, ATitleLabelWithoutAWindowToMoveReportsItButStillTakesAndGivesBackTheMouse) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "drag", kStart, wxSize(300, 200));
    static wxBitmap background = SolidBitmap(300, 200, *wxBLUE);
    // With nullptr as the window to move, the label reports on press and on motion, yet it still
    // captures and releases the mouse.
    target_.handle = new QkTitleLabel(nullptr, &background, "Drag me", frame, wxID_ANY, wxPoint(10, 5),
                                      wxFont(wxFontInfo(12)), *wxWHITE);
    target_.moved = frame;
    frame->Show();
    Settle();
    guitest::AssertCapture capture;
    const wxPoint press = target_.handle->ClientToScreen(wxPoint(3, 3));
    Send(wxEVT_LEFT_DOWN, press, true);
    EXPECT_TRUE(target_.handle->HasCapture());
    Send(wxEVT_MOTION, press + wxPoint(20, 20), true);
    // The frame must stay at the settled start_, since there is nothing to move.
    EXPECT_EQ(frame->GetPosition(), start_);
    Send(wxEVT_LEFT_UP, press + wxPoint(20, 20), false);
    EXPECT_FALSE(target_.handle->HasCapture());
    EXPECT_TRUE(capture.Saw("QkTitleLabel::OnLeftDown():top_window_ != NULL failed"));
    EXPECT_TRUE(capture.Saw("QkTitleLabel::OnMouseMove():top_window_ != NULL failed"));
}

TEST_F(DragTest, TheTitleLabelAnswersWithTheStaticLabelsClass) {
    Make(kTitleLabelOfAFrame);
    // The title label reports QkStaticLabel's class info rather than a class of its own.
    EXPECT_STREQ(wxString(target_.handle->GetClassInfo()->GetClassName()).utf8_str().data(), "QkStaticLabel");
}

}  // namespace
