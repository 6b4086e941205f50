/*
 * Checks MyStaticText, a label drawn by hand. The tests cover whether it resizes to its measured
 * text depending on the auto-size flag, and whether PaintText draws the text at the origin in its
 * font and foreground colour. They also check that erasing paints only a background image set on
 * it, and that deleting the label frees only the most recent background image. Each label is
 * created as a child of the fixture's frame_.
 */
#include "window/base/my_static_text.h"

#include <gtest/gtest.h>

#include "kit/kit_test_util.h"

namespace {

using kittest::AllPixels;
using kittest::DifferingPixels;
using kittest::MeasuredWithAMemoryDc;
using kittest::Render;
using kittest::SolidBitmap;
using kittest::TrackedBitmap;

// Render targets start in magenta, so any pixel still this colour was not touched by the code
// under test.
const wxColour kUntouched(255, 0, 255);
const wxColour kBackground(0, 160, 0);

wxFont LabelFont() { return wxFont(wxFontInfo(13).Bold()); }

using MyStaticTextTest = kittest::KitTest;

struct AutoSizeCase {
    const char* name;
    bool autoSize;
    friend void PrintTo(const AutoSizeCase& c, std::ostream* os) { *os << c.name; }
};

class MyStaticTextAutoSize : public kittest::KitTest, public ::testing::WithParamInterface<AutoSizeCase> {};

TEST_P(MyStaticTextAutoSize, TakesTheSizeOfItsTextOnlyWhenAutoSizeIsOn) {
    // The label starts empty at 30x12, so with auto-size off that size must survive
    // SetTextAndRefresh unchanged.
    auto* label = new MyStaticText(frame_, 2025, wxString(), LabelFont(), wxPoint(16, 26), wxSize(30, 12));
    label->SetAutoCalcControlSize(GetParam().autoSize);
    label->SetTextAndRefresh("Output Folder:");
    // With auto-size on, the expected size is the text extent a memory DC measures in the same
    // font. The position must stay at 16,26 either way, and the best size must match the actual
    // size.
    const wxSize expected = GetParam().autoSize ? MeasuredWithAMemoryDc("Output Folder:", LabelFont()) : wxSize(30, 12);
    EXPECT_EQ(label->GetSize(), expected);
    EXPECT_EQ(label->GetPosition(), wxPoint(16, 26));
    EXPECT_EQ(label->GetBestSize(), expected);
    EXPECT_EQ(label->getText(), "Output Folder:");
}

// The third argument names each instance after its case, so the test names end in On and Off.
INSTANTIATE_TEST_SUITE_P(Modes, MyStaticTextAutoSize,
                         ::testing::Values(AutoSizeCase{"On", true}, AutoSizeCase{"Off", false}),
                         [](const ::testing::TestParamInfo<AutoSizeCase>& info) { return std::string(info.param.name); });

TEST_F(MyStaticTextTest, DrawsItsTextAtTheTopLeftInItsFontAndForegroundColour) {
    auto* label = new MyStaticText(frame_, wxID_ANY, "Output Folder:", LabelFont(), wxPoint(0, 0), wxSize(160, 30));
    label->SetForegroundColour(wxColour(0, 0, 200));
    // Both bitmaps start in kUntouched. One is drawn by PaintText and the other by drawing the
    // same string at 0,0 directly, so any difference in font, colour or origin shows up as
    // differing pixels.
    const wxBitmap drawn = Render(label->GetSize(), kUntouched, [&](wxDC& dc) { label->PaintText(dc); });
    const wxBitmap expected = Render(label->GetSize(), kUntouched, [](wxDC& dc) {
        dc.SetFont(LabelFont());
        dc.SetTextForeground(wxColour(0, 0, 200));
        dc.DrawText("Output Folder:", 0, 0);
    });
    EXPECT_EQ(DifferingPixels(drawn, expected, wxRect(drawn.GetSize())), 0);
    // Guards against both renders being blank, which would let the equality check above pass
    // trivially.
    EXPECT_FALSE(AllPixels(drawn, wxRect(drawn.GetSize()), kUntouched));
}

TEST_F(MyStaticTextTest, SetTextChangesTheTextWithoutResizing) {
    auto* label = new MyStaticText(frame_, wxID_ANY, "A", LabelFont(), wxPoint(0, 0), wxSize(20, 10));
    // Auto-size is on, yet SetText must keep the 20x10 size; in the first test only
    // SetTextAndRefresh resizes the label.
    label->SetAutoCalcControlSize(true);
    label->SetText("A much longer text");
    EXPECT_EQ(label->getText(), "A much longer text");
    EXPECT_EQ(label->GetSize(), wxSize(20, 10));
}

// Erases through the event table into a fresh bitmap.
wxBitmap Erase(wxWindow* control) { return kittest::Erased(control, control->GetSize(), kUntouched); }

TEST_F(MyStaticTextTest, ErasesWithItsBackgroundOrNotAtAll) {
    auto* label = new MyStaticText(frame_, wxID_ANY, "x", LabelFont(), wxPoint(0, 0), wxSize(30, 20));
    // Without a background image, erasing draws nothing, so the whole fresh bitmap stays
    // kUntouched.
    EXPECT_TRUE(AllPixels(Erase(label), wxRect(0, 0, 30, 20), kUntouched));
    label->SetBackGroundImage(new wxBitmap(SolidBitmap(30, 20, kBackground)));
    // The solid 30x20 image covers the whole label, so every pixel takes the background colour.
    EXPECT_TRUE(AllPixels(Erase(label), wxRect(0, 0, 30, 20), kBackground));
}

TEST_F(MyStaticTextTest, DeletesOnlyTheLastBackgroundHandedIn) {
    int first = 0, second = 0;
    // The counters are read after the label is deleted to see which of the two images it freed.
    auto* firstImage = new TrackedBitmap(SolidBitmap(4, 4, kBackground), &first);
    auto* label = new MyStaticText(frame_, wxID_ANY, "x", LabelFont());
    // SetBackGroundImage returns the label itself, so calls can be chained.
    EXPECT_EQ(label->SetBackGroundImage(firstImage), label);
    label->SetBackGroundImage(new TrackedBitmap(SolidBitmap(4, 4, kBackground), &second));
    delete label;
    // The replaced first image is not freed by the label, so the test deletes it itself below.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    delete firstImage;
}

}  // namespace
