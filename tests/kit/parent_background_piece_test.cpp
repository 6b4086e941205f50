/*
 * Checks EraseWithParentBackgroundPiece, which a control calls from its erase handler to paint the
 * part of its parent's background bitmap that lies under it. ProbeControl binds the erase event to
 * it and passes a 100x80 bitmap made of four coloured quarters. Each case places the probe at a
 * rectangle and checks which colours land where, whether a failed range check is reported through
 * the assertion capture, and whether the event is marked handled. A null background is expected to
 * draw nothing and leave the event skipped for the toolkit.
 */
#include "window/base/parent_background_piece.h"

#include <gtest/gtest.h>
#include <wx/control.h>

#include "kit/kit_test_util.h"
#include "support/gui_test.h"

namespace {

using kittest::AllPixels;
using kittest::Render;

const wxColour kUntouched(255, 0, 255);
const wxColour kTopLeft(200, 0, 0), kTopRight(0, 200, 0), kBottomLeft(0, 0, 200), kBottomRight(200, 200, 0);
// Names the reporting site; the expected messages below begin with the class and method given
// here.
const KitAssertSite kSite{"probe_control", "ProbeControl", "OnEraseBackground"};

// The parent's 100x80 background: four solid quarters of 50x40.
wxBitmap QuarteredBackground() {
    // The whole bitmap starts as kTopLeft, so only the other three quarters need drawing. The
    // transparent pen keeps the rectangles from getting an outline of another colour.
    return Render(wxSize(100, 80), kTopLeft, [](wxDC& dc) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(kTopRight));
        dc.DrawRectangle(50, 0, 50, 40);
        dc.SetBrush(wxBrush(kBottomLeft));
        dc.DrawRectangle(0, 40, 50, 40);
        dc.SetBrush(wxBrush(kBottomRight));
        dc.DrawRectangle(50, 40, 50, 40);
    });
}

// A control that paints its parent's background piece on erase.
class ProbeControl : public wxControl {
public:
    ProbeControl(wxWindow* parent, const wxRect& rect, const wxBitmap* parentBackground)
        : wxControl(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(), wxBORDER_NONE),
          parentBackground_(parentBackground) {
        Bind(wxEVT_ERASE_BACKGROUND, &ProbeControl::OnEraseBackground, this);
    }

    // Erases into a fresh bitmap of the control's size; tells whether the
    // event was left to the toolkit.
    wxBitmap Erase(bool* skipped) { return kittest::Erased(this, GetSize(), kUntouched, skipped); }

private:
    void OnEraseBackground(wxEraseEvent& event) {
        // __LINE__ goes along with kSite, so a report points at this handler.
        EraseWithParentBackgroundPiece(*this, event, parentBackground_, kSite, __LINE__);
    }

    // Not owned: the tests keep the bitmap on their stack, and it must outlive every erase of the
    // probe.
    const wxBitmap* parentBackground_;
};

struct PieceCase {
    const char* name;
    wxRect rect;
    // Inside the control: the part that must show the background's colour,
    // and a point that must stay untouched (x < 0: none).
    wxRect painted;
    wxColour colour;
    wxPoint untouched;
    const char* assertion;  // null: none expected
    friend void PrintTo(const PieceCase& c, std::ostream* os) { *os << c.name; }
};

class ParentBackgroundPiece : public kittest::KitTest, public ::testing::WithParamInterface<PieceCase> {};

TEST_P(ParentBackgroundPiece, DrawsThePartInsideTheBackgroundOrReports) {
    const PieceCase& c = GetParam();
    const wxBitmap background = QuarteredBackground();
    auto* probe = new ProbeControl(frame_, c.rect, &background);
    guitest::AssertCapture capture;
    // Starts true, so a false result proves the helper ran and marked the event handled.
    bool skipped = true;
    const wxBitmap drawn = probe->Erase(&skipped);
    EXPECT_FALSE(skipped);
    // An empty painted rect means no colour check; the cases that expect a report use one.
    if (!c.painted.IsEmpty()) {
        EXPECT_TRUE(AllPixels(drawn, c.painted, c.colour));
    }
    if (c.untouched.x >= 0) {
        EXPECT_TRUE(AllPixels(drawn, wxRect(c.untouched, wxSize(1, 1)), kUntouched));
    }
    if (c.assertion) {
        EXPECT_TRUE(capture.Saw(c.assertion));
        EXPECT_TRUE(AllPixels(drawn, wxRect(drawn.GetSize()), kUntouched)) << "nothing is drawn after a failed check";
    } else {
        // When no assertion is expected, the capture must have recorded nothing at all.
        EXPECT_TRUE(capture.Records().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, ParentBackgroundPiece,
    ::testing::Values(
        PieceCase{"Inside", wxRect(55, 45, 20, 20), wxRect(0, 0, 20, 20), kBottomRight, wxPoint(-1, -1), nullptr},
        PieceCase{"AcrossAQuarterBorder", wxRect(40, 10, 20, 20), wxRect(0, 0, 10, 20), kTopLeft, wxPoint(-1, -1),
                  nullptr},
        PieceCase{"PastTheRightAndBottomEdges", wxRect(90, 70, 30, 30), wxRect(0, 0, 10, 10), kBottomRight,
                  wxPoint(15, 15), nullptr},
        PieceCase{"AtNegativeX", wxRect(-5, 10, 20, 20), wxRect(), wxColour(), wxPoint(-1, -1),
                  "ProbeControl::OnEraseBackground():(rect.x < width) && (rect.x >= 0) failed"},
        PieceCase{"AtNegativeY", wxRect(10, -1, 20, 20), wxRect(), wxColour(), wxPoint(-1, -1),
                  "ProbeControl::OnEraseBackground():(rect.y < height) && (rect.y >= 0) failed"},
        PieceCase{"BeyondTheRightEdge", wxRect(100, 10, 20, 20), wxRect(), wxColour(), wxPoint(-1, -1),
                  "ProbeControl::OnEraseBackground():(rect.x < width) && (rect.x >= 0) failed"},
        PieceCase{"BeyondTheBottomEdge", wxRect(10, 80, 20, 20), wxRect(), wxColour(), wxPoint(-1, -1),
                  "ProbeControl::OnEraseBackground():(rect.y < height) && (rect.y >= 0) failed"}),
    [](const ::testing::TestParamInfo<PieceCase>& info) { return std::string(info.param.name); });

// The probe at 45,35 reaches 5 pixels into the left and top quarters before crossing into the
// right and bottom ones at 50,40. Columns from 55 and rows from 45 lie past the 100x80 background
// and must stay untouched.
TEST_F(ParentBackgroundPiece, APieceReachingPastTheEdgeDrawsBothQuartersItCovers) {
    const wxBitmap background = QuarteredBackground();
    auto* probe = new ProbeControl(frame_, wxRect(45, 35, 80, 80), &background);
    bool skipped = true;
    const wxBitmap drawn = probe->Erase(&skipped);
    EXPECT_TRUE(AllPixels(drawn, wxRect(0, 0, 5, 5), kTopLeft));
    EXPECT_TRUE(AllPixels(drawn, wxRect(5, 0, 50, 5), kTopRight));
    EXPECT_TRUE(AllPixels(drawn, wxRect(0, 5, 5, 40), kBottomLeft));
    EXPECT_TRUE(AllPixels(drawn, wxRect(5, 5, 50, 40), kBottomRight));
    EXPECT_TRUE(AllPixels(drawn, wxRect(55, 0, 25, 80), kUntouched));
    EXPECT_TRUE(AllPixels(drawn, wxRect(0, 45, 80, 35), kUntouched));
}

TEST_F(ParentBackgroundPiece, WithoutABackgroundDrawsNothingAndLeavesTheEventToTheToolkit) {
    auto* probe = new ProbeControl(frame_, wxRect(10, 10, 20, 20), nullptr);
    // Starts false, so a true result proves the helper left the event to the toolkit.
    bool skipped = false;
    const wxBitmap drawn = probe->Erase(&skipped);
    EXPECT_TRUE(skipped);
    EXPECT_TRUE(AllPixels(drawn, wxRect(drawn.GetSize()), kUntouched));
}

}  // namespace
