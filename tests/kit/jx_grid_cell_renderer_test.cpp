/*
 * Tests JxGridCellRenderer on a VqGrid, using wxGridCellStringRenderer as the reference. A new
 * renderer must draw exactly what the string renderer draws, a set percentage adds a bar with a
 * black outline whose width BarWidth computes, and a set text is drawn unclipped at the cell's top
 * left corner over the bar. Every drawing goes through DrawCell into a bitmap wider than the cell
 * and prefilled with kOutside, so anything drawn past the cell shows.
 */
#include "window/base/jx_grid_cell_renderer.h"

#include <algorithm>

#include <gtest/gtest.h>
#include <wx/settings.h>

#include "kit/kit_test_util.h"
#include "window/base/vq_grid.h"

namespace {

using kittest::AllPixels;
using kittest::DifferingPixels;
using kittest::Describe;
using kittest::PixelAt;
using kittest::Render;

const wxColour kBar(255, 128, 0);
const wxColour kOutside(255, 0, 255);
// The cell is offset from the bitmap's corner so that its edges are not the bitmap's edges.
const int kCellX = 5, kCellY = 3, kCellHeight = 40;

class JxGridCellRendererTest : public kittest::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        grid_ = new VqGrid(frame_, 2015, wxPoint(0, 0), wxSize(400, 300));
        // Two rows and five columns, so the status cell (0, 4) exists.
        grid_->CreateGrid(2, 5);
    }

    // The status cell (0, 4) drawn by `renderer` into a rectangle
    // `cellWidth` wide at (kCellX, kCellY) of a bitmap with room to spare.
    wxBitmap DrawCell(wxGridCellRenderer& renderer, int cellWidth, const wxString& extraText = wxString()) {
        wxGridCellAttrPtr attr = grid_->GetOrCreateCellAttrPtr(0, 4);
        const wxRect cell(kCellX, kCellY, cellWidth, kCellHeight);
        return Render(wxSize(cellWidth + 200, kCellHeight + 20), kOutside, [&](wxDC& dc) {
            // The last argument marks the cell as not selected.
            renderer.Draw(*grid_, *attr, dc, cell, 0, 4, false);
            // The optional text is drawn as the renderer is expected to draw it: default GUI font,
            // black, at the cell's corner.
            if (!extraText.empty()) {
                dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
                dc.SetTextForeground(*wxBLACK);
                dc.DrawText(extraText, cell.x, cell.y);
            }
        });
    }

    VqGrid* grid_ = nullptr;
};

struct BarCase {
    int percent;
    int cellWidth;
    int barWidth;
    friend void PrintTo(const BarCase& c, std::ostream* os) { *os << c.percent << "% of " << c.cellWidth; }
};

class JxGridCellRendererBar : public JxGridCellRendererTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(JxGridCellRendererBar, FillsTheLeftShareOfTheCell) {
    const BarCase& c = GetParam();
    // BarWidth is checked on its own first; the cases agree with truncating, e.g. 33% of 90 is
    // 29.7 and gives 29, and 1% of 99 gives 0.
    EXPECT_EQ(JxGridCellRenderer::BarWidth(c.cellWidth, c.percent), c.barWidth);

    JxGridCellRenderer renderer;
    renderer.SetBrushColor(kBar);
    renderer.progressPercent = c.percent;
    const wxBitmap drawn = DrawCell(renderer, c.cellWidth);
    wxGridCellStringRenderer plain;
    // The cell colour is taken from the plain renderer's drawing, one pixel inside the corner,
    // rather than assumed.
    const wxColour cellColour = PixelAt(DrawCell(plain, c.cellWidth), kCellX + 1, kCellY + 1);

    const int y = kCellY + kCellHeight / 2;
    // The outline and fill are checked only when the bar is wider than 2 pixels, so that a fill
    // between the outlines exists.
    if (c.barWidth > 2) {
        EXPECT_EQ(Describe(PixelAt(drawn, kCellX, y)), Describe(*wxBLACK)) << "outline at the left edge";
        EXPECT_EQ(Describe(PixelAt(drawn, kCellX + c.barWidth - 1, y)), Describe(*wxBLACK)) << "outline at the right";
        EXPECT_TRUE(AllPixels(drawn, wxRect(kCellX + 1, y, c.barWidth - 2, 1), kBar));
    }
    // The rest starts at least one pixel in, so a 0-width bar leaves the leftmost column
    // unchecked; for 0 of 101 the rest is 100 pixels from kCellX + 1.
    const int rest = c.cellWidth - std::max(c.barWidth, 1);
    if (rest > 0) {
        EXPECT_TRUE(AllPixels(drawn, wxRect(kCellX + std::max(c.barWidth, 1), y, rest, 1), cellColour));
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, JxGridCellRendererBar,
                         ::testing::Values(BarCase{50, 101, 50}, BarCase{100, 101, 101}, BarCase{1, 99, 0},
                                           BarCase{0, 101, 0}, BarCase{33, 90, 29}, BarCase{99, 100, 99}));

TEST_F(JxGridCellRendererTest, ANewRendererDrawsOnlyWhatTheStringRendererDraws) {
    JxGridCellRenderer renderer;
    wxGridCellStringRenderer plain;
    const wxBitmap drawn = DrawCell(renderer, 120);
    // The whole bitmap is compared, including everything outside the cell.
    EXPECT_EQ(DifferingPixels(drawn, DrawCell(plain, 120), wxRect(drawn.GetSize())), 0);
}

TEST_F(JxGridCellRendererTest, DrawsItsTextAtTheCellsTopLeftCornerUnshortened) {
    const wxString text = "Processing... and a text much wider than its cell";
    JxGridCellRenderer renderer;
    renderer.SetDrawStr(text);
    const wxBitmap drawn = DrawCell(renderer, 60);
    wxGridCellStringRenderer plain;
    const wxBitmap expected = DrawCell(plain, 60, text);
    EXPECT_EQ(DifferingPixels(drawn, expected, wxRect(drawn.GetSize())), 0);
    // Pixels right of the 60 pixel cell that are not all kOutside show the text was not clipped.
    EXPECT_FALSE(AllPixels(drawn, wxRect(kCellX + 60, kCellY, 100, 20), kOutside)) << "the text goes past the cell";
}

TEST_F(JxGridCellRendererTest, KeepsDrawingTheBarUnderALaterText) {
    JxGridCellRenderer renderer;
    renderer.SetBrushColor(kBar);
    renderer.progressPercent = 60;
    renderer.SetDrawStr("Finished");
    const wxBitmap drawn = DrawCell(renderer, 100);
    // A row 3 pixels above the cell's bottom, clear of the text at the top, still shows the fill:
    // 60% of 100 is 60 pixels, minus the 2 outline columns, gives 58.
    EXPECT_TRUE(AllPixels(drawn, wxRect(kCellX + 1, kCellY + kCellHeight - 3, 58, 1), kBar));
}

}  // namespace
