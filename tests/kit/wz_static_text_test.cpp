/*
 * Tests a static-text control that paints a copy of its background bitmap and then its text. Each
 * check compares pixels against a reference drawn straight onto a DC. MakeNote builds the control
 * on the fixture's frame. Paint renders both paint steps into a bitmap prefilled with a marker
 * colour, so any pixel the control leaves unpainted still shows that colour. Other tests cover
 * where the text starts, sizing from the text's own font, and the background colour the control
 * keeps but never draws.
 */
#include "window/base/wz_static_text.h"

#include <gtest/gtest.h>

#include "kit/kit_test_util.h"

namespace {

using kittest::AllPixels;
using kittest::DifferingPixels;
using kittest::MeasuredWithAMemoryDc;
using kittest::Render;
using kittest::SolidBitmap;

// A magenta fill for render targets, so that pixels the control never paints differ from both the
// background and the text.
const wxColour kUntouched(255, 0, 255);
const wxColour kBackground(0, 160, 0);
const wxColour kNoteColour(120, 0, 0);

// Expectations measure and draw with this same font, so their text extents match the control's.
wxFont NoteFont() { return wxFont(wxFontInfo(9).Italic()); }

class WzStaticTextTest : public kittest::KitTest {
protected:
    // The background bitmap is always 200 wide. A controlHeight of 0 makes the control as tall as
    // its background; a nonzero value gives a control taller than the bitmap.
    WzStaticText* MakeNote(int backgroundHeight, int controlHeight = 0) {
        return new WzStaticText(frame_, wxID_ANY, "(Acrobat 7.X or above)", NoteFont(),
                                SolidBitmap(200, backgroundHeight, kBackground), wxPoint(10, 10),
                                wxSize(200, controlHeight ? controlHeight : backgroundHeight), wxBORDER_NONE);
    }

    // The background is painted before the text, because text drawn first would be covered by the
    // bitmap. The target has the control's size, not the background's.
    wxBitmap Paint(WzStaticText* note) {
        return Render(note->GetSize(), kUntouched, [&](wxDC& dc) {
            note->PaintBackground(dc);
            note->PaintText(dc);
        });
    }
};

struct PlacementCase {
    int backgroundHeight;
    int controlHeight;
    // Lets gtest print a case readably in failure output.
    friend void PrintTo(const PlacementCase& c, std::ostream* os) {
        *os << "background " << c.backgroundHeight << ", control " << c.controlHeight;
    }
};

class WzStaticTextPlacement : public WzStaticTextTest, public ::testing::WithParamInterface<PlacementCase> {};

// The reference draws the background at the origin and the text at x 4, centred on the
// background's height rather than the control's. For a background 22 high and text 15 high, y is
// (22 - 15) / 2 = 3. In the 22/40 case, the 18 rows below the bitmap must keep the marker colour
// in both images.
TEST_P(WzStaticTextPlacement, DrawsFourPixelsInAndCentredOnTheBackgroundsHeight) {
    WzStaticText* note = MakeNote(GetParam().backgroundHeight, GetParam().controlHeight);
    note->SetForegroundColourEx(kNoteColour);
    const wxBitmap drawn = Paint(note);
    const wxBitmap expected = Render(note->GetSize(), kUntouched, [&](wxDC& dc) {
        dc.DrawBitmap(SolidBitmap(200, GetParam().backgroundHeight, kBackground), 0, 0);
        dc.SetFont(NoteFont());
        dc.SetTextForeground(kNoteColour);
        const int h = dc.GetTextExtent("(Acrobat 7.X or above)").y;
        dc.DrawText("(Acrobat 7.X or above)", 4, (GetParam().backgroundHeight - h) / 2);
    });
    EXPECT_EQ(DifferingPixels(drawn, expected, wxRect(drawn.GetSize())), 0);
    // Keeps the test from passing when neither image shows text: the background area must hold
    // some pixel that is not the background colour.
    EXPECT_FALSE(AllPixels(drawn, wxRect(0, 0, 200, GetParam().backgroundHeight), kBackground));
}

INSTANTIATE_TEST_SUITE_P(Heights, WzStaticTextPlacement,
                         ::testing::Values(PlacementCase{22, 22}, PlacementCase{30, 30}, PlacementCase{17, 17},
                                           PlacementCase{22, 40}));

TEST_F(WzStaticTextTest, ATextFifteenHighOnABackgroundTwentyTwoHighStartsAtFourThree) {
    // Integer division rounds down, so (22 - 15) / 2 and (22 - 16) / 2 both give 3.
    EXPECT_EQ(MakeNote(22)->TextOrigin(15), wxPoint(4, 3));
    EXPECT_EQ(MakeNote(22)->TextOrigin(16), wxPoint(4, 3));
}

// With auto size on, the control's size becomes the text's extent as a memory DC measures it in
// the note font, and its position stays. Without auto size, the size given at construction stays.
TEST_F(WzStaticTextTest, AutoSizeTakesTheExtentOfTheTextInItsOwnFont) {
    WzStaticText* note = MakeNote(22);
    note->SetAutoCalcControlSize(true);
    note->SetTextAndRefresh("(Password to change permission settings)");
    EXPECT_EQ(note->GetSize(), MeasuredWithAMemoryDc("(Password to change permission settings)", NoteFont()));
    EXPECT_EQ(note->GetPosition(), wxPoint(10, 10));

    WzStaticText* fixed = MakeNote(22);
    fixed->SetTextAndRefresh("(Password to change permission settings)");
    EXPECT_EQ(fixed->GetSize(), wxSize(200, 22));
}

// The auto-sized extent shows which font the text uses, and GetFont shows that the window's own
// font did not change.
TEST_F(WzStaticTextTest, SetFontExChangesTheTextsFontButNotTheWindows) {
    WzStaticText* note = MakeNote(22);
    const wxFont windowFont = note->GetFont();
    const wxFont large(wxFontInfo(20));
    note->SetFontEx(large);
    note->SetAutoCalcControlSize(true);
    note->SetTextAndRefresh("abc");
    EXPECT_EQ(note->GetSize(), MeasuredWithAMemoryDc("abc", large));
    EXPECT_EQ(note->GetFont(), windowFont);
}

TEST_F(WzStaticTextTest, TheBackgroundColourIsKeptButNotDrawn) {
    WzStaticText* note = MakeNote(22);
    const wxBitmap before = Paint(note);
    // The colour is stored, but painting still uses only the bitmap, so not one pixel may differ.
    note->SetBackgroundColourEx(*wxBLUE);
    EXPECT_EQ(DifferingPixels(Paint(note), before, wxRect(before.GetSize())), 0);
}

TEST_F(WzStaticTextTest, ErasesWithItsBackgroundCopy) {
    WzStaticText* note = MakeNote(22);
    // The erase step must cover the whole 200 by 22 area with the background copy's colour and
    // leave none of the marker colour.
    const wxBitmap target = kittest::Erased(note, wxSize(200, 22), kUntouched);
    EXPECT_TRUE(AllPixels(target, wxRect(0, 0, 200, 22), kBackground));
}

}  // namespace
