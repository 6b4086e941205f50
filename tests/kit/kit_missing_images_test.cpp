// Controls given no image or an invalid one leave out the drawing that
// needs it, on screen and in a memory DC, without any toolkit assertion
// (the harness fails a test on one).
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include "kit/kit_test_util.h"
#include "support/gui_test.h"
#include "window/base/fj_bitmap_button.h"
#include "window/base/jx_piece_window.h"
#include "window/base/my_static_text.h"
#include "window/base/wz_check_box.h"
#include "window/base/wz_radio_button.h"
#include "window/base/wz_static_text.h"

namespace {

using kittest::Render;

// make builds the control on the frame; paint calls the control's own drawing methods onto a given
// DC, bypassing its event handlers.
struct MissingImageCase {
    const char* name;
    std::function<wxWindow*(wxWindow*)> make;
    std::function<void(wxWindow*, wxDC&)> paint;
    friend void PrintTo(const MissingImageCase& c, std::ostream* os) { *os << c.name; }
};

class KitMissingImages : public kittest::KitTest, public ::testing::WithParamInterface<MissingImageCase> {};

// Each case is painted into a fresh memory bitmap once before the frame is ever shown. It is
// painted again after each mouse step while the frame is shown, so both the never-shown and the
// on-screen states are exercised.
TEST_P(KitMissingImages, PaintWithoutAssertions) {
    const MissingImageCase& c = GetParam();
    wxWindow* control = c.make(frame_);
    // Each call renders onto a new 80×40 white bitmap that is then discarded; only what happens
    // during drawing matters.
    const auto paint = [&] { Render(wxSize(80, 40), *wxWHITE, [&](wxDC& dc) { c.paint(control, dc); }); };
    paint();
    frame_->Show();
    kittest::PassThePointerOver(control, paint);
    frame_->Hide();
}

// Each image setter gets a default-constructed, and so invalid, bitmap on the heap, and the
// background gets an empty one. The setters chain by returning the button.
FjBitmapButton* InvalidImageButton(wxWindow* parent) {
    auto* button = new FjBitmapButton(parent, wxID_ANY, wxPoint(0, 0), wxSize(40, 30));
    button->set_normal_bitmap(new wxBitmap)->set_down_bitmap(new wxBitmap)->set_enter_bitmap(new wxBitmap);
    button->set_background(wxBitmap());
    return button;
}

INSTANTIATE_TEST_SUITE_P(
    Controls, KitMissingImages,
    ::testing::Values(
        MissingImageCase{"PieceWindowWithInvalidBitmap",
                         [](wxWindow* p) { return new JxPieceWindow(p, new wxBitmap, wxID_ANY, wxPoint(0, 0), wxSize(60, 30)); },
                         [](wxWindow* w, wxDC& dc) { static_cast<JxPieceWindow*>(w)->PaintBackground(dc); }},
        MissingImageCase{"BitmapButtonWithInvalidImages", [](wxWindow* p) { return InvalidImageButton(p); },
                         [](wxWindow* w, wxDC& dc) { static_cast<FjBitmapButton*>(w)->PaintFace(dc); }},
        MissingImageCase{"DisabledBitmapButtonWithInvalidImages",
                         [](wxWindow* p) {
                             FjBitmapButton* button = InvalidImageButton(p);
                             // Disabled, so PaintFace also runs while the button is disabled.
                             button->Disable();
                             return button;
                         },
                         [](wxWindow* w, wxDC& dc) { static_cast<FjBitmapButton*>(w)->PaintFace(dc); }},
        MissingImageCase{"StaticTextWithInvalidBackground",
                         [](wxWindow* p) {
                             auto* text = new MyStaticText(p, wxID_ANY, "Output Folder:", *wxNORMAL_FONT);
                             // The background image is a default-constructed bitmap, so it is
                             // invalid.
                             text->SetBackGroundImage(new wxBitmap);
                             return text;
                         },
                         [](wxWindow* w, wxDC& dc) {
                             // The background is drawn before the text, the same order the
                             // control's own painting would need for the text to appear over it.
                             static_cast<MyStaticText*>(w)->PaintBackground(dc);
                             static_cast<MyStaticText*>(w)->PaintText(dc);
                         }},
        MissingImageCase{"NoteWithoutBackground",
                         [](wxWindow* p) {
                             // An empty wxBitmap is passed where the note's background image goes.
                             return new WzStaticText(p, wxID_ANY, "(Acrobat 5.X or above)", *wxNORMAL_FONT, wxBitmap(),
                                                     wxPoint(0, 0), wxSize(120, 20));
                         },
                         [](wxWindow* w, wxDC& dc) {
                             static_cast<WzStaticText*>(w)->PaintBackground(dc);
                             static_cast<WzStaticText*>(w)->PaintText(dc);
                         }},
        MissingImageCase{"CheckBoxWithoutBackground",
                         [](wxWindow* p) { return new WzCheckBox(p, wxID_ANY, "Owner Password"); },
                         [](wxWindow* w, wxDC& dc) {
                             static_cast<WzCheckBox*>(w)->PaintBackground(dc);
                             static_cast<WzCheckBox*>(w)->PaintFace(dc);
                         }},
        MissingImageCase{"RadioWithoutBackground",
                         [](wxWindow* p) { return new WzRadioButton(p, wxID_ANY, "Low Resolution"); },
                         [](wxWindow* w, wxDC& dc) {
                             static_cast<WzRadioButton*>(w)->PaintBackground(dc);
                             static_cast<WzRadioButton*>(w)->PaintFace(dc);
                         }}),
    [](const ::testing::TestParamInfo<MissingImageCase>& info) { return std::string(info.param.name); });

}  // namespace
