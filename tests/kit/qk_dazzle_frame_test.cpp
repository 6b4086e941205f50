/*
 * Checks QKDazzleFrame, a top-level frame shaped by a mask bitmap. The frame takes its size from
 * the mask. ShapeOf builds a region without the pixels in the mask colour or fully transparent
 * ones, and the shape is applied only once the frame is shown. Without a usable mask, the frame
 * reports it, stays 200x100 and gets no shape. Deleting the frame frees its mask exactly once.
 */
#include "window/base/qk_dazzle_frame.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include "kit/kit_test_util.h"
#include "support/gui_test.h"

namespace {

using kittest::Render;
using kittest::SolidBitmap;
using kittest::TrackedBitmap;

// kHole is the mask colour of the test masks.
const wxColour kOpaque(30, 120, 200), kHole(255, 0, 255);

// 40x30 with its top-left 10x10 corner in the hole colour, made the mask.
wxBitmap MaskWithATransparentCorner() {
    return kittest::MaskedBitmap(wxSize(40, 30), kOpaque, wxRect(0, 0, 10, 10), kHole, kHole);
}

// Not a KitTest: the frame under test is itself top-level, so the fixture keeps its own pointer
// and destroys it.
class QKDazzleFrameTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Destroy on a top-level window defers deletion, and pumping the event loop lets it finish
        // before the next test.
        if (frame_) frame_->Destroy();
        guitest::Pump();
    }

    QKDazzleFrame* Make(wxBitmap* mask) {
        // No parent, placed at 40,40 on screen.
        frame_ = new QKDazzleFrame(mask, nullptr, wxID_ANY, "shaped", wxPoint(40, 40));
        return frame_;
    }

    QKDazzleFrame* frame_ = nullptr;
};

TEST_F(QKDazzleFrameTest, TakesTheMasksSizeAndAShapeThatLeavesTheTransparentCornerOut) {
    QKDazzleFrame* frame = Make(new wxBitmap(MaskWithATransparentCorner()));
    EXPECT_EQ(frame->GetSize(), wxSize(40, 30));
    const wxRegion& shape = frame->shape();
    // The box still spans the full 40x30, because the rows below the corner and the columns to its
    // right are in the shape.
    EXPECT_EQ(shape.GetBox(), wxRect(0, 0, 40, 30));
    // Corner points from 0,0 to 9,9 lie in the masked 10x10 square.
    for (const wxPoint& out : {wxPoint(0, 0), wxPoint(9, 9), wxPoint(5, 2)})
        EXPECT_EQ(shape.Contains(out), wxOutRegion) << out.x << "," << out.y;
    // The points just past the corner on each axis, and the far corner, must be inside.
    for (const wxPoint& in : {wxPoint(10, 0), wxPoint(0, 10), wxPoint(10, 10), wxPoint(39, 29)})
        EXPECT_EQ(shape.Contains(in), wxInRegion) << in.x << "," << in.y;
    EXPECT_FALSE(frame->shape_applied()) << "a window is shaped once it is shown";
    frame->Show();
    guitest::Pump();
    EXPECT_TRUE(frame->shape_applied());
}

struct ToleranceCase {
    const char* name;
    wxColour pixel;
    bool inside;
    friend void PrintTo(const ToleranceCase& c, std::ostream* os) { *os << c.name; }
};

class QKDazzleFrameTolerance : public ::testing::TestWithParam<ToleranceCase> {};

// A bitmap without a mask has black as its image's mask colour.
TEST_P(QKDazzleFrameTolerance, OnlyTheExactMaskColourIsLeftOut) {
    const ToleranceCase& c = GetParam();
    // An 8x8 bitmap in kOpaque with no mask, with the pixel at 3,3 set to the case's colour.
    const wxBitmap mask = Render(wxSize(8, 8), kOpaque, [&](wxDC& dc) {
        dc.SetPen(wxPen(c.pixel));
        dc.DrawPoint(3, 3);
    });
    // Makes sure the drawn pixel really has the case's colour, so the shape check tests the
    // intended value.
    ASSERT_EQ(kittest::Describe(kittest::PixelAt(mask, 3, 3)), kittest::Describe(c.pixel));
    const wxRegion shape = QKDazzleFrame::ShapeOf(mask);
    EXPECT_EQ(shape.Contains(3, 3), c.inside ? wxInRegion : wxOutRegion);
    // The neighbouring opaque pixel must always be inside.
    EXPECT_EQ(shape.Contains(4, 3), wxInRegion);
}

// Only pure black is left out. A difference of one in any channel keeps the pixel in, so the
// colour match is exact.
INSTANTIATE_TEST_SUITE_P(Pixels, QKDazzleFrameTolerance,
                         ::testing::Values(ToleranceCase{"MaskColour", wxColour(0, 0, 0), false},
                                           ToleranceCase{"RedOffByOne", wxColour(1, 0, 0), true},
                                           ToleranceCase{"GreenOffByOne", wxColour(0, 1, 0), true},
                                           ToleranceCase{"BlueOffByOne", wxColour(0, 0, 1), true}),
                         [](const ::testing::TestParamInfo<ToleranceCase>& info) {
                             return std::string(info.param.name);
                         });

// As a theme PNG loads: transparency and no mask colour.
TEST(QKDazzleFrameShape, AnImageWithTransparencyLeavesItsTransparentPixelsOut) {
    wxImage image(20, 20);
    // Every pixel is black, which for a maskless bitmap would be the mask colour, so the inside
    // points show that alpha decides here.
    image.SetRGB(wxRect(0, 0, 20, 20), 0, 0, 0);
    image.InitAlpha();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) image.SetAlpha(x, y, (x < 5 && y < 5) ? 0 : 255);
    const wxRegion shape = QKDazzleFrame::ShapeOf(wxBitmap(image));
    EXPECT_EQ(shape.Contains(2, 2), wxOutRegion);
    EXPECT_EQ(shape.Contains(10, 10), wxInRegion);
    // 5,0 is the first column past the transparent block.
    EXPECT_EQ(shape.Contains(5, 0), wxInRegion);
}

struct MissingCase {
    const char* name;
    bool invalid;
    const char* report;
    friend void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }
};

class QKDazzleFrameWithoutMask : public QKDazzleFrameTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(QKDazzleFrameWithoutMask, IsAPlainUnshapedFrameOfAFixedSize) {
    guitest::AssertCapture capture;
    // None passes nullptr, and Invalid passes an empty wxBitmap.
    QKDazzleFrame* frame = Make(GetParam().invalid ? new wxBitmap : nullptr);
    EXPECT_TRUE(capture.Saw(GetParam().report));
    // Without a mask, the frame falls back to 200x100.
    EXPECT_EQ(frame->GetSize(), wxSize(200, 100));
    EXPECT_TRUE(frame->shape().IsEmpty());
    frame->Show();
    guitest::Pump();
    // With an empty shape, nothing is applied even after showing.
    EXPECT_FALSE(frame->shape_applied());
}

INSTANTIATE_TEST_SUITE_P(Masks, QKDazzleFrameWithoutMask,
                         ::testing::Values(MissingCase{"None", false, "qkDazzleFrame::Create():mask != NULL failed"},
                                           MissingCase{"Invalid", true, "qkDazzleFrame::Create():mask->IsOk() failed"}),
                         [](const ::testing::TestParamInfo<MissingCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(QKDazzleFrameTest, DeletesItsMaskOnce) {
    int deletions = 0;
    auto* mask = new TrackedBitmap(MaskWithATransparentCorner(), &deletions);
    auto* frame = new QKDazzleFrame(mask, nullptr, wxID_ANY, "shaped");
    // GetMask returns the very pointer that was passed in.
    EXPECT_EQ(frame->GetMask(), mask);
    // Deleted directly rather than through Destroy, so the count can be checked at once.
    delete frame;
    EXPECT_EQ(deletions, 1);
}

// Unlike QkButton, this class cannot be looked up for creation by name.
TEST(QKDazzleFrameClass, CannotBeMadeByName) { EXPECT_EQ(wxClassInfo::FindClass("QKDazzleFrame"), nullptr); }

}  // namespace
