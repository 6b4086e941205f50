// A grid cell renderer that draws the cell as a plain text cell and puts a
// theme icon at its left edge: the lock for item type 1, the delete mark for
// item type 2.  The item type is the renderer's, so every cell that shares
// the renderer shows the same icon.  Both icons are placed by the lock's
// height; without the lock no icon is drawn.
#ifndef WINDOW_BASE_FJ_PDF_ITEM_GRID_CELL_RENDERER_H
#define WINDOW_BASE_FJ_PDF_ITEM_GRID_CELL_RENDERER_H

#include <wx/bitmap.h>
#include <wx/grid.h>

class FjPdfItemGridCellRenderer : public wxGridCellStringRenderer {
public:
    enum ItemType { kItemNone = 0, kItemLock = 1, kItemDelete = 2 };

    // Loads both icons from the theme.
    FjPdfItemGridCellRenderer();
    ~FjPdfItemGridCellRenderer() override;

    FjPdfItemGridCellRenderer* SetItemType(int type);
    int GetItemType() const { return itemType_; }

    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;

private:
    wxBitmap* deleteImage_ = nullptr;
    wxBitmap* lockImage_ = nullptr;
    int itemType_ = kItemNone;
};

#endif
