// The item renderer's theme icons and the regular renderer's completed
// look, drawn into memory bitmaps through a real grid's cell attributes.
#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include "app/image_util.h"
#include "kit/kit_test_util.h"
#include "kit/kit_theme_fixture.h"
#include "support/built_theme.h"
#include "window/base/fj_pdf_item_grid_cell_renderer.h"
#include "window/base/jx_regular_cell_renderer.h"

namespace {

using kittest::AllPixels;
using kittest::DifferingPixels;
using kittest::Describe;
using kittest::PixelAt;
using kittest::Render;
using kittest::SolidBitmap;

// kOutside fills the rendered bitmap around the cell and also marks "no icon" in IconCase; kOrange
// is the regular renderer's expected fill.
const wxColour kLock(40, 40, 220), kDelete(220, 40, 40), kOutside(255, 0, 255), kOrange(252, 156, 0);
// DrawCell renders onto a bitmap 20 px wider and 10 px taller than the cell, so the cell at (5,3)
// has a margin of kOutside around it.
const int kCellX = 5, kCellY = 3, kCellWidth = 90, kCellHeight = 30;
// The lock is taller than the delete mark, so the test can tell that placement follows the lock's
// height.
const int kLockHeight = 12, kDeleteHeight = 6;

class KitCellRendererTest : public kittest::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // The grid is a child of the fixture's frame and is destroyed with it in TearDown.
        grid_ = new wxGrid(frame_, wxID_ANY, wxPoint(0, 0), wxSize(400, 300));
        grid_->CreateGrid(2, 2);
        grid_->SetCellValue(0, 1, "report.pdf");
    }

    // Draws cell (0,1), which holds "report.pdf", using the grid's own attribute for that cell.
    // The renderer therefore sees the grid's real alignment and colours, and the plain renderer
    // can serve as a reference.
    wxBitmap DrawCell(wxGridCellRenderer& renderer, bool selected = false) {
        wxGridCellAttrPtr attr = grid_->GetOrCreateCellAttrPtr(0, 1);
        const wxRect cell(kCellX, kCellY, kCellWidth, kCellHeight);
        return Render(wxSize(kCellWidth + 20, kCellHeight + 10), kOutside,
                      [&](wxDC& dc) { renderer.Draw(*grid_, *attr, dc, cell, 0, 1, selected); });
    }

    wxGrid* grid_ = nullptr;
};

struct IconCase {
    const char* name;
    bool withLock;
    int itemType;
    // The icon square expected at the cell's left edge; kOutside: no icon.
    wxColour icon;
    int iconHeight;
    friend void PrintTo(const IconCase& c, std::ostream* os) { *os << c.name; }
};

class FjPdfItemRendererIcons : public KitCellRendererTest, public ::testing::WithParamInterface<IconCase> {};

// Both icons are placed by the lock's height, so the shorter delete mark
// starts (cell height - lock height) / 2 below the cell's top, too.
TEST_P(FjPdfItemRendererIcons, PutsTheIconOfItsTypeAtTheCellsLeftEdge) {
    const IconCase& c = GetParam();
    // The delete image is always in the theme, but the lock only when withLock is set. The last
    // case therefore shows that, without the lock image, even type 2 draws no icon.
    std::map<wxString, wxBitmap> entries{{"image/base/delete.png", SolidBitmap(8, kDeleteHeight, kDelete)}};
    if (c.withLock) entries["image/base/lock.png"] = SolidBitmap(8, kLockHeight, kLock);
    kittest::TempTheme theme(entries);
    FjPdfItemGridCellRenderer renderer;
    // SetItemType returns the renderer itself so that calls can be chained.
    EXPECT_EQ(renderer.SetItemType(c.itemType), &renderer);
    const wxBitmap drawn = DrawCell(renderer);
    wxGridCellStringRenderer plain;
    // The plain string renderer is the reference: when no icon is expected, the item renderer must
    // match it pixel for pixel over the whole bitmap.
    const wxBitmap expectedPlain = DrawCell(plain);
    if (c.icon == kOutside) {
        EXPECT_EQ(DifferingPixels(drawn, expectedPlain, wxRect(drawn.GetSize())), 0);
        return;
    }
    // Worked example: top = 3 + (30 - 12) / 2 = 12. The lock fills rows 12 to 23 and the delete
    // mark rows 12 to 17.
    const int top = kCellY + (kCellHeight - kLockHeight) / 2;
    EXPECT_TRUE(AllPixels(drawn, wxRect(kCellX, top, 8, c.iconHeight), c.icon));
    // The rows just above and below the icon must not have its colour, which pins the icon's top
    // and height exactly instead of only checking that it covers the area.
    EXPECT_NE(Describe(PixelAt(drawn, kCellX, top - 1)), Describe(c.icon));
    EXPECT_NE(Describe(PixelAt(drawn, kCellX, top + c.iconHeight)), Describe(c.icon));
}

// Each instantiation is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(Types, FjPdfItemRendererIcons,
                         ::testing::Values(IconCase{"Lock", true, 1, kLock, kLockHeight},
                                           IconCase{"DeletePlacedByTheLock", true, 2, kDelete, kDeleteHeight},
                                           IconCase{"NoneForTypeZero", true, 0, kOutside, 0},
                                           IconCase{"NoneForAnUnknownType", true, 3, kOutside, 0},
                                           IconCase{"NoneWithoutTheLockImage", false, 2, kOutside, 0}),
                         [](const ::testing::TestParamInfo<IconCase>& info) { return std::string(info.param.name); });

TEST_F(KitCellRendererTest, TheRegularRendererFillsTheCellOrangeWithABlackOutlineAndWhiteText) {
    JxRegularCellRenderer renderer;
    for (bool selected : {false, true}) {
        const wxBitmap drawn = DrawCell(renderer, selected);
        // With the cell at (5,3) and 90×30, right is 94 and bottom is 32; both are the cell's last
        // pixel, not one past it.
        const int right = kCellX + kCellWidth - 1, bottom = kCellY + kCellHeight - 1;
        // Corners left out: the outline's corner pixels are smoothed.
        EXPECT_TRUE(AllPixels(drawn, wxRect(kCellX + 1, kCellY, kCellWidth - 2, 1), *wxBLACK)) << selected;
        EXPECT_TRUE(AllPixels(drawn, wxRect(right, kCellY + 1, 1, kCellHeight - 2), *wxBLACK)) << selected;
        // The bottom three rows and the right ten columns are orange whether or not the cell is
        // selected. The text region is left out of both checks.
        EXPECT_TRUE(AllPixels(drawn, wxRect(kCellX + 1, bottom - 3, kCellWidth - 2, 3), kOrange))
            << "the fill covers the selection colour too: " << selected;
        EXPECT_TRUE(AllPixels(drawn, wxRect(right - 10, kCellY + 1, 10, kCellHeight - 2), kOrange)) << selected;
        // Counts white pixels in the cell's left 44 columns above those bottom rows. More than ten
        // is taken as white text having been drawn there.
        int white = 0;
        for (int y = kCellY + 1; y < bottom - 3; ++y)
            for (int x = kCellX + 1; x < kCellX + 45; ++x)
                if (PixelAt(drawn, x, y) == *wxWHITE) ++white;
        EXPECT_GT(white, 10) << "\"100%\" in white at the top-left";
    }
}

// The installed theme, drawn from our own sources: the two row icons share
// one height of about 16 px; the message icon is about 32 px.
TEST(KitThemeIcons, RowIconsShareOneHeightAndTheMessageIconIsLarger) {
    guitest::EnableThemeReading();
    // Each loaded bitmap is owned here through unique_ptr. A null result means the entry could not
    // be loaded, which the assertion below reports before any dereference.
    std::unique_ptr<wxBitmap> lock(ImageUtil::GetBitmapResourceP("image/base/lock.png", wxBITMAP_TYPE_PNG));
    std::unique_ptr<wxBitmap> mark(ImageUtil::GetBitmapResourceP("image/base/delete.png", wxBITMAP_TYPE_PNG));
    std::unique_ptr<wxBitmap> info(ImageUtil::GetBitmapResourceP("image/base/information.png", wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(lock && mark && info) << "is the theme archive built?";
    EXPECT_EQ(lock->GetHeight(), mark->GetHeight());
    EXPECT_NEAR(lock->GetHeight(), 16, 2);
    EXPECT_NEAR(info->GetHeight(), 32, 4);
}

}  // namespace
