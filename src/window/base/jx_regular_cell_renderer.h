// A grid cell renderer with the look of a completed progress cell: the cell
// filled orange with a black outline and "100%" in white at its top-left.
#ifndef WINDOW_BASE_JX_REGULAR_CELL_RENDERER_H
#define WINDOW_BASE_JX_REGULAR_CELL_RENDERER_H

#include <wx/grid.h>

class JxRegularCellRenderer : public wxGridCellStringRenderer {
public:
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
};

#endif
