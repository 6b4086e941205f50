// The toolkit grid with the file list's own rules: a click below the last
// row clears the selection, a Command-click on a cell adds its row to the
// selection or takes it out, the cell renderer and editor can be fetched
// without taking a reference, the selected rows are listed once each
// (selection blocks included), and a single cell can be repainted.
#ifndef WINDOW_BASE_VQ_GRID_H
#define WINDOW_BASE_VQ_GRID_H

#include <wx/grid.h>

class VqGrid : public wxGrid {
public:
    VqGrid();
    VqGrid(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
           const wxSize& size = wxDefaultSize, long style = wxWANTS_CHARS, const wxString& name = wxGridNameStr);
    ~VqGrid() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxWANTS_CHARS, const wxString& name = wxGridNameStr);

    // Left button down in the cell window, before the grid handles it.
    void OnMouseLeft(wxMouseEvent& event);
    // The grid's cell left-click.
    void OnClearChoice(wxGridEvent& event);

    // Repaints one cell; nothing for a cell outside the grid.
    void RefreshAppointCell(int row, int col);

    // Borrowed pointers: the caller must not DecRef them.
    wxGridCellRenderer* GetCellRenderer(int row, int col) const;
    wxGridCellEditor* GetCellEditor(int row, int col) const;

    // Each selected row once: the grid's selected rows in its order, then
    // the rows of selection blocks not listed yet.
    wxArrayInt GetSelectedRows() const;

private:
    wxDECLARE_ABSTRACT_CLASS(VqGrid);
    wxDECLARE_EVENT_TABLE();
};

#endif
