/*
 * Tests JxPieceWindow, a window that paints a bitmap it is handed, unscaled, at its top left
 * corner. Child panes given cut-outs of the parent's background at their own rectangles must
 * recompose that background without seams, and a window without a bitmap paints nothing. Ownership
 * rules are checked with TrackedBitmap's deletion counter: the window deletes its bitmap once when
 * destroyed, a bitmap replaced by SetBackground stays with its caller, and a failed Create keeps
 * no bitmap.
 */
#include "window/base/jx_piece_window.h"

#include <vector>

#include <gtest/gtest.h>

#include "app/image_util.h"
#include "kit/kit_test_util.h"
#include "support/gui_test.h"

namespace {

using kittest::AllPixels;
using kittest::DifferingPixels;
using kittest::Render;
using kittest::SolidBitmap;
using kittest::TrackedBitmap;

const wxColour kUntouched(255, 0, 255);

// 240x160 of 4x4 solid blocks, each of its own colour.
wxBitmap BlockBackground() {
    // A 4 by 4 grid of 60x40 blocks; column and row drive the first two channels, so no two blocks
    // share a colour.
    return Render(wxSize(240, 160), *wxBLACK, [](wxDC& dc) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) {
                dc.SetBrush(wxBrush(wxColour(40 + 60 * col, 40 + 60 * row, 120 + 30 * ((row + col) % 4))));
                dc.DrawRectangle(col * 60, row * 40, 60, 40);
            }
    });
}

using JxPieceWindowTest = kittest::KitTest;

TEST_F(JxPieceWindowTest, PanesCutAtTheirOwnRectanglesRecomposeTheBackgroundWithoutSeams) {
    wxBitmap source = BlockBackground();
    // The background panel gets its own copy, while source stays with the test to cut panes from
    // and to compare against.
    auto* backgroundPanel =
        new JxPieceWindow(frame_, new wxBitmap(source), 2006, wxPoint(0, 0), source.GetSize(), wxTAB_TRAVERSAL | wxBORDER_NONE);
    // Pane borders that do not follow the blocks' borders, tiling the whole.
    const std::vector<wxRect> paneRects = {wxRect(0, 0, 240, 27), wxRect(0, 27, 97, 133), wxRect(97, 27, 143, 91),
                                           wxRect(97, 118, 61, 42), wxRect(158, 118, 82, 42)};
    std::vector<JxPieceWindow*> panes;
    for (const wxRect& r : paneRects)
        panes.push_back(new JxPieceWindow(backgroundPanel,
                                          ImageUtil::GetBackgroundImageFromPositionP(source, r.x, r.y, r.width, r.height),
                                          wxID_ANY, r.GetPosition(), r.GetSize(), wxBORDER_NONE, "panel"));

    const wxBitmap composed = Render(source.GetSize(), kUntouched, [&](wxDC& dc) {
        for (JxPieceWindow* pane : panes) {
            const wxRect r = pane->GetRect();
            // The device origin puts each pane's (0, 0) at its own place in the composed bitmap,
            // and the clipping keeps its paint inside its rectangle.
            dc.SetDeviceOrigin(r.x, r.y);
            dc.SetClippingRegion(0, 0, r.width, r.height);
            pane->PaintBackground(dc);
            dc.DestroyClippingRegion();
        }
    });
    EXPECT_EQ(DifferingPixels(composed, source, wxRect(source.GetSize())), 0);
}

TEST_F(JxPieceWindowTest, PaintsItsBitmapAtTheTopLeftCornerUnscaled) {
    auto* panel = new JxPieceWindow(frame_, new wxBitmap(SolidBitmap(30, 20, *wxBLUE)), wxID_ANY, wxPoint(0, 0),
                                    wxSize(60, 40));
    // The 30x20 bitmap must cover only the top left quarter of the 60x40 panel, leaving the rest
    // in kUntouched.
    const wxBitmap drawn = Render(panel->GetSize(), kUntouched, [&](wxDC& dc) { panel->PaintBackground(dc); });
    EXPECT_TRUE(AllPixels(drawn, wxRect(0, 0, 30, 20), *wxBLUE));
    EXPECT_TRUE(AllPixels(drawn, wxRect(30, 0, 30, 40), kUntouched));
    EXPECT_TRUE(AllPixels(drawn, wxRect(0, 20, 30, 20), kUntouched));
}

TEST_F(JxPieceWindowTest, APanelWithoutABackgroundPaintsNothing) {
    auto* panel = new JxPieceWindow(frame_, nullptr, wxID_ANY, wxPoint(0, 0), wxSize(40, 30));
    const wxBitmap drawn = Render(panel->GetSize(), kUntouched, [&](wxDC& dc) { panel->PaintBackground(dc); });
    EXPECT_TRUE(AllPixels(drawn, wxRect(drawn.GetSize()), kUntouched));
}

TEST_F(JxPieceWindowTest, DeletesItsBackgroundOnceWhenDestroyed) {
    int deletions = 0;
    auto* panel = new JxPieceWindow(frame_, new TrackedBitmap(SolidBitmap(8, 8, *wxRED), &deletions));
    EXPECT_EQ(deletions, 0);
    delete panel;
    EXPECT_EQ(deletions, 1);
}

TEST_F(JxPieceWindowTest, AReplacedBackgroundIsLeftToItsCaller) {
    int firstDeletions = 0, secondDeletions = 0;
    auto* first = new TrackedBitmap(SolidBitmap(8, 8, *wxRED), &firstDeletions);
    auto* panel = new JxPieceWindow(frame_, first);
    // SetBackground returns the panel itself.
    EXPECT_EQ(panel->SetBackground(new TrackedBitmap(SolidBitmap(8, 8, *wxGREEN), &secondDeletions)), panel);
    delete panel;
    // The replaced first bitmap is left alone, so the test deletes it.
    EXPECT_EQ(firstDeletions, 0);
    EXPECT_EQ(secondDeletions, 1);
    delete first;
}

TEST_F(JxPieceWindowTest, APanelWhoseCreationFailedKeepsNoBitmap) {
    int deletions = 0;
    auto* bitmap = new TrackedBitmap(SolidBitmap(8, 8, *wxRED), &deletions);
    auto* panel = new JxPieceWindow;
    {
        // Create with a null parent fails, and the toolkit's assertion about it is captured within
        // this scope.
        guitest::AssertCapture toolkitRefusesANullParent;
        EXPECT_FALSE(panel->Create(nullptr, bitmap));
    }
    // After the failed Create the panel holds no bitmap and does not delete the one passed in, so
    // the test deletes it.
    EXPECT_EQ(panel->GetBackground(), nullptr);
    delete panel;
    EXPECT_EQ(deletions, 0);
    delete bitmap;
}

}  // namespace
