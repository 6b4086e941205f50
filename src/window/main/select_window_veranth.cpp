// The file list: creation, the grid and its columns, and adding files.
#include "window/main/select_window_veranth.h"

#include <chrono>

#include "app/domain_config.h"
#include "app/file_util.h"
#include "app/product.h"
#include "app/run_state.h"
#include "job/path_list.h"
#include "window/base/jx_grid_cell_renderer.h"
#include "window/base/vq_grid.h"
#include "window/main/dnd_file.h"
#include "window/main/frame_list_commands.h"
#include "window/main/select_window_veranth_ids.h"
#include "window/main/theme_colours.h"

using namespace veranthlist;

// Pairs with the default constructor, which builds the object without calling Create; only the
// second constructor calls Create itself.
wxIMPLEMENT_DYNAMIC_CLASS(SelectWindowVERANTH, SelectWindow);

namespace {

const int kGridId = 2015;
// InitRow reads the probe row by index: 0 path, 1 name, 2 size, 4 pages and 5 status code, so six
// texts are the least a usable row can have.
const int kProbeRowTexts = 6;
const wxColour kLabelGrey(232, 232, 232);
// Why a path is refused before the probe sees it; empty when it may be
// probed.  A FIFO or device has no size and is never opened here; the probe
// refuses it as a file that cannot be opened.
wxString RefusalBeforeProbe(const wxString& path) {
    // Any size of 0 refuses the path before the probe runs; the message always reads 0KB and puts
    // the path on the line after it.
    if (FileUtil::GetFileSize(path) == 0)
        return wxString::Format(" It's not a valid file,file size is %dKB.  \n", 0) + path;
    return wxEmptyString;
}

// Status codes 0 and 2 are usable files.
bool IsUsableProbeRow(const wxArrayString& probeRow) {
    // The code stays -1 when the sixth text is not a number, so "abc" or an empty text refuses the
    // row, while "0" or "2" accepts it.
    long code = -1;
    if (probeRow.size() < kProbeRowTexts || !probeRow[5].ToLong(&code)) return false;
    return code == 0 || code == 2;
}

wxString ProbeRefusal(const wxString& path, const wxArrayString& probeRow) {
    // A row with no name text falls back to the part of the path after the last '/', so
    // "/a/b/x.pdf" gives "x.pdf".
    const wxString name = probeRow.size() > 1 ? probeRow[1] : path.AfterLast('/');
    const wxString code = probeRow.size() > 5 ? probeRow[5] : wxString();
    if (code == "4") return name + " is already encrypted!";
    if (code == "5") return " Fail to open " + name + ", it may be destroyed!";
    // Any other code, including a missing sixth text, gets this generic refusal.
    return name + " can't support!";
}

// Repaints the list while files are added: at once for the first new row,
// then at most every 50 ms, before each message (so that it shows the rows
// added so far) and after the last row.  A repaint per row would cost far
// more than probing a small file.
class RowPainter {
public:
    explicit RowPainter(wxWindow* list) : list_(list) {}
    // The destructor paints whatever is still pending, so the last rows show when AddFiles
    // returns.
    ~RowPainter() { PaintNow(); }
    RowPainter(const RowPainter&) = delete;
    RowPainter& operator=(const RowPainter&) = delete;

    void RowAdded() {
        pending_ = true;
        // The first row paints at once because painted_ is false. After that a row paints only if
        // 50 ms have passed. With rows at 0, 10, 20 and 60 ms, painting happens at 0 and 60, and
        // the destructor covers any rows left over.
        if (!painted_ || std::chrono::steady_clock::now() - lastPaint_ >= kInterval) PaintNow();
    }
    void PaintNow() {
        // Nothing is drawn when no row was added since the last paint, so PaintNow before a
        // message is cheap after a repaint.
        if (!pending_) return;
        list_->Refresh();
        // Update paints at once, because AddFiles keeps running without returning to the event
        // loop.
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
    EVT_MENU(listcmd::kAddFiles, SelectWindowVERANTH::OnAddFile)
    EVT_MENU(listcmd::kDeleteSelected, SelectWindowVERANTH::OnMenuDeleteFile)
    EVT_MENU(listcmd::kClearAll, SelectWindowVERANTH::OnMenuClearFiles)
    EVT_MENU(listcmd::kMoveUp, SelectWindowVERANTH::OnMenuMoveUp)
    EVT_MENU(listcmd::kMoveDown, SelectWindowVERANTH::OnMenuMoveDown)
    EVT_MENU(listcmd::kEncryptSelected, SelectWindowVERANTH::OnSelectedConvert)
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
    // Set before Create, because Create builds the grid and its handlers may read m_transform.
    m_transform = false;
    Create(background, parent, id, pos, size, style);
}

// m_titles is allocated by both constructors and owned here.
SelectWindowVERANTH::~SelectWindowVERANTH() { delete m_titles; }

// ---------------------------------------------------------------------------
// Creation and columns

bool SelectWindowVERANTH::Create(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos,
                                 const wxSize& size, long style) {
    // When the base window cannot be created, no grid is made and the caller gets false.
    if (!SelectWindow::Create(background, parent, id, pos, size, style)) return false;
    const wxSize listSize = GetSize();
    // The grid is one pixel narrower than the window and fills its height.
    m_grid = new VqGrid(this, kGridId, wxPoint(0, 0), wxSize(listSize.GetWidth() - 1, listSize.GetHeight()),
                        wxWANTS_CHARS, "grid");
    // Dragging the scrollbar thumb forces a full repaint. The event is skipped so the grid still
    // scrolls.
    m_grid->Bind(wxEVT_SCROLLWIN_THUMBTRACK, &SelectWindowVERANTH::OnTextGridScrollChange, this);
    m_grid->Bind(wxEVT_SCROLLWIN_THUMBRELEASE, &SelectWindowVERANTH::OnTextGridScrollChange, this);
    SetDropTarget(new DnDFile(m_grid));
    // Both the window and the grid accept drops, but only the window's target is handed the grid.
    m_grid->SetDropTarget(new DnDFile(nullptr));
    InitGrid();
    return true;
}

void SelectWindowVERANTH::InitGrid() {
    // The grid starts empty: AddTitle adds the columns and Append adds the rows.
    m_grid->CreateGrid(0, 0, wxGrid::wxGridSelectCells);
    m_grid->SetColLabelSize(20);
    m_grid->SetRowLabelSize(20);
    m_grid->SetScrollLineX(1);
    m_grid->SetLabelFont(m_grid->GetDefaultCellFont());
    // Whole-row selection is what GetSelections and SelectInvert rely on, since they read
    // GetSelectedRows.
    m_grid->SetSelectionMode(wxGrid::wxGridSelectRows);
    m_grid->HideCellEditControl();
    m_grid->SetLabelBackgroundColour(kLabelGrey);
    // The list is a white card of the window's light theme, whatever the
    // desktop's: the status texts are drawn dark on it.
    m_grid->SetLabelTextColour(kThemeTextColour);
    m_grid->SetDefaultCellBackgroundColour(*wxWHITE);
    m_grid->SetDefaultCellTextColour(kThemeTextColour);
    // Editing is allowed on the grid, but InitRow makes the name, size, pages and status cells of
    // each row read-only.
    m_grid->EnableEditing(true);
    m_grid->SetCellHighlightPenWidth(0);
    m_grid->SetGridLineColour(kLabelGrey);
    m_grid->EnableDragRowSize(false);
    m_grid->EnableDragColSize(false);
    ConnectGridInput();
    m_grid->Show();
}

void SelectWindowVERANTH::ConnectGridInput() {
    // Keys and right clicks are taken from the cell area, not the labels.
    m_grid->GetGridWindow()->Bind(wxEVT_KEY_DOWN, &SelectWindowVERANTH::OnKeyProcess, this);
    m_grid->GetGridWindow()->Bind(wxEVT_RIGHT_UP, &SelectWindowVERANTH::OnMouseRight, this);
    m_grid->Bind(wxEVT_GRID_CELL_LEFT_CLICK, &SelectWindowVERANTH::OnCellLeftDown, this);
}

// Each title becomes the next column at the end, so its index is its position in m_titles. The
// frame must add the columns in the order of the Column enum.
wxString SelectWindowVERANTH::AddTitle(wxString title, int width, bool shown) {
    m_titles->push_back(title);
    const int col = static_cast<int>(m_titles->size()) - 1;
    // Inserting at the title count assumes the grid has exactly as many columns as m_titles.
    m_grid->InsertCols(col, 1);
    if (shown) {
        m_grid->ShowCol(col);
        m_grid->SetColLabelValue(col, title);
        m_grid->SetColSize(col, width);
        // The label alignment applies to all columns, not just this one.
        m_grid->SetColLabelAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
    } else {
        // A hidden column still holds cell values, as the path, password and code columns do.
        m_grid->HideCol(col);
    }
    return m_titles->back();
}

void SelectWindowVERANTH::ChangeGridColumnName(int col, wxString title) {
    // An index outside either the titles or the grid's columns is ignored.
    if (col < 0 || col >= static_cast<int>(m_titles->size()) || col >= m_grid->GetNumberCols()) return;
    m_grid->SetColLabelValue(col, title);
    (*m_titles)[col] = title;
}

// Returns this so that calls can be chained.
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

void SelectWindowVERANTH::OnTextGridScrollChange(wxScrollWinEvent& event) {
    m_grid->ForceRefresh();
    event.Skip();
}

// ---------------------------------------------------------------------------
// Rows and adding files

SelectWindowVERANTH* SelectWindowVERANTH::Append(const wxArrayString& probeRow) {
    // Rows are appended at the end, and m_doneFlags gets a 0 in step so its index always matches
    // the grid row.
    const int row = m_grid->GetNumberRows();
    m_grid->InsertRows(row, 1);
    m_doneFlags.push_back(0);
    InitRow(row, probeRow);
    return this;
}

void SelectWindowVERANTH::InitRow(int row, const wxArrayString& probeRow) {
    const int cols = m_grid->GetNumberCols();
    // A missing text becomes empty instead of an out-of-range read.
    auto text = [&probeRow](size_t i) { return i < probeRow.size() ? probeRow[i] : wxString(); };
    // Columns the frame has not added yet are left out.
    auto shownCell = [&](int col, const wxString& value) {
        // A column the frame has not added yet is skipped.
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
    // Each status cell gets a renderer of its own and no value. ExchangeRow swaps that renderer's
    // state.
    if (kStatusColumn < cols) {
        m_grid->SetCellAlignment(row, kStatusColumn, wxALIGN_LEFT, wxALIGN_CENTRE);
        m_grid->SetCellRenderer(row, kStatusColumn, new JxGridCellRenderer);
        m_grid->SetReadOnly(row, kStatusColumn);
    }
    hiddenCell(kPathColumn, text(0));
    // The password starts empty; OnCellLeftDown fills it in.
    hiddenCell(kPasswordColumn, wxEmptyString);
    // The code is kept in a hidden column, where OnCellLeftDown checks for "1".
    hiddenCell(kCodeColumn, text(5));
}

void SelectWindowVERANTH::AddFiles(const wxString& pathList) {
    // The frame sets the probe before the list can be used; without one
    // nothing can be told about a file, so nothing is added.
    if (!m_fileProcessCallback) return;
    RowPainter painter(this);
    // Paths are handled in list order, and each is either appended or refused with a message.
    for (const wxString& path : SplitPathList(pathList)) {
        // The folder part of each path is remembered, so the last path wins: "/a/b/c.pdf" gives
        // "/a/b".
        if (kConfig) kConfig->SetLastConvertDir(path.BeforeLast('/'));
        wxString refusal = RefusalBeforeProbe(path);
        if (refusal.empty()) {
            const wxArrayString probeRow = m_fileProcessCallback(path);
            // An empty probe row is skipped without any message.
            if (probeRow.empty()) continue;
            if (IsUsableProbeRow(probeRow)) {
                Append(probeRow);
                painter.RowAdded();
                continue;
            }
            refusal = ProbeRefusal(path, probeRow);
        }
        // The rows added so far are painted before the modal message shows.
        painter.PaintNow();
        ShowInfo(refusal, this);
    }
}

void SelectWindowVERANTH::OnAddFile(wxCommandEvent&) {
    // The dialog opens in the last folder, or the default when there is no config.
    const wxString pathList = AddFileDialog(kConfig ? kConfig->GetLastConvertDir() : wxString());
    if (pathList.empty()) return;
    AddFiles(pathList);
}

// Returns 0 before Create has made the grid.
int SelectWindowVERANTH::GetItemCount() { return m_grid ? m_grid->GetNumberRows() : 0; }

wxString SelectWindowVERANTH::GetString(int row, int col) {
    // A cell out of range reads as empty.
    if (!HasCell(row, col)) return wxEmptyString;
    return m_grid->GetCellValue(row, col);
}

