#include "window/main/select_window_veranth.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <set>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

#include "app/domain_config.h"
#include "app/file_util.h"
#include "app/product.h"
#include "app/product_hooks.h"
#include "app/run_state.h"
#include "app/string_util.h"
#include "job/convert_task.h"
#include "job/path_list.h"
#include "job/run_reports.h"
#include "window/base/jx_grid_cell_renderer.h"
#include "window/base/vq_grid.h"
#include "window/main/dnd_file.h"
#include "window/main/output_window.h"
#include "window/main/start_window.h"
#include "window/main/wz_competence_pane.h"

wxIMPLEMENT_DYNAMIC_CLASS(SelectWindowVERANTH, SelectWindow);

namespace {

enum ListCommand {
    kCmdAddFile = 2016,
    kCmdClearFiles = 2018,
    kCmdDeleteFile = 2019,
    kCmdMoveUp = 2020,
    kCmdMoveDown = 2021,
    kCmdEncryptSelected = 2022
};

const int kGridId = 2015;
const int kNameColumn = 1;
const int kSizeColumn = 2;
const int kPagesColumn = 3;
const int kStatusColumn = 4;
const int kPathColumn = 5;
const int kPasswordColumn = 6;
const int kCodeColumn = 7;
const int kProbeRowTexts = 6;
const wxColour kLabelGrey(232, 232, 232);
const char kPathSeparator = '|';

// The path list's pieces: an empty piece between two separators is a path,
// the empty rest after the last separator is not.
wxArrayString SplitPathList(const wxString& pathList) {
    wxArrayString paths;
    size_t start = 0;
    for (size_t end = pathList.find(kPathSeparator); end != wxString::npos;
         end = pathList.find(kPathSeparator, start)) {
        paths.Add(pathList.substr(start, end - start));
        start = end + 1;
    }
    if (start < pathList.length()) paths.Add(pathList.substr(start));
    return paths;
}

// An existing entry that is not a regular file (a FIFO, device or socket):
// opening it to learn its size could block for ever.
bool IsSpecialFile(const wxString& path) {
    struct stat info;
    if (::stat(path.utf8_str(), &info) != 0) return false;
    return !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

// The PDF methods use only the first 32 bytes of a password, so two that
// agree there open the file alike.  Compared both by characters (one byte
// each in the handler's encoding) and by UTF-8 bytes (used for characters
// that encoding lacks), refusing the pair when either says they agree.
bool SamePasswordForPdf(const wxString& user, const wxString& owner) {
    const size_t kUsedBytes = 32;
    if (user.Left(kUsedBytes) == owner.Left(kUsedBytes)) return true;
    const std::string userBytes(user.utf8_str().data());
    const std::string ownerBytes(owner.utf8_str().data());
    return userBytes.substr(0, kUsedBytes) == ownerBytes.substr(0, kUsedBytes);
}

// The first failing password check's message, or the empty text.
wxString PasswordRefusal(const PdfPermitInfoStruct& info, bool userChecked, bool ownerChecked) {
    const wxString& user = info.userPassword;
    const wxString& owner = info.ownerPassword;
    if (userChecked && user.empty()) return "No user password provided.";
    if (ownerChecked && owner.empty()) return "No owner password provided.";
    if ((user.empty() && owner.empty()) || (!userChecked && !ownerChecked))
        return "Please provide password to encrypt pdf file(s).";
    if (SamePasswordForPdf(user, owner)) return "The User and Owner Passwords cannot be the same.";
    return wxEmptyString;
}

// Repaints the list while files are added: at once for the first new row,
// then at most every 50 ms, before each message (so that it shows the rows
// added so far) and after the last row.  A repaint per row would cost far
// more than probing a small file.
class RowPainter {
public:
    explicit RowPainter(wxWindow* list) : list_(list) {}
    ~RowPainter() { PaintNow(); }
    RowPainter(const RowPainter&) = delete;
    RowPainter& operator=(const RowPainter&) = delete;

    void RowAdded() {
        pending_ = true;
        if (!painted_ || std::chrono::steady_clock::now() - lastPaint_ >= kInterval) PaintNow();
    }
    void PaintNow() {
        if (!pending_) return;
        list_->Refresh();
        list_->Update();
        pending_ = false;
        painted_ = true;
        lastPaint_ = std::chrono::steady_clock::now();
    }

private:
    static constexpr std::chrono::milliseconds kInterval{50};
    wxWindow* list_;
    bool pending_ = false;
    bool painted_ = false;
    std::chrono::steady_clock::time_point lastPaint_;
};

}  // namespace

wxBEGIN_EVENT_TABLE(SelectWindowVERANTH, SelectWindow)
    EVT_MENU(kCmdAddFile, SelectWindowVERANTH::OnAddFile)
    EVT_MENU(kCmdDeleteFile, SelectWindowVERANTH::OnMenuDeleteFile)
    EVT_MENU(kCmdClearFiles, SelectWindowVERANTH::OnMenuClearFiles)
    EVT_MENU(kCmdMoveUp, SelectWindowVERANTH::OnMenuMoveUp)
    EVT_MENU(kCmdMoveDown, SelectWindowVERANTH::OnMenuMoveDown)
    EVT_MENU(kCmdEncryptSelected, SelectWindowVERANTH::OnSelectedConvert)
    EVT_MENU(kIdSettingChanged, SelectWindowVERANTH::OnRefreshSelectStatus)
    EVT_COMMAND(wxID_ANY, wxEVT_START_CLICKED, SelectWindowVERANTH::OnAllConvert)
    EVT_GRID_SELECT_CELL(SelectWindowVERANTH::OnSelectCell)
    EVT_GRID_CELL_CHANGED(SelectWindowVERANTH::OnChangeCell)
    EVT_COMMAND(wxID_ANY, wxEVT_MENU_SELECT_ALL, SelectWindowVERANTH::SelectAll)
    EVT_COMMAND(wxID_ANY, wxEVT_MENU_SELECT_INVERT, SelectWindowVERANTH::SelectInvert)
wxEND_EVENT_TABLE()

SelectWindowVERANTH::SelectWindowVERANTH() : m_titles(new std::vector<wxString>) {}

SelectWindowVERANTH::SelectWindowVERANTH(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos,
                                         const wxSize& size, long style)
    : m_titles(new std::vector<wxString>) {
    m_transform = false;
    Create(background, parent, id, pos, size, style);
}

SelectWindowVERANTH::~SelectWindowVERANTH() { delete m_titles; }

// ---------------------------------------------------------------------------
// Creation and columns

bool SelectWindowVERANTH::Create(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos,
                                 const wxSize& size, long style) {
    if (!SelectWindow::Create(background, parent, id, pos, size, style)) return false;
    const wxSize listSize = GetSize();
    m_grid = new VqGrid(this, kGridId, wxPoint(0, 0), wxSize(listSize.GetWidth() - 1, listSize.GetHeight()),
                        wxWANTS_CHARS, "grid");
    m_grid->Bind(wxEVT_SCROLLWIN_THUMBTRACK, &SelectWindowVERANTH::OnTextGridScrollChange, this);
    m_grid->Bind(wxEVT_SCROLLWIN_THUMBRELEASE, &SelectWindowVERANTH::OnTextGridScrollChange, this);
    SetDropTarget(new DnDFile(m_grid));
    m_grid->SetDropTarget(new DnDFile(nullptr));
    InitGrid();
    return true;
}

void SelectWindowVERANTH::InitGrid() {
    m_grid->CreateGrid(0, 0, wxGrid::wxGridSelectCells);
    m_grid->SetColLabelSize(20);
    m_grid->SetRowLabelSize(20);
    m_grid->SetScrollLineX(1);
    m_grid->SetLabelFont(m_grid->GetDefaultCellFont());
    m_grid->SetSelectionMode(wxGrid::wxGridSelectRows);
    m_grid->HideCellEditControl();
    m_grid->SetLabelBackgroundColour(kLabelGrey);
    m_grid->EnableEditing(true);
    m_grid->SetCellHighlightPenWidth(0);
    m_grid->SetGridLineColour(kLabelGrey);
    m_grid->EnableDragRowSize(false);
    m_grid->EnableDragColSize(false);
    m_grid->GetGridWindow()->Bind(wxEVT_KEY_DOWN, &SelectWindowVERANTH::OnKeyProcess, this);
    m_grid->GetGridWindow()->Bind(wxEVT_RIGHT_UP, &SelectWindowVERANTH::OnMouseRight, this);
    m_grid->Bind(wxEVT_GRID_CELL_LEFT_CLICK, &SelectWindowVERANTH::OnCellLeftDown, this);
    m_grid->Show();
}

wxString SelectWindowVERANTH::AddTitle(wxString title, int width, bool shown) {
    m_titles->push_back(title);
    const int col = static_cast<int>(m_titles->size()) - 1;
    m_grid->InsertCols(col, 1);
    if (shown) {
        m_grid->ShowCol(col);
        m_grid->SetColLabelValue(col, title);
        m_grid->SetColSize(col, width);
        m_grid->SetColLabelAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
    } else {
        m_grid->HideCol(col);
    }
    return m_titles->back();
}

void SelectWindowVERANTH::ChangeGridColumnName(int col, wxString title) {
    if (col < 0 || col >= static_cast<int>(m_titles->size()) || col >= m_grid->GetNumberCols()) return;
    m_grid->SetColLabelValue(col, title);
    (*m_titles)[col] = title;
}

SelectWindowVERANTH* SelectWindowVERANTH::AddDefaultOutputType(const wxString& type) {
    m_outputTypes.Add(type);
    return this;
}

SelectWindowVERANTH* SelectWindowVERANTH::ClearOutputType() {
    m_outputTypes.Clear();
    return this;
}

SelectWindowVERANTH* SelectWindowVERANTH::SetFileProcessCallback(FileProcessCallback callback) {
    m_fileProcessCallback = callback;
    return this;
}

// ---------------------------------------------------------------------------
// Rows and adding files

SelectWindowVERANTH* SelectWindowVERANTH::Append(const wxArrayString& probeRow) {
    const int row = m_grid->GetNumberRows();
    m_grid->InsertRows(row, 1);
    m_doneFlags.push_back(0);
    InitRow(row, probeRow);
    return this;
}

void SelectWindowVERANTH::InitRow(int row, const wxArrayString& probeRow) {
    const int cols = m_grid->GetNumberCols();
    auto text = [&probeRow](size_t i) { return i < probeRow.size() ? probeRow[i] : wxString(); };
    // Columns the frame has not added yet are left out.
    auto shownCell = [&](int col, const wxString& value) {
        if (col >= cols) return;
        m_grid->SetCellValue(row, col, value);
        m_grid->SetCellAlignment(row, col, wxALIGN_LEFT, wxALIGN_CENTRE);
        m_grid->SetReadOnly(row, col);
    };
    auto hiddenCell = [&](int col, const wxString& value) {
        if (col < cols) m_grid->SetCellValue(row, col, value);
    };
    shownCell(kNameColumn, text(1));
    shownCell(kSizeColumn, text(2));
    shownCell(kPagesColumn, text(4));
    if (kStatusColumn < cols) {
        m_grid->SetCellAlignment(row, kStatusColumn, wxALIGN_LEFT, wxALIGN_CENTRE);
        m_grid->SetCellRenderer(row, kStatusColumn, new JxGridCellRenderer);
        m_grid->SetReadOnly(row, kStatusColumn);
    }
    hiddenCell(kPathColumn, text(0));
    hiddenCell(kPasswordColumn, wxEmptyString);
    hiddenCell(kCodeColumn, text(5));
}

void SelectWindowVERANTH::AddFiles(const wxString& pathList) {
    // The frame sets the probe before the list can be used; without one
    // nothing can be told about a file, so nothing is added.
    if (!m_fileProcessCallback) return;
    RowPainter painter(this);
    for (const wxString& path : SplitPathList(pathList)) {
        if (kConfig) kConfig->SetLastConvertDir(path.BeforeLast('/'));
        if (IsSpecialFile(path)) {
            painter.PaintNow();
            Inform(" Fail to open " + path.AfterLast('/') + ", it may be destroyed!");
            continue;
        }
        if (FileUtil::GetFileSize(path) == 0) {
            painter.PaintNow();
            Inform(wxString::Format(" It's not a valid file,file size is %dKB.  \n", 0) + path);
            continue;
        }
        const wxArrayString probeRow = m_fileProcessCallback(path);
        if (probeRow.empty()) continue;
        long code = -1;
        if (probeRow.size() < kProbeRowTexts || !probeRow[5].ToLong(&code)) code = -1;
        if (code == 0 || code == 2) {
            Append(probeRow);
            painter.RowAdded();
        } else {
            painter.PaintNow();
            ReportRefusedFile(path, probeRow);
        }
    }
}

void SelectWindowVERANTH::ReportRefusedFile(const wxString& path, const wxArrayString& probeRow) {
    const wxString name = probeRow.size() > 1 ? probeRow[1] : path.AfterLast('/');
    const wxString code = probeRow.size() > 5 ? probeRow[5] : wxString();
    if (code == "4") {
        Inform(name + " is already encrypted!");
    } else if (code == "5") {
        Inform(" Fail to open " + name + ", it may be destroyed!");
    } else {
        Inform(name + " can't support!");
    }
}

void SelectWindowVERANTH::OnAddFile(wxCommandEvent&) {
    const wxString pathList = AddFileDialog(kConfig ? kConfig->GetLastConvertDir() : wxString());
    if (pathList.empty()) return;
    AddFiles(pathList);
}

int SelectWindowVERANTH::GetItemCount() { return m_grid ? m_grid->GetNumberRows() : 0; }

wxString SelectWindowVERANTH::GetString(int row, int col) {
    if (!m_grid || row < 0 || row >= m_grid->GetNumberRows() || col < 0 || col >= m_grid->GetNumberCols())
        return wxEmptyString;
    return m_grid->GetCellValue(row, col);
}

// ---------------------------------------------------------------------------
// Selection

int SelectWindowVERANTH::GetSelections(wxArrayInt& rows) {
    rows = m_grid->GetSelectedRows();
    rows.Sort(ArrayIntSortAscendingCompare);
    return static_cast<int>(rows.size());
}

void SelectWindowVERANTH::SelectAll(wxCommandEvent&) { m_grid->SelectAll(); }

void SelectWindowVERANTH::SelectInvert(wxCommandEvent&) {
    const wxArrayInt selected = m_grid->GetSelectedRows();
    if (selected.empty()) {
        m_grid->SelectAll();
    } else {
        std::vector<bool> wasSelected(m_grid->GetNumberRows(), false);
        for (int row : selected)
            if (row >= 0 && row < static_cast<int>(wasSelected.size())) wasSelected[row] = true;
        m_grid->ClearSelection();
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
    return status == kConvertRunning || status == kConvertStopRequested;
}

void SelectWindowVERANTH::Inform(const wxString& text) {
    wxMessageBox(text, GetDialogTitle(), wxOK | wxICON_INFORMATION, this);
}

bool SelectWindowVERANTH::Confirm(const wxString& text) {
    wxMessageDialog dialog(this, text, GetDialogTitle(), wxOK | wxCANCEL | wxICON_INFORMATION);
    return dialog.ShowModal() != wxID_CANCEL;
}

void SelectWindowVERANTH::ExchangeRow(int a, int b) {
    const int rows = m_grid->GetNumberRows();
    if (a < 0 || b < 0 || a >= rows || b >= rows) return;
    ApplyPendingReports();
    for (int col = 0; col < m_grid->GetNumberCols(); ++col) {
        const wxString textA = m_grid->GetCellValue(a, col);
        m_grid->SetCellValue(a, col, m_grid->GetCellValue(b, col));
        m_grid->SetCellValue(b, col, textA);
        auto* cellA = dynamic_cast<JxGridCellRenderer*>(m_grid->GetCellRenderer(a, col));
        auto* cellB = dynamic_cast<JxGridCellRenderer*>(m_grid->GetCellRenderer(b, col));
        if (cellA && cellB && cellA != cellB) {
            const wxString drawA = cellA->GetDrawStr();
            const wxColour colourA = cellA->GetBrushColor();
            std::swap(cellA->progressPercent, cellB->progressPercent);
            cellA->SetDrawStr(cellB->GetDrawStr());
            cellA->SetBrushColor(cellB->GetBrushColor());
            cellB->SetDrawStr(drawA);
            cellB->SetBrushColor(colourA);
        }
    }
    std::swap(m_doneFlags[a], m_doneFlags[b]);
    SetSelection(a);
    m_grid->ForceRefresh();
}

void SelectWindowVERANTH::DeleteItem(int row) {
    const int rows = m_grid->GetNumberRows();
    if (row < 0 || row >= rows) return;
    ApplyPendingReports();
    if (rows > 1) SetSelection(row == rows - 1 ? row - 1 : row + 1);
    m_grid->DeleteRows(row, 1);
    m_doneFlags.erase(m_doneFlags.begin() + row);
}

void SelectWindowVERANTH::DeleteMarkedRows(const std::vector<bool>& marked) {
    ApplyPendingReports();
    // One batch: the grid repaints once, after the last row has gone.
    m_grid->BeginBatch();
    for (int row = static_cast<int>(marked.size()) - 1; row >= 0; --row) {
        if (!marked[row]) continue;
        int first = row;
        while (first > 0 && marked[first - 1]) --first;
        m_grid->DeleteRows(first, row - first + 1);
        m_doneFlags.erase(m_doneFlags.begin() + first, m_doneFlags.begin() + row + 1);
        row = first;
    }
    m_grid->EndBatch();
}

void SelectWindowVERANTH::OnMenuDeleteFile(wxCommandEvent&) {
    if (RunGoesOn()) return;
    if (GetItemCount() == 0) {
        Inform("Delete failed! No file!");
        return;
    }
    wxArrayInt selected;
    if (GetSelections(selected) == 0) {
        Inform("Delete failed! No selected file!");
        return;
    }
    if (!Confirm("Are you sure you want to remove the selected items from the list?")) return;
    std::vector<bool> marked(GetItemCount(), false);
    for (int row : selected)
        if (row >= 0 && row < static_cast<int>(marked.size())) marked[row] = true;
    DeleteMarkedRows(marked);
}

void SelectWindowVERANTH::OnMenuClearFiles(wxCommandEvent&) {
    if (RunGoesOn()) return;
    if (GetItemCount() == 0) {
        Inform("Clear failed! No file!");
        return;
    }
    if (!Confirm("Are you sure you want to clear all the items from the list?")) return;
    ApplyPendingReports();
    m_grid->DeleteRows(0, m_grid->GetNumberRows());
    m_doneFlags.clear();
}

void SelectWindowVERANTH::MoveSelectedRow(int step, const wxString& manySelectedText) {
    if (RunGoesOn()) return;
    if (GetItemCount() == 0) {
        Inform("Move failed! No file!");
        return;
    }
    wxArrayInt selected;
    const int count = GetSelections(selected);
    if (count == 0) {
        Inform("Move failed! No selected file!");
        return;
    }
    if (count > 1) {
        Inform(manySelectedText);
        return;
    }
    const int row = selected[0];
    const int target = row + step;
    if (target < 0 || target >= GetItemCount()) return;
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
    m_menuDisabled = true;
    return this;
}

SelectWindowVERANTH* SelectWindowVERANTH::EnableMenuItem() {
    m_grid->ForceRefresh();
    m_menuDisabled = false;
    return this;
}

void SelectWindowVERANTH::OnRefreshSelectStatus(wxCommandEvent&) {
    if (!m_transform) return;
    ApplyPendingReports();  // a late "Finished" must not set a flag again afterwards
    for (int row = 0; row < GetItemCount(); ++row) {
        m_doneFlags[row] = 0;
        FjGridCellRenderCommandEvent clear(wxEVT_REFRESH_CELL, GetId());
        clear.SetRow(row).SetColumn(m_drawProgressColumn).SetRenderType(kRenderClear);
        OnRefreshCell(clear);
    }
    m_transform = false;
}

void SelectWindowVERANTH::OnAllConvert(wxCommandEvent&) {
    if (!kConfig || kConfig->GetLastOutputDir().empty()) {
        wxMessageBox("Output folder is empty.", GetWholeProductAlias(), wxOK | wxICON_INFORMATION, this);
        return;
    }
    m_convertRows.Clear();
    const int rows = GetItemCount();
    for (int row = 0; row < rows; ++row) m_convertRows.Add(row);
    ConvertFile(rows);
}

void SelectWindowVERANTH::OnSelectedConvert(wxCommandEvent&) {
    if (!kConfig || kConfig->GetLastOutputDir().empty()) {
        wxMessageBox("Output folder is empty.", GetWholeProductAlias(), wxOK | wxICON_INFORMATION, this);
        return;
    }
    const int count = GetSelections(m_convertRows);
    ConvertFile(count);
}

void SelectWindowVERANTH::ConvertFile(int count) {
    if (count == 0) return;
    PdfPermitInfoStruct info;
    bool userChecked = false;
    bool ownerChecked = false;
    if (auto* pane = dynamic_cast<WzCompetencePane*>(wxWindow::FindWindowById(kIdSettingsPane))) {
        info = pane->GetPdfPermitInfo();
        userChecked = pane->GetUserPasswordCheckBoxStatus();
        ownerChecked = pane->GetOwnerPasswordCheckBoxStatus();
    }
    const wxString refusal = PasswordRefusal(info, userChecked, ownerChecked);
    if (!refusal.empty()) {
        Inform(refusal);
        return;
    }
    auto* outputPane = dynamic_cast<OutputWindow*>(wxWindow::FindWindowById(kIdOutputPane));
    const wxString outputDir = outputPane ? outputPane->GetFolderPath() : wxString();
    if (outputDir.empty() || !wxFileName::DirExists(ToSlashSeparators(outputDir))) {
        wxMessageBox("Output directory doesn't exist.", GetDialogTitle(), wxOK | wxICON_INFORMATION, nullptr);
        return;
    }

    SendDisableWindowEvent();
    kConvertStatus.store(kConvertRunning);
    if (auto* startPane = dynamic_cast<StartWindow*>(wxWindow::FindWindowById(kIdStartPane)))
        startPane->ChangeButton();
    ConvertRunInput* input = TakeRunInput(info, userChecked, ownerChecked, outputDir);
    // On failure the task's tear-down has already restored the run state.
    if (!StartConvertTask(input)) Inform("The encryption could not be started. Please try again.");
}

ConvertRunInput* SelectWindowVERANTH::TakeRunInput(const PdfPermitInfoStruct& info, bool userChecked,
                                                    bool ownerChecked, const wxString& outputDir) {
    auto* input = new ConvertRunInput;
    std::set<int> taken;
    const int rows = GetItemCount();
    for (int row : m_convertRows) {
        if (row < 0 || row >= rows || m_doneFlags[row] == 1 || !taken.insert(row).second) continue;
        ConvertRunItem item;
        item.row = row;
        item.sourcePath = GetString(row, kPathColumn);
        item.fileName = GetString(row, kNameColumn);
        input->items.push_back(item);
    }
    input->outputDir = outputDir;
    input->permitInfo = info;
    input->userPasswordChecked = userChecked;
    input->ownerPasswordChecked = ownerChecked;
    input->statusColumn = GetDrawProgressColumn();
    input->listHandler = GetReportHandler();
    if (wxWindow* outputPane = wxWindow::FindWindowById(kIdOutputPane))
        input->outputPaneHandler = outputPane->GetEventHandler();
    if (wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr) {
        input->topWindowHandler = top->GetEventHandler();
        input->topWindowId = top->GetId();
    }
    return input;
}

// ---------------------------------------------------------------------------
// Grid input

void SelectWindowVERANTH::OnKeyProcess(wxKeyEvent& event) {
    // Consumed in every case: the grid's own keys never move the cursor or
    // start an edit.
    if (event.CmdDown() && event.GetKeyCode() == 'A') {
        m_grid->SelectAll();
    } else if (event.GetKeyCode() == WXK_DELETE) {
        wxCommandEvent command(wxEVT_MENU, kCmdDeleteFile);
        OnMenuDeleteFile(command);
    }
}

void SelectWindowVERANTH::OnMouseRight(wxMouseEvent& event) {
    if (m_menuDisabled) return;
    wxMenu menu;
    menu.Append(kCmdAddFile, "Add File");
    menu.Append(kCmdDeleteFile, "Delete");
    menu.Append(kCmdClearFiles, "Clear All");
    menu.AppendSeparator();
    menu.Append(kCmdEncryptSelected, "Encrypt Selected");
    const wxPoint onScreen = m_grid->GetGridWindow()->ClientToScreen(event.GetPosition());
    PopupContextMenu(menu, ScreenToClient(onScreen));
}

void SelectWindowVERANTH::PopupContextMenu(wxMenu& menu, const wxPoint& pos) { PopupMenu(&menu, pos); }

void SelectWindowVERANTH::OnCellLeftDown(wxGridEvent& event) {
    const int row = event.GetRow();
    if (event.GetCol() == 0 && GetString(row, kCodeColumn) == "1") {
        wxPasswordEntryDialog dialog(this, "Please enter the open file password.", GetDialogTitle(),
                                     GetString(row, kPasswordColumn), wxOK | wxCANCEL | wxCENTRE);
        if (dialog.ShowModal() == wxID_OK) m_grid->SetCellValue(row, kPasswordColumn, dialog.GetValue());
    }
    event.Skip();
}

void SelectWindowVERANTH::OnSelectCell(wxGridEvent& event) { event.Skip(); }

void SelectWindowVERANTH::OnChangeCell(wxGridEvent& event) {
    if (GetItemCount() == 0) return;
    const int row = event.GetRow();
    wxString name = GetString(row, kPagesColumn);
    if (!IsValidOutputName(name)) {
        Inform("Invalid file name!");
        m_grid->SetCellValue(row, kPagesColumn, GetString(row, 0).BeforeLast('.'));
    }
}

void SelectWindowVERANTH::OnTextGridScrollChange(wxScrollWinEvent& event) {
    m_grid->ForceRefresh();
    event.Skip();
}

void SelectWindowVERANTH::OnOK(wxCommandEvent& event) {
    auto* source = dynamic_cast<wxWindow*>(event.GetEventObject());
    auto* dialog = source ? dynamic_cast<wxTextEntryDialog*>(source->GetParent()) : nullptr;
    if (!dialog) return;
    wxString text = dialog->GetValue();
    text.Trim(true);
    if (text.empty()) {
        wxMessageBox("Invalid file name!", GetDialogTitle(), wxOK | wxICON_INFORMATION, nullptr);
        return;
    }
    dialog->SetValue(text);
    dialog->EndModal(wxID_OK);
}
