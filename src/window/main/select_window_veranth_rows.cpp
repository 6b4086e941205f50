// The file list: the commands on its rows, the selection, the refusals while
// a run goes on, the keys, the context menu and the grid's cell events.
#include "window/main/select_window_veranth.h"

#include <algorithm>

#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include "app/file_util.h"
#include "app/product.h"
#include "app/product_hooks.h"
#include "app/run_state.h"
#include "window/base/jx_grid_cell_renderer.h"
#include "window/base/vq_grid.h"
#include "window/main/frame_list_commands.h"
#include "window/main/select_window_veranth_ids.h"

using namespace veranthlist;

namespace {

// The text control of a text-entry dialog.
wxTextCtrl* TextFieldOf(wxWindow* dialog) {
    // Returns the first text control among the dialog's direct children, or null if there is none.
    for (wxWindow* child : dialog->GetChildren())
        if (auto* field = dynamic_cast<wxTextCtrl*>(child)) return field;
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// Selection

int SelectWindowVERANTH::GetSelections(wxArrayInt& rows) {
    rows = m_grid->GetSelectedRows();
    // The rows are sorted ascending, so selected[0] in MoveSelectedRow is the topmost selected
    // row.
    rows.Sort(ArrayIntSortAscendingCompare);
    return static_cast<int>(rows.size());
}

void SelectWindowVERANTH::SelectAll(wxCommandEvent&) { m_grid->SelectAll(); }

void SelectWindowVERANTH::SelectInvert(wxCommandEvent&) {
    const wxArrayInt selected = m_grid->GetSelectedRows();
    // With nothing selected, inverting selects every row. With every row selected, it leaves none.
    if (selected.empty()) {
        m_grid->SelectAll();
    } else {
        std::vector<bool> wasSelected(m_grid->GetNumberRows(), false);
        for (int row : selected)
            if (row >= 0 && row < static_cast<int>(wasSelected.size())) wasSelected[row] = true;
        m_grid->ClearSelection();
        // Selects the complement: of 5 rows with 1 and 3 selected, it selects 0, 2 and 4.
        for (size_t row = 0; row < wasSelected.size(); ++row)
            if (!wasSelected[row]) m_grid->SelectRow(static_cast<int>(row), true);
    }
    Refresh();
}

void SelectWindowVERANTH::SetSelection(int row) { m_grid->SelectRow(row, false); }

// ---------------------------------------------------------------------------
// Removing and moving rows

bool SelectWindowVERANTH::RunGoesOn() const {
    const int status = kConvertStatus.load();
    // A pending stop counts as running too, and the row commands then return without any message.
    return status == kConvertRunning || status == kConvertStopRequested;
}

bool SelectWindowVERANTH::Confirm(const wxString& text) {
    wxMessageDialog dialog(this, text, GetDialogTitle(), wxOK | wxCANCEL | wxICON_INFORMATION);
    // Any answer except Cancel counts as yes.
    return dialog.ShowModal() != wxID_CANCEL;
}

void SelectWindowVERANTH::ExchangeRow(int a, int b) {
    const int rows = m_grid->GetNumberRows();
    if (a < 0 || b < 0 || a >= rows || b >= rows) return;
    // Pending reports are applied before the rows change, so none of them lands on a row whose
    // contents have moved.
    ApplyPendingReports();
    for (int col = 0; col < m_grid->GetNumberCols(); ++col) {
        const wxString textA = m_grid->GetCellValue(a, col);
        m_grid->SetCellValue(a, col, m_grid->GetCellValue(b, col));
        m_grid->SetCellValue(b, col, textA);
    }
    // Only the status cells have a renderer of their own per row.
    if (HasCell(a, kStatusColumn)) ExchangeStatusCells(a, b, kStatusColumn);
    // The done flags move with the row texts.
    std::swap(m_doneFlags[a], m_doneFlags[b]);
    // The selection follows row a, which is the target row when moving.
    SetSelection(a);
    m_grid->ForceRefresh();
}

// The bar, its colour and the text a status cell draws.
void SelectWindowVERANTH::ExchangeStatusCells(int a, int b, int col) {
    auto* cellA = dynamic_cast<JxGridCellRenderer*>(m_grid->GetCellRenderer(a, col));
    auto* cellB = dynamic_cast<JxGridCellRenderer*>(m_grid->GetCellRenderer(b, col));
    // Both cells must have distinct renderers of this type; otherwise nothing is swapped.
    if (!cellA || !cellB || cellA == cellB) return;
    const wxString drawA = cellA->GetDrawStr();
    const wxColour colourA = cellA->GetBrushColor();
    std::swap(cellA->progressPercent, cellB->progressPercent);
    cellA->SetDrawStr(cellB->GetDrawStr());
    cellA->SetBrushColor(cellB->GetBrushColor());
    cellB->SetDrawStr(drawA);
    cellB->SetBrushColor(colourA);
}

void SelectWindowVERANTH::DeleteItem(int row) {
    const int rows = m_grid->GetNumberRows();
    if (row < 0 || row >= rows) return;
    ApplyPendingReports();
    // The selection moves to a neighbour first. Deleting the last of 3 rows selects row 1;
    // deleting row 0 selects row 1, which then becomes row 0.
    if (rows > 1) SetSelection(row == rows - 1 ? row - 1 : row + 1);
    m_grid->DeleteRows(row, 1);
    m_doneFlags.erase(m_doneFlags.begin() + row);
}

void SelectWindowVERANTH::DeleteMarkedRows(const std::vector<bool>& marked) {
    ApplyPendingReports();
    // One batch: the grid repaints once, after the last row has gone.
    m_grid->BeginBatch();
    // Walks from the bottom so earlier indices stay valid. Each run of adjacent marked rows goes
    // in one call: with {1, 2, 4} marked, row 4 goes first, then rows 1 and 2 together.
    for (int row = static_cast<int>(marked.size()) - 1; row >= 0; --row) {
        if (!marked[row]) continue;
        int first = row;
        while (first > 0 && marked[first - 1]) --first;
        m_grid->DeleteRows(first, row - first + 1);
        m_doneFlags.erase(m_doneFlags.begin() + first, m_doneFlags.begin() + row + 1);
        // The loop's decrement continues at the row above the run just deleted.
        row = first;
    }
    m_grid->EndBatch();
}

void SelectWindowVERANTH::OnMenuDeleteFile(wxCommandEvent&) {
    if (RunGoesOn()) return;
    if (GetItemCount() == 0) {
        ShowInfo("Delete failed! No file!", this);
        return;
    }
    wxArrayInt selected;
    if (GetSelections(selected) == 0) {
        ShowInfo("Delete failed! No selected file!", this);
        return;
    }
    if (!Confirm("Are you sure you want to remove the selected items from the list?")) return;
    // Selected rows outside the current count are dropped.
    std::vector<bool> marked(GetItemCount(), false);
    for (int row : selected)
        if (row >= 0 && row < static_cast<int>(marked.size())) marked[row] = true;
    DeleteMarkedRows(marked);
}

void SelectWindowVERANTH::OnMenuClearFiles(wxCommandEvent&) {
    if (RunGoesOn()) return;
    if (GetItemCount() == 0) {
        ShowInfo("Clear failed! No file!", this);
        return;
    }
    if (!Confirm("Are you sure you want to clear all the items from the list?")) return;
    ApplyPendingReports();
    m_grid->DeleteRows(0, m_grid->GetNumberRows());
    // Done flags are cleared with the rows so both stay the same length.
    m_doneFlags.clear();
}

void SelectWindowVERANTH::MoveSelectedRow(int step, const wxString& manySelectedText) {
    if (RunGoesOn()) return;
    if (GetItemCount() == 0) {
        ShowInfo("Move failed! No file!", this);
        return;
    }
    wxArrayInt selected;
    const int count = GetSelections(selected);
    if (count == 0) {
        ShowInfo("Move failed! No selected file!", this);
        return;
    }
    if (count > 1) {
        ShowInfo(manySelectedText, this);
        return;
    }
    const int row = selected[0];
    const int target = row + step;
    if (target < 0 || target >= GetItemCount()) return;
    // Exchanging target with row leaves the selection on target. Row 2 moved up swaps rows 1 and 2
    // and selects row 1. The top row moved up gives target -1, so nothing happens.
    ExchangeRow(target, row);
}

void SelectWindowVERANTH::OnMenuMoveUp(wxCommandEvent&) {
    MoveSelectedRow(-1, "Move up failed! Please select one file!");
}

void SelectWindowVERANTH::OnMenuMoveDown(wxCommandEvent&) {
    MoveSelectedRow(1, "Move down failed! Please select one file!");
}

// ---------------------------------------------------------------------------
// Around a run

SelectWindowVERANTH* SelectWindowVERANTH::DisableMenuItem() {
    // Only OnMouseRight reads this flag; menu commands and keys still work.
    m_menuDisabled = true;
    return this;
}

SelectWindowVERANTH* SelectWindowVERANTH::EnableMenuItem() {
    m_grid->ForceRefresh();
    m_menuDisabled = false;
    return this;
}

void SelectWindowVERANTH::OnRefreshSelectStatus(wxCommandEvent&) {
    // Does nothing unless m_transform is set.
    if (!m_transform) return;
    ApplyPendingReports();  // a late "Finished" must not set a flag again afterwards
    // Each row's done flag is reset and its status cell cleared through the same path as a
    // report's clear.
    for (int row = 0; row < GetItemCount(); ++row) {
        m_doneFlags[row] = 0;
        FjGridCellRenderCommandEvent clear(wxEVT_REFRESH_CELL, GetId());
        clear.SetRow(row).SetColumn(m_drawProgressColumn).SetRenderType(kRenderClear);
        OnRefreshCell(clear);
    }
    m_transform = false;
}

// ---------------------------------------------------------------------------
// Grid input

void SelectWindowVERANTH::OnKeyProcess(wxKeyEvent& event) {
    // Consumed in every case: the grid's own keys never move the cursor or
    // start an edit.
    if (event.CmdDown() && event.GetKeyCode() == 'A') {
        // The event is never skipped, so the grid never sees these keys.
        m_grid->SelectAll();
    } else if (event.GetKeyCode() == WXK_DELETE) {
        wxCommandEvent command(wxEVT_MENU, listcmd::kDeleteSelected);
        // The Delete key goes through the same checks and confirmation as the menu command.
        OnMenuDeleteFile(command);
    }
}

void SelectWindowVERANTH::OnMouseRight(wxMouseEvent& event) {
    if (m_menuDisabled) return;
    wxMenu menu;
    menu.Append(listcmd::kAddFiles, "Add File");
    menu.Append(listcmd::kDeleteSelected, "Delete");
    menu.Append(listcmd::kClearAll, "Clear All");
    menu.AppendSeparator();
    menu.Append(listcmd::kEncryptSelected, "Encrypt Selected");
    // The click arrives in grid-window coordinates and is converted through the screen into the
    // list's coordinates.
    const wxPoint onScreen = m_grid->GetGridWindow()->ClientToScreen(event.GetPosition());
    PopupContextMenu(menu, ScreenToClient(onScreen));
}

void SelectWindowVERANTH::PopupContextMenu(wxMenu& menu, const wxPoint& pos) { PopupMenu(&menu, pos); }

void SelectWindowVERANTH::OnCellLeftDown(wxGridEvent& event) {
    const int row = event.GetRow();
    // Only a click in the hidden column of a row whose code is "1" asks for a password. The
    // current password is prefilled, and Cancel keeps it.
    if (event.GetCol() == kHiddenColumn && GetString(row, kCodeColumn) == "1") {
        wxPasswordEntryDialog dialog(this, "Please enter the open file password.", GetDialogTitle(),
                                     GetString(row, kPasswordColumn), wxOK | wxCANCEL | wxCENTRE);
        if (dialog.ShowModal() == wxID_OK) m_grid->SetCellValue(row, kPasswordColumn, dialog.GetValue());
    }
    // Skipped so that the grid still selects the clicked row.
    event.Skip();
}

void SelectWindowVERANTH::OnSelectCell(wxGridEvent& event) { event.Skip(); }

void SelectWindowVERANTH::OnChangeCell(wxGridEvent& event) {
    if (GetItemCount() == 0) return;
    const int row = event.GetRow();
    wxString name = GetString(row, kPagesColumn);
    if (!IsValidOutputName(name)) {
        ShowInfo("Invalid file name!", this);
        // An invalid name is reset to the hidden column's text without its last extension:
        // "report.pdf" becomes "report".
        m_grid->SetCellValue(row, kPagesColumn, GetString(row, kHiddenColumn).BeforeLast('.'));
    }
}

void SelectWindowVERANTH::OnOK(wxCommandEvent& event) {
    auto* source = dynamic_cast<wxWindow*>(event.GetEventObject());
    // Expects the event to come from a control whose parent is the text-entry dialog; otherwise
    // nothing happens.
    auto* dialog = source ? dynamic_cast<wxTextEntryDialog*>(source->GetParent()) : nullptr;
    // The dialog copies its field into its value only once it has ended, so
    // what was typed is read from the field itself.
    wxTextCtrl* field = dialog ? TextFieldOf(dialog) : nullptr;
    if (!field) return;
    wxString text = field->GetValue();
    // Trims trailing whitespace only, so a name of spaces becomes empty.
    text.Trim(true);
    if (text.empty()) {
        ShowInfo("Invalid file name!");
        // The dialog stays open for another try.
        return;
    }
    dialog->SetValue(text);
    dialog->EndModal(wxID_OK);
}
