/*
 * Tests QkStaticLabel. The label sizes itself to its text as measured in its font before it is
 * ever shown. SetLabelContent and SetLabelFont resize it and keep its top-left corner, while
 * set_label and set_font only store the value. Its face is the erase, which copies the parent
 * background under its current rectangle, followed by PaintText. A missing background or a
 * position outside it raises an assertion report. QkTitleLabel has no class registration of its
 * own.
 */
#include "window/base/qk_static_label.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/object.h>

#include "kit/kit_test_util.h"
#include "support/gui_test.h"
#include "window/base/qk_title_label.h"

namespace {

using kittest::DifferingPixels;
using kittest::MeasuredWithAMemoryDc;
using kittest::Render;

// kUntouched is the erase prefill. kAt is where every label is placed, in its frame's coordinates,
// which are also the background's coordinates.
const wxColour kUntouched(255, 0, 255);
const wxColour kTextColour(250, 250, 250);
const wxPoint kAt(30, 20);

wxFont LabelFont() { return wxFont(wxFontInfo(11).Bold()); }

// 200x100 of vertical stripes, 7 pixels wide, each of its own colour, so
// that a piece cut at the wrong place shows.
wxBitmap StripedBackground() {
    return Render(wxSize(200, 100), *wxBLACK, [](wxDC& dc) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        for (int x = 0; x < 200; x += 7) {
            // For example, x = 7 gives (35, 67, 193) and x = 14 gives (70, 74, 186), so a shift of
            // one stripe changes every channel.
            dc.SetBrush(wxBrush(wxColour((x * 5) % 256, 60 + x % 120, 200 - x % 150)));
            dc.DrawRectangle(x, 0, 7, 100);
        }
    });
}

// Erases the label into a fresh bitmap of its size and draws its text on it,
// as the screen gets it.
wxBitmap Face(QkStaticLabel* label, bool* skipped = nullptr) {
    // Erase first, then text, the same order as on screen. Selecting wxNullBitmap detaches the
    // target from the DC before it is returned.
    wxBitmap target = kittest::Erased(label, label->GetSize(), kUntouched, skipped);
    wxMemoryDC dc(target);
    label->PaintText(dc);
    dc.SelectObject(wxNullBitmap);
    return target;
}

class QkStaticLabelTest : public kittest::KitTest {
protected:
    QkStaticLabel* MakeLabel(const wxString& text, wxBitmap* background) {
        // background may be null; the no-background test relies on that.
        return new QkStaticLabel(background, text, frame_, wxID_ANY, kAt, LabelFont(), kTextColour);
    }

    wxBitmap background_ = StripedBackground();
};

TEST_F(QkStaticLabelTest, IsSizedToItsTextBeforeItIsShown) {
    QkStaticLabel* label = MakeLabel("Encrypt PDF", &background_);
    // Not shown yet, so the size cannot come from a paint; the constructor measures the text
    // itself.
    EXPECT_FALSE(label->IsShownOnScreen());
    EXPECT_EQ(label->GetSize(), MeasuredWithAMemoryDc("Encrypt PDF", LabelFont()));
    EXPECT_GT(label->GetSize().x, 0);
    // The best size equals the current size, so layout code that asks for it keeps the label as
    // measured.
    EXPECT_EQ(label->GetBestSize(), label->GetSize());
}

struct ContentCase {
    const char* name;
    const char* text;
    friend void PrintTo(const ContentCase& c, std::ostream* os) { *os << c.name; }
};

class QkStaticLabelContent : public QkStaticLabelTest, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(QkStaticLabelContent, ResizesToTheNewTextWithItsTopLeftCornerKept) {
    QkStaticLabel* label = MakeLabel("Medium title", &background_);
    const wxSize before = label->GetSize();
    label->SetLabelContent(GetParam().text);
    EXPECT_EQ(label->GetPosition(), kAt);
    EXPECT_EQ(label->GetSize(), MeasuredWithAMemoryDc(GetParam().text, LabelFont()));
    // This holds for "" too: an empty text measures narrower than "Medium title".
    EXPECT_NE(label->GetSize().x, before.x);
    // And it paints on the screen in its new size.
    frame_->Show();
    guitest::Pump();
    frame_->Hide();
}

INSTANTIATE_TEST_SUITE_P(Texts, QkStaticLabelContent,
                         ::testing::Values(ContentCase{"Longer", "A much longer title than before"},
                                           ContentCase{"Shorter", "T"}, ContentCase{"Empty", ""}),
                         [](const ::testing::TestParamInfo<ContentCase>& info) { return std::string(info.param.name); });

TEST_F(QkStaticLabelTest, ANewFontResizesItToTheTextInThatFont) {
    QkStaticLabel* label = MakeLabel("Medium title", &background_);
    const wxFont large(wxFontInfo(20));
    label->SetLabelFont(large);
    EXPECT_EQ(label->GetPosition(), kAt);
    EXPECT_EQ(label->GetSize(), MeasuredWithAMemoryDc("Medium title", large));
}

TEST_F(QkStaticLabelTest, StoringTheTextAloneKeepsTheSize) {
    QkStaticLabel* label = MakeLabel("Medium title", &background_);
    const wxSize before = label->GetSize();
    // Storing alone does not resize: only SetLabelContent and SetLabelFont remeasure.
    label->set_label("A much longer title than before");
    label->set_font(wxFont(wxFontInfo(20)));
    EXPECT_EQ(label->GetSize(), before);
}

// The face is the piece of the parent's background under the label, cut at
// its current rectangle, with the text over it.
TEST_F(QkStaticLabelTest, ShowsTheParentsBackgroundPieceUnderItsText) {
    QkStaticLabel* label = MakeLabel("Medium title", &background_);
    // The width changes with each text, so every pass must cut the background at the label's new
    // rectangle.
    for (const char* text : {"Medium title", "A longer title", "Ti"}) {
        label->SetLabelContent(text);
        const wxRect rect = label->GetRect();
        const wxBitmap expected = Render(rect.GetSize(), kUntouched, [&](wxDC& dc) {
            // The label's rectangle is in its parent's coordinates, which match the background's,
            // so GetSubBitmap(rect) is the expected piece.
            dc.DrawBitmap(background_.GetSubBitmap(rect), 0, 0);
            dc.SetFont(LabelFont());
            dc.SetTextForeground(kTextColour);
            dc.DrawText(text, 0, 0);
        });
        const wxBitmap face = Face(label);
        EXPECT_EQ(DifferingPixels(face, expected, wxRect(rect.GetSize())), 0) << text;
        // The text is there, and so is the background around it.
        EXPECT_GT(DifferingPixels(face, Render(rect.GetSize(), kUntouched, [&](wxDC& dc) {
                                      dc.DrawBitmap(background_.GetSubBitmap(rect), 0, 0);
                                  }),
                                  wxRect(rect.GetSize())),
                  0)
            << text;
    }
}

TEST_F(QkStaticLabelTest, WithoutAParentBackgroundReportsItAndLeavesTheErasingToTheToolkit) {
    QkStaticLabel* label = MakeLabel("Medium title", nullptr);
    guitest::AssertCapture capture;
    bool skipped = false;
    Face(label, &skipped);
    EXPECT_TRUE(skipped);
    EXPECT_TRUE(capture.Saw("QkStaticLabel::OnEraseBackground():parent_background != NULL failed"));
}

TEST_F(QkStaticLabelTest, ALabelOutsideTheBackgroundReportsItsPosition) {
    QkStaticLabel* label = MakeLabel("Medium title", &background_);
    // x = 250 lies beyond the 200-wide background, so the erase's x check fails.
    label->Move(250, 20);
    guitest::AssertCapture capture;
    Face(label);
    EXPECT_TRUE(capture.Saw("QkStaticLabel::OnEraseBackground():(rect.x < width) && (rect.x >= 0) failed"));
}

TEST(QkStaticLabelClass, IsKnownByNameWithAFactoryAndTheTitleLabelSharesItsClass) {
    const wxClassInfo* info = wxClassInfo::FindClass("QkStaticLabel");
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(wxString(info->GetBaseClassName1()).utf8_str().data(), "wxControl");
    wxObject* made = info->CreateObject();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(static_cast<QkStaticLabel*>(made)->GetHandle(), nullptr);
    EXPECT_EQ(static_cast<QkStaticLabel*>(made)->parent_background(), nullptr);
    // No native window was made, so a plain delete releases the object.
    delete made;
    // No separate registration: the drag tests show that a title label answers with
    // QkStaticLabel's class info.
    EXPECT_EQ(wxClassInfo::FindClass("QkTitleLabel"), nullptr);
}

}  // namespace
