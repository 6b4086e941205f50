/*
 * Tests how QkHyperlinkCtrl handles its erase event. Without a parent background it leaves the
 * erase to the toolkit. Once set_parent_background gives it a bitmap, it copies the piece of that
 * bitmap under its own rectangle into the erased area. Each erase goes into a fresh bitmap
 * prefilled with kUntouched, so any pixel still holding that colour was not painted. The
 * parameterised cases place the link inside, across the edges of and outside the 100x40
 * background, and check which pixels turn red, turn blue or stay untouched, and which assertion
 * report, if any, is raised.
 */
#include "window/base/qk_hyperlink_ctrl.h"

#include <ostream>

#include <gtest/gtest.h>

#include "kit/kit_test_util.h"
#include "support/gui_test.h"

namespace {

using kittest::AllPixels;
using kittest::Render;

// kUntouched is the prefill of every erase target; kLeft and kRight are the two halves of the
// parent background, so each pixel shows where it was copied from.
const wxColour kUntouched(255, 0, 255), kLeft(200, 0, 0), kRight(0, 0, 200);

// The parent's 100x40 background: red left half, blue right half.
wxBitmap HalvedBackground() {
    // The split is at x = 50: a link whose rectangle starts at x = 40 gets 10 red columns and then
    // blue ones.
    return Render(wxSize(100, 40), kLeft, [](wxDC& dc) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(kRight));
        dc.DrawRectangle(50, 0, 50, 40);
    });
}

class QkHyperlinkCtrlTest : public kittest::KitTest {
protected:
    // The link is a child of frame_. SetSize after Create pins the exact rectangle that the erase
    // cases compute their expected pieces against.
    QkHyperlinkCtrl* Link(const wxRect& rect) {
        auto* link = new QkHyperlinkCtrl;
        link->Create(frame_, wxID_ANY, "Support", "http://localhost/support", rect.GetPosition(), rect.GetSize());
        link->SetSize(rect);
        return link;
    }

    // Erases the link into a fresh bitmap of its size; tells whether the
    // event was left to the toolkit.
    wxBitmap Erase(QkHyperlinkCtrl* link, bool* skipped) {
        return kittest::Erased(link, link->GetSize(), kUntouched, skipped);
    }

    // The link is handed this member's address, so the member must live as long as the link may
    // still erase; as a fixture member it lasts the whole test.
    wxBitmap background_ = HalvedBackground();
};

TEST_F(QkHyperlinkCtrlTest, StartsWithoutAParentBackgroundAndErasesLikeTheToolkit) {
    QkHyperlinkCtrl* link = Link(wxRect(10, 10, 60, 20));
    EXPECT_EQ(link->parent_background(), nullptr);
    EXPECT_EQ(link->GetURL(), "http://localhost/support");
    bool skipped = false;
    const wxBitmap erased = Erase(link, &skipped);
    // A skipped event means the toolkit's own erase was left to run, so this handler painted
    // nothing and the target stays all kUntouched.
    EXPECT_TRUE(skipped);
    EXPECT_TRUE(AllPixels(erased, wxRect(erased.GetSize()), kUntouched));
}

// All three rectangles are in the link's own coordinates, and an empty one skips its check. A null
// assertion means no report may be captured at all.
struct EraseCase {
    const char* name;
    wxRect rect;
    wxRect leftPart;   // inside the link: where the red half must show
    wxRect rightPart;  // and the blue half
    wxRect untouched;  // and what stays as it was
    const char* assertion;
    friend void PrintTo(const EraseCase& c, std::ostream* os) { *os << c.name; }
};

class QkHyperlinkCtrlErase : public QkHyperlinkCtrlTest, public ::testing::WithParamInterface<EraseCase> {};

TEST_P(QkHyperlinkCtrlErase, PaintsThePieceOfTheBackgroundItCovers) {
    const EraseCase& c = GetParam();
    QkHyperlinkCtrl* link = Link(c.rect);
    // set_parent_background returns the link itself, so calls on it can be chained.
    EXPECT_EQ(link->set_parent_background(&background_), link);
    guitest::AssertCapture capture;
    // This starts true, so the EXPECT_FALSE below only passes if the erase handler actively clears
    // it.
    bool skipped = true;
    const wxBitmap erased = Erase(link, &skipped);
    EXPECT_FALSE(skipped);
    if (!c.leftPart.IsEmpty()) EXPECT_TRUE(AllPixels(erased, c.leftPart, kLeft));
    if (!c.rightPart.IsEmpty()) EXPECT_TRUE(AllPixels(erased, c.rightPart, kRight));
    if (!c.untouched.IsEmpty()) EXPECT_TRUE(AllPixels(erased, c.untouched, kUntouched));
    if (c.assertion)
        EXPECT_TRUE(capture.Saw(c.assertion)) << c.assertion;
    else
        EXPECT_TRUE(capture.Records().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Places, QkHyperlinkCtrlErase,
    ::testing::Values(
        EraseCase{"Inside", wxRect(40, 10, 20, 10), wxRect(0, 0, 10, 10), wxRect(10, 0, 10, 10), wxRect(), nullptr},
        EraseCase{"PastTheRightAndBottomEdges", wxRect(90, 30, 30, 20), wxRect(), wxRect(0, 0, 10, 10),
                  wxRect(10, 10, 20, 10), nullptr},
        EraseCase{"AtANegativePosition", wxRect(-5, 10, 30, 10), wxRect(), wxRect(), wxRect(0, 0, 30, 10),
                  "QkHyperlinkCtrl::OnEraseBackground():(rect.x < width) && (rect.x >= 0) failed"},
        EraseCase{"BelowTheBackground", wxRect(10, 45, 30, 10), wxRect(), wxRect(), wxRect(0, 0, 30, 10),
                  "QkHyperlinkCtrl::OnEraseBackground():(rect.y < height) && (rect.y >= 0) failed"}),
    [](const ::testing::TestParamInfo<EraseCase>& info) { return std::string(info.param.name); });

}  // namespace
