// Draws a file list row's status cell: the cell as the string renderer
// draws it, a progress bar over the left share of the cell given by
// progressPercent, and a short text over it at the cell's top-left corner.
// It decides nothing: the owner writes its fields and repaints the cell.
#ifndef WINDOW_BASE_JX_GRID_CELL_RENDERER_H
#define WINDOW_BASE_JX_GRID_CELL_RENDERER_H

#include <wx/colour.h>
#include <wx/grid.h>
#include <wx/string.h>

class JxGridCellRenderer : public wxGridCellStringRenderer {
public:
    JxGridCellRenderer();
    ~JxGridCellRenderer() override;

    void SetDrawStr(const wxString& text) { text_ = text; }
    void SetBrushColor(const wxColour& colour) { brushColour_ = colour; }
    const wxString& GetDrawStr() const { return text_; }
    const wxColour& GetBrushColor() const { return brushColour_; }

    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;

    // Width of the bar in a cell `cellWidth` wide: the product first, then a
    // division that drops the fraction.
    static int BarWidth(int cellWidth, int percent) { return cellWidth * percent / 100; }

    // Share of the cell filled by the bar, 0 to 100; 0 draws no bar.
    int progressPercent = 0;

private:
    wxString text_;
    wxColour brushColour_;
};

#endif
