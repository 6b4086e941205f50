/*
 * Loads theme images from the zip archive in the install folder through the toolkit's virtual file
 * system and turns them into bitmaps. Cuts rectangular pieces out of bitmaps, and can make
 * half-transparent pixels fully transparent. The pointer-returning functions allocate a new bitmap
 * that the caller must delete.
 */
#include "app/image_util.h"

#include <memory>

#include <wx/dcmemory.h>
#include <wx/filesys.h>
#include <wx/image.h>
#include <wx/log.h>

#include "app/app_util.h"

namespace {

wxString EntryAddress(const wxString& name) {
    // Joins the archive's file: URL, "#zip:" and the entry's path inside the archive, such as
    // "image/base/background.png".
    return wxFileSystem::FileNameToURL(ImageUtil::GetThemeArchivePath()) + "#zip:" + name;
}

// The decoded image of an archive entry; not ok when it cannot be had.
wxImage LoadEntryImage(const wxString& name, long type) {
    // wxLogNull silences toolkit log messages, such as those from a failed open or decode, while
    // it lives.
    wxLogNull quiet;  // a missing or broken image is not the user's business
    wxFileSystem fs;
    std::unique_ptr<wxFSFile> entry(fs.OpenFile(EntryAddress(name)));
    if (!entry || !entry->GetStream()) return wxImage();
    wxImage image;
    // A failed decode leaves the image not ok, which every caller checks.
    image.LoadFile(*entry->GetStream(), static_cast<wxBitmapType>(type));
    return image;
}

wxBitmap CutPiece(wxBitmap& source, int x, int y, int width, int height) {
    // An invalid source or a non-positive size gives an invalid bitmap; the pointer form still
    // returns a new bitmap holding it.
    if (!source.IsOk() || width <= 0 || height <= 0) return wxBitmap();
    wxBitmap piece(width, height);
    wxMemoryDC from(source);
    wxMemoryDC to(piece);
    to.Blit(0, 0, width, height, &from, x, y, wxCOPY, true);
    // Both bitmaps are taken out of their DCs before the piece is returned.
    to.SelectObject(wxNullBitmap);
    from.SelectObject(wxNullBitmap);
    return piece;
}

}  // namespace

wxString ImageUtil::GetThemeArchivePath() { return AppUtil::getInstallDirectory() + "/Themes/default.zip"; }

bool ImageUtil::ThemeImagesReadable() { return LoadEntryImage("image/base/background.png", wxBITMAP_TYPE_PNG).IsOk(); }

wxBitmap* ImageUtil::GetBitmapResourceP(const wxString& name, long type) {
    wxBitmap bitmap = GetBitmapResource(name, type);
    // Copied to the heap only when valid; the caller owns the copy.
    return bitmap.IsOk() ? new wxBitmap(bitmap) : nullptr;
}

wxBitmap ImageUtil::GetBitmapResource(const wxString& name, long type) {
    wxImage image = LoadEntryImage(name, type);
    if (!image.IsOk()) return wxNullBitmap;
    wxBitmap bitmap(image);
    return bitmap.IsOk() ? bitmap : wxNullBitmap;
}

wxBitmap* ImageUtil::GetBackgroundImageFromPositionP(wxBitmap& source, int x, int y, int width, int height) {
    return new wxBitmap(CutPiece(source, x, y, width, height));
}

wxBitmap ImageUtil::GetBackgroundImageFromPosition(wxBitmap& source, int x, int y, int width, int height) {
    return CutPiece(source, x, y, width, height);
}

wxBitmap* ImageUtil::GetWholeMaskImage(const wxString& name, int threshold, long type) {
    wxImage image = LoadEntryImage(name, type);
    if (!image.IsOk()) return nullptr;
    // Only pixels whose alpha lies strictly between 0 and threshold become fully transparent and
    // take the mask colour. With threshold 128, alpha 100 becomes 0, while alpha 200 and alpha 0
    // stay as they are.
    if (image.HasAlpha()) {
        const unsigned char r = image.GetMaskRed(), g = image.GetMaskGreen(), b = image.GetMaskBlue();
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x) {
                unsigned char alpha = image.GetAlpha(x, y);
                if (alpha > 0 && alpha < threshold) {
                    image.SetRGB(x, y, r, g, b);
                    image.SetAlpha(x, y, 0);
                }
            }
    }
    return new wxBitmap(image);
}
