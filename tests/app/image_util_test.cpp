/*
 * Tests loading theme bitmaps from an archive under the install directory, and cutting rectangular
 * pieces out of a bitmap. Loading a PNG entry from a zip needs the archive file-system handler and
 * the image handlers, so the suite registers them before its first test. Tests that point the
 * install directory at a temporary folder are undone after each test. Pieces are checked against a
 * gradient whose pixel colours give their own coordinates.
 */
#include "app/image_util.h"

#include <filesystem>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/image.h>
#include <wx/rawbmp.h>

#include "app/app_util.h"
#include "support/pdf_fixtures.h"

namespace {

class ImageUtilTest : public ::testing::Test {
protected:
    // Runs once before the suite's first test; the handlers stay registered for every later test.
    static void SetUpTestSuite() {
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
        wxInitAllImageHandlers();
    }
    // Setting an empty override after each test, passed or failed, keeps a temporary install
    // folder from carrying into the next test.
    void TearDown() override { AppUtil::SetInstallDirectoryOverride(wxEmptyString); }
};

TEST_F(ImageUtilTest, BackgroundFromTheInstalledThemeHasItsPngSize) {
    // The P variant hands back an owned pointer, so the unique_ptr frees it.
    std::unique_ptr<wxBitmap> background(ImageUtil::GetBitmapResourceP("image/base/background.png", wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(background);
    EXPECT_EQ(background->GetSize(), wxSize(760, 580));
}

TEST_F(ImageUtilTest, MissingEntryOrArchiveGivesNull) {
    EXPECT_EQ(ImageUtil::GetBitmapResourceP("image/base/none.png", wxBITMAP_TYPE_PNG), nullptr);
    EXPECT_FALSE(ImageUtil::GetBitmapResource("image/base/none.png", wxBITMAP_TYPE_PNG).IsOk());
    // A folder with no Themes archive at all must also give null rather than an error.
    fixtures::TempDir empty;
    AppUtil::SetInstallDirectoryOverride(wxString::FromUTF8(empty.path()));
    EXPECT_EQ(ImageUtil::GetBitmapResourceP("image/base/background.png", wxBITMAP_TYPE_PNG), nullptr);
}

TEST_F(ImageUtilTest, DamagedArchiveGivesNull) {
    fixtures::TempDir dir;
    std::filesystem::create_directory(dir.File("Themes"));
    // The file starts like a zip but is not one; loading must fail quietly, as for a missing
    // archive.
    fixtures::WriteTextFile(dir.File("Themes/default.zip"), "PK not really a zip");
    AppUtil::SetInstallDirectoryOverride(wxString::FromUTF8(dir.path()));
    EXPECT_EQ(ImageUtil::GetBitmapResourceP("image/base/background.png", wxBITMAP_TYPE_PNG), nullptr);
}

// A bitmap whose every pixel has its own colour, so that a piece can be
// matched to where it was cut.
wxBitmap Gradient(int width, int height) {
    // Pixel (3, 4) gets red 30, green 40 and blue 200; width and height must stay at most 26 so
    // that x * 10 and y * 10 fit a byte.
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.SetRGB(x, y, x * 10, y * 10, 200);
    return wxBitmap(image);
}

TEST_F(ImageUtilTest, PieceHoldsTheSourcePixelsOfItsRectangle) {
    wxBitmap source = Gradient(20, 12);
    // Cut at (3, 4) with size 10 x 5, so the piece's pixel (0, 0) should have red 30 and green 40.
    std::unique_ptr<wxBitmap> piece(ImageUtil::GetBackgroundImageFromPositionP(source, 3, 4, 10, 5));
    ASSERT_EQ(piece->GetSize(), wxSize(10, 5));
    wxImage cut = piece->ConvertToImage();
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 10; ++x) {
            ASSERT_EQ(cut.GetRed(x, y), (x + 3) * 10);
            ASSERT_EQ(cut.GetGreen(x, y), (y + 4) * 10);
        }
}

TEST_F(ImageUtilTest, FullPieceEqualsTheSourceAndIsIndependent) {
    wxBitmap source = Gradient(8, 6);
    wxBitmap piece = ImageUtil::GetBackgroundImageFromPosition(source, 0, 0, 8, 6);
    const wxImage before = source.ConvertToImage();
    const wxImage cut = piece.ConvertToImage();
    ASSERT_EQ(cut.GetSize(), before.GetSize());
    // The image data holds 3 bytes per pixel, so 8 * 6 * 3 bytes covers every pixel.
    EXPECT_EQ(0, memcmp(cut.GetData(), before.GetData(), 8 * 6 * 3)) << "the full piece differs from its source";
    {
        // The DC lives in its own scope so that it lets go of the piece before the source is read
        // again.
        wxMemoryDC dc(piece);
        dc.SetBrush(*wxBLACK_BRUSH);
        dc.DrawRectangle(0, 0, 8, 6);
    }
    wxImage after = source.ConvertToImage();
    // The source's corner (7, 5) keeps red 70 and green 50, so blacking out the piece did not
    // touch the source.
    EXPECT_EQ(after.GetRed(7, 5), 70);
    EXPECT_EQ(after.GetGreen(7, 5), 50);
}

TEST_F(ImageUtilTest, EmptyOrInvalidSourceGivesAnEmptyPiece) {
    wxBitmap none;
    std::unique_ptr<wxBitmap> piece(ImageUtil::GetBackgroundImageFromPositionP(none, 0, 0, 4, 4));
    // An invalid source still gives a non-null pointer, but to an invalid bitmap.
    ASSERT_TRUE(piece);
    EXPECT_FALSE(piece->IsOk());
    wxBitmap source = Gradient(4, 4);
    EXPECT_FALSE(ImageUtil::GetBackgroundImageFromPosition(source, 0, 0, 0, 4).IsOk());
}

}  // namespace
