// The image-drawn controls shown on screen without their images (or with
// invalid ones): their real paint and erase handlers run through the mouse
// steps that change their state, leave out what is missing, and report only
// what their classes report.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/clntdata.h>

#include "kit/kit_test_util.h"
#include "support/gui_test.h"
#include "window/base/fj_check_box.h"
#include "window/base/fj_radio_button.h"
#include "window/base/fj_radio_manager.h"
#include "window/base/jx_button.h"
#include "window/base/jx_button_manager.h"
#include "window/base/qk_decoration_button.h"
#include "window/base/qk_hyperlink_ctrl.h"
#include "window/base/qk_piece_window.h"

namespace {

// A group that the control's window owns (as its client data), so that it
// goes with the control.
template <typename Group>
struct OwnedGroup : wxClientData {
    Group group;
};

// Creates the holder on the heap and gives it to the window as its client object. The window
// deletes that object when it is destroyed, so the returned group lives exactly as long as the
// control.
template <typename Group>
Group& GroupOwnedBy(wxWindow* control) {
    auto* owned = new OwnedGroup<Group>;
    control->SetClientObject(owned);
    return owned->group;
}

struct OnScreenCase {
    const char* name;
    // Builds the control on the given parent (the fixture's frame) and returns it as a plain
    // window.
    std::function<wxWindow*(wxWindow*)> make;
    // Every report must contain one of these; empty: no report at all.
    std::vector<std::string> allowedReports;
    friend void PrintTo(const OnScreenCase& c, std::ostream* os) { *os << c.name; }
};

class KitImageControlsOnScreen : public kittest::KitTest, public ::testing::WithParamInterface<OnScreenCase> {};

TEST_P(KitImageControlsOnScreen, PaintAndTrackTheMouseWithoutTheirImages) {
    const OnScreenCase& c = GetParam();
    // Capture starts before the control is made, so reports raised during construction, such as
    // the Create() ones, are checked too.
    guitest::AssertCapture capture;
    wxWindow* control = c.make(frame_);
    // The frame is shown so that Refresh and Update below run the control's real paint handler
    // rather than nothing.
    frame_->Show();
    // After each mouse step the whole control is invalidated and repainted at once, so each state
    // the step leads to gets painted.
    kittest::PassThePointerOver(control, [control] {
        control->Refresh();
        control->Update();
    });
    frame_->Hide();
    // Every captured record must contain one of the case's allowed strings. An empty list
    // therefore fails on any record, while zero records pass every case.
    for (const std::string& record : capture.Records()) {
        bool allowed = false;
        for (const std::string& report : c.allowedReports) allowed = allowed || record.find(report) != std::string::npos;
        EXPECT_TRUE(allowed) << record;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Controls, KitImageControlsOnScreen,
    ::testing::Values(
        OnScreenCase{"ToggleButtonWithoutImages",
                     [](wxWindow* p) {
                         // Both images are default-constructed and so invalid; the button is then
                         // put into a group it owns.
                         auto* button = new JxButton(p, wxID_ANY, wxBitmap(), wxBitmap(), wxPoint(5, 5), wxSize(30, 20));
                         GroupOwnedBy<JxButtonManager>(button).AddButton(button);
                         return button;
                     },
                     {}},
        OnScreenCase{"RadioWithoutImages",
                     [](wxWindow* p) {
                         auto* radio = new FjRadioButton(p, wxID_ANY, wxBitmap(), wxBitmap(), "Landscape", wxPoint(5, 5));
                         // The radio joins a group held as its own client data, so the group is
                         // deleted along with the radio.
                         GroupOwnedBy<FjRadioManager>(radio).AddRadio(radio);
                         return radio;
                     },
                     {}},
        OnScreenCase{"CheckBoxWithoutImages",
                     [](wxWindow* p) { return (new FjCheckBox(p, wxID_ANY, "Keep", wxPoint(5, 5)))->Pack(); }, {}},
        OnScreenCase{"CheckBoxWithInvalidImages",
                     [](wxWindow* p) {
                         auto* box = new FjCheckBox(p, wxID_ANY, "Keep", wxPoint(5, 5));
                         // Default-constructed bitmaps are invalid. The setters chain on the box,
                         // and Pack ends the chain and returns the window that is returned.
                         return box->SetCheckNormalBitmap(new wxBitmap)->SetCheckCheckedBitmap(new wxBitmap)->Pack();
                     },
                     {}},
        OnScreenCase{"DecorationButtonWithoutNormalImage",
                     [](wxWindow* p) { return new QKDecorationButton(nullptr, p, wxID_ANY, wxPoint(5, 5)); },
                     {"qkDecorationButton::Create():normal != NULL failed",
                      "qkDecorationButton::DoGetBestSize():normal != NULL failed",
                      "qkDecorationButton::OnPaint():normal != NULL failed"}},
        OnScreenCase{"PieceWindowWithoutBackground",
                     [](wxWindow* p) { return new QKPieceWindow(nullptr, p, wxID_ANY, wxPoint(5, 5)); },
                     {"qkPieceWindow::Create():background != NULL failed"}},
        OnScreenCase{"HyperlinkOverAnInvalidBackground",
                     [](wxWindow* p) {
                         auto* link = new QkHyperlinkCtrl;
                         link->Create(p, wxID_ANY, "Support", "http://localhost/support", wxPoint(5, 5));
                         // Static, so the pointer given to set_parent_background still points at a
                         // live bitmap after this lambda returns.
                         static wxBitmap invalid;
                         return link->set_parent_background(&invalid);
                     },
                     {}}),
    [](const ::testing::TestParamInfo<OnScreenCase>& info) { return std::string(info.param.name); });

}  // namespace
