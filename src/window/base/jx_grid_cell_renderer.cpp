/*
 * Paints the status cell in three layers: the string renderer's own cell, then the optional
 * progress bar, then the stored text on top, each covering the ones before. All inputs are fields
 * the owner set before the repaint.
 */
#include "window/base/jx_grid_cell_renderer.h"

#include <wx/dc.h>
#include <wx/settings.h>

JxGridCellRenderer::JxGridCellRenderer() = default;

JxGridCellRenderer::~JxGridCellRenderer() = default;

void JxGridCellRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
                              bool isSelected) {
    wxGridCellStringRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);

    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc.SetPen(*wxBLACK_PEN);
    // A bar drawn before any colour was set shows only its outline.
    dc.SetBrush(brushColour_.IsOk() ? wxBrush(brushColour_, wxBRUSHSTYLE_SOLID) : *wxTRANSPARENT_BRUSH);
    // Example: a 150-pixel cell at 37 percent gives 150 * 37 / 100 = 55 pixels of bar, the .5
    // dropped.
    if (progressPercent != 0) dc.DrawRectangle(rect.x, rect.y, BarWidth(rect.width, progressPercent), rect.height);
    dc.SetTextForeground(*wxBLACK);
    dc.DrawLabel(text_, rect, wxALIGN_LEFT | wxALIGN_TOP, -1);
}
