/*
 * Extends the toolkit grid with its own selection and reference rules. Create hooks left presses
 * on the cell window so that a press below the rows clears the selection and is still processed.
 * The cell-click handler lets plain clicks through and toggles the row itself on a
 * Ctrl/Command-click. The renderer and editor getters drop one reference when another holder
 * remains. GetSelectedRows merges block selections into the row list without duplicates.
 */
#include "window/base/vq_grid.h"

wxIMPLEMENT_ABSTRACT_CLASS(VqGrid, wxGrid);

wxBEGIN_EVENT_TABLE(VqGrid, wxGrid)
    EVT_GRID_CELL_LEFT_CLICK(VqGrid::OnClearChoice)
wxEND_EVENT_TABLE()

namespace {

// Drops the reference the toolkit's lookup added for the caller when
// someone else keeps the object alive.
template <typename Worker>
Worker* Borrowed(Worker* worker) {
    // A count of exactly 1 is left alone, since dropping it would free the object.
    if (worker && worker->GetRefCount() > 1) worker->DecRef();
    return worker;
}

void AppendOnce(wxArrayInt& rows, int row) {
    // Linear search for each row, so merging costs blocked rows times listed rows.
    if (rows.Index(row) == wxNOT_FOUND) rows.Add(row);
}

}  // namespace

VqGrid::VqGrid() = default;

VqGrid::VqGrid(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
               const wxString& name) {
    Create(parent, id, pos, size, style, name);
}

VqGrid::~VqGrid() = default;

bool VqGrid::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                    const wxString& name) {
    if (!wxGrid::Create(parent, id, pos, size, style, name)) return false;
    // Bound on the cell window, where the mouse presses arrive, not on the grid itself.
    GetGridWindow()->Bind(wxEVT_LEFT_DOWN, &VqGrid::OnMouseLeft, this);
    return true;
}

void VqGrid::OnMouseLeft(wxMouseEvent& event) {
    // YToRow gives wxNOT_FOUND for a y past the last row; Skip still lets the grid process the
    // press.
    if (YToRow(event.GetY()) == wxNOT_FOUND) ClearSelection();
    event.Skip();
}

void VqGrid::OnClearChoice(wxGridEvent& event) {
    const int row = event.GetRow();
    // Without the modifier, Skip leaves the click to the grid's own handling.
    if (!event.CmdDown()) {
        event.Skip();
        return;
    }
    // The grid would toggle on Ctrl+click itself: the event is not passed on.
    if (IsInSelection(row, 0)) {
        // Column 0 stands for the whole row here.
        DeselectRow(row);
        Refresh(true);
    } else {
        // true adds the row to the current selection instead of replacing it.
        SelectRow(row, true);
    }
}

void VqGrid::RefreshAppointCell(int row, int col) {
    const wxRect logical = CellToRect(row, col);
    // CellToRect gives an empty rect for a cell outside the grid.
    if (logical.IsEmpty()) return;
    wxRect visible = logical;
    // CellToRect is in unscrolled coordinates; with the view scrolled down 300 pixels, a cell at
    // y=400 is refreshed at y=100.
    CalcScrolledPosition(logical.x, logical.y, &visible.x, &visible.y);
    GetGridWindow()->RefreshRect(visible, true);
}

wxGridCellRenderer* VqGrid::GetCellRenderer(int row, int col) const {
    return Borrowed(wxGrid::GetCellRenderer(row, col));
}

wxGridCellEditor* VqGrid::GetCellEditor(int row, int col) const {
    return Borrowed(wxGrid::GetCellEditor(row, col));
}

wxArrayInt VqGrid::GetSelectedRows() const {
    // wx 3.2 already lists the rows of row blocks here; adding the blocks
    // again must not repeat them.
    wxArrayInt rows = wxGrid::GetSelectedRows();
    const wxGridCellCoordsArray topLeft = GetSelectionBlockTopLeft();
    const wxGridCellCoordsArray bottomRight = GetSelectionBlockBottomRight();
    // With no blocks the grid's list is already complete.
    if (topLeft.empty() || bottomRight.empty()) return rows;
    // A block from row 2 to row 4 adds rows 2, 3 and 4 unless they are already listed.
    for (size_t i = 0; i < topLeft.size() && i < bottomRight.size(); ++i)
        for (int row = topLeft[i].GetRow(); row <= bottomRight[i].GetRow(); ++row) AppendOnce(rows, row);
    return rows;
}
