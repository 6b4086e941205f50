/*
 * Tests QKPieceWindow, a panel built around a heap bitmap that it takes over. The panel is exactly
 * the size of the bitmap, and PaintBackground lets the already erased surface show through the
 * bitmap's masked pixels. Destroying the panel deletes the bitmap exactly once. A null or invalid
 * bitmap raises a single assertion report and gives a 16x16 panel that paints nothing.
 */
#include "window/base/qk_piece_window.h"

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include "kit/kit_test_util.h"
#include "support/gui_test.h"

namespace {

using kittest::AllPixels;
using kittest::Render;
using kittest::SolidBitmap;

// kFill is the mask colour of the masked picture; kErased is the prefill that must stay visible
// wherever nothing is drawn.
const wxColour kPicture(40, 120, 200), kFill(255, 0, 255), kErased(250, 250, 250);

using QKPieceWindowTest = kittest::KitTest;

TEST_F(QKPieceWindowTest, IsExactlyAsLargeAsItsBackground) {
    auto* panel = new QKPieceWindow(new wxBitmap(SolidBitmap(300, 200, kPicture)), frame_, wxID_ANY, wxPoint(7, 9));
    EXPECT_EQ(panel->GetSize(), wxSize(300, 200));
    EXPECT_EQ(panel->GetPosition(), wxPoint(7, 9));
}

TEST_F(QKPieceWindowTest, MaskedPixelsLetTheErasedPanelShow) {
    // The rectangle at x 20..39 is the masked part, as the assertions below check, so only the
    // left 20 columns are opaque.
    wxBitmap picture = kittest::MaskedBitmap(wxSize(40, 20), kPicture, wxRect(20, 0, 20, 20), kFill, kFill);
    auto* panel = new QKPieceWindow(new wxBitmap(picture), frame_, wxID_ANY);
    const wxBitmap painted = Render(wxSize(40, 20), kErased, [&](wxDC& dc) { panel->PaintBackground(dc); });
    EXPECT_TRUE(AllPixels(painted, wxRect(0, 0, 20, 20), kPicture));
    EXPECT_TRUE(AllPixels(painted, wxRect(20, 0, 20, 20), kErased));
}

TEST_F(QKPieceWindowTest, DeletesItsBackgroundOnce) {
    int deletions = 0;
    auto* panel =
        new QKPieceWindow(new kittest::TrackedBitmap(SolidBitmap(30, 20, kPicture), &deletions), frame_, wxID_ANY);
    EXPECT_NE(panel->GetBackground(), nullptr);
    panel->Destroy();
    // Pump lets any deferred deletion run before the deletion count is read.
    guitest::Pump();
    EXPECT_EQ(deletions, 1);
}

struct BrokenCase {
    const char* name;
    // This is a factory, so each run builds a fresh pointer whose ownership passes to the panel.
    std::function<wxBitmap*()> background;
    const char* report;
    friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
};

class QKPieceWindowBroken : public kittest::KitTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(QKPieceWindowBroken, ReportsAndIsASmallPanelThatDrawsNothing) {
    const BrokenCase& c = GetParam();
    guitest::AssertCapture capture;
    auto* panel = new QKPieceWindow(c.background(), frame_, wxID_ANY);
    EXPECT_TRUE(capture.Saw(c.report)) << c.report;
    // Exactly one report: the null case must not go on to report the IsOk check as well.
    EXPECT_EQ(capture.Records().size(), 1u);
    EXPECT_EQ(panel->GetSize(), wxSize(16, 16));
    const wxBitmap painted = Render(wxSize(16, 16), kErased, [&](wxDC& dc) { panel->PaintBackground(dc); });
    EXPECT_TRUE(AllPixels(painted, wxRect(0, 0, 16, 16), kErased));
}

INSTANTIATE_TEST_SUITE_P(
    Backgrounds, QKPieceWindowBroken,
    ::testing::Values(BrokenCase{"None", [] { return nullptr; }, "qkPieceWindow::Create():background != NULL failed"},
                      BrokenCase{"Invalid", [] { return new wxBitmap; },
                                 "qkPieceWindow::Create():background->IsOk() failed"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

}  // namespace
