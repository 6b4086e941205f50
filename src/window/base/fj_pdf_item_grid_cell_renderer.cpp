/*
 * Draws a grid cell as ordinary text and then overlays an icon at its left edge, using the one
 * item type shared by every cell this renderer serves. The constructor loads the two icons, Draw
 * uses them and the destructor frees them.
 */
#include "window/base/fj_pdf_item_grid_cell_renderer.h"

#include <wx/dc.h>

#include "app/image_util.h"
#include "window/base/kit_paint.h"

// The renderer owns both loaded icons and deletes them in its destructor.
FjPdfItemGridCellRenderer::FjPdfItemGridCellRenderer() {
    lockImage_ = ImageUtil::GetBitmapResourceP("image/base/lock.png", wxBITMAP_TYPE_PNG);
    deleteImage_ = ImageUtil::GetBitmapResourceP("image/base/delete.png", wxBITMAP_TYPE_PNG);
}

FjPdfItemGridCellRenderer::~FjPdfItemGridCellRenderer() {
    delete deleteImage_;
    delete lockImage_;
}

FjPdfItemGridCellRenderer* FjPdfItemGridCellRenderer::SetItemType(int type) {
    itemType_ = type;
    return this;
}

void FjPdfItemGridCellRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row,
                                     int col, bool isSelected) {
    // The text is drawn first, so the icon lands on top of it.
    wxGridCellStringRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
    if (!Usable(lockImage_)) return;
    // Worked example: a row 20 high and a lock 16 high give an offset of 2. The delete icon uses
    // this same offset.
    const int offset = (rect.height - lockImage_->GetHeight()) / 2;
    // Any item type other than lock or delete gives no icon, so only the text shows.
    const wxBitmap* icon = itemType_ == kItemLock ? lockImage_ : itemType_ == kItemDelete ? deleteImage_ : nullptr;
    if (Usable(icon)) dc.DrawBitmap(*icon, rect.x, rect.y + offset, true);
}
