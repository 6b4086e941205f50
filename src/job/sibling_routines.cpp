/*
 * The progress callbacks that engines call without context share one value, gContextFreeRun, an
 * atomic pointer stored through SetContextFreeProgressRun and loaded by each callback on the
 * worker. Every DrawProgressBar variant ends in DrawProgressBar, which checks for an abort first
 * and then queues a render for the run's current row. DrawMergeConvertProgressBar first points
 * currentRow at the row its index names. The tip and the replace question go through the app's top
 * window.
 */
#include "job/sibling_routines.h"

#include <algorithm>
#include <cstdint>

#include <wx/app.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>

#include "app/app_events.h"
#include "app/file_util.h"
#include "app/message_fit.h"
#include "app/product.h"
#include "app/run_state.h"
#include "job/convert_flow.h"
#include "job/run_reports.h"

int kCurrentSelectProduct = 0;
bool kIsSelectChecked = false;
wxString kSelectString;
std::atomic<bool> kIsMergeChecked{false};

namespace {

const int kEpubTipProduct = 320;

// Atomic because it is stored on the thread that sets up the run and loaded by the callbacks on
// the worker.
std::atomic<ConvertRunInput*> gContextFreeRun{nullptr};

// A window close and a user stop both make every callback answer -2.
bool AbortRequested() {
    return kConvertBreakForClose.load() || kConvertStatus.load() == kConvertStopRequested;
}

// The grid the list window shows: the window itself or its first grid child.
wxGrid* FindGrid(wxWindow* window) {
    // Depth first, so the first grid in child order is found, however deeply it is nested.
    if (!window) return nullptr;
    if (auto* grid = wxDynamicCast(window, wxGrid)) return grid;
    for (wxWindow* child : window->GetChildren())
        if (wxGrid* grid = FindGrid(child)) return grid;
    return nullptr;
}

}  // namespace

void SetContextFreeProgressRun(ConvertRunInput* run) { gContextFreeRun.store(run); }

ConvertRunInput* GetContextFreeProgressRun() { return gContextFreeRun.load(); }

wxArrayString EpubFileFilter(const wxString& path) {
    const std::int64_t size = FileUtil::GetFileSize(path);
    wxArrayString row;
    row.Add(path);
    // AfterLast gives the whole path when it holds no '/'.
    row.Add(path.AfterLast('/'));
    // A negative size is shown as 0 bytes instead of being cast to a huge unsigned value.
    row.Add(QKGetFormatSizeFromBytes(size < 0 ? 0 : static_cast<std::uint64_t>(size)));
    row.Add(path.BeforeLast('/'));  // empty without a '/'
    return row;
}

int DrawProgressBar(int done, int total) {
    try {
        if (AbortRequested()) return -2;
        ConvertRunInput* run = GetContextFreeProgressRun();
        // With no run set nothing is queued, but the answer is still 0, so the engine goes on.
        if (run) SendCellRender(run, run->currentRow, kRenderProgress, ProgressPercent(done, total));
        return 0;
    } catch (...) {
        return -2;  // nothing may cross an engine's C interface
    }
}

// Example: done 5 of total 10 is reported as 5 of 21.
int DrawProgressBarTemp(int done, int total) { return DrawProgressBar(done, total * 2 + 1); }

// The engine's context pointer is ignored; the run comes from gContextFreeRun.
int DrawProgressBar1(void*, int done, int total) { return DrawProgressBar(done, total); }

int DrawMergeConvertProgressBar(void* rows, int done, int total, int index) {
    if (kIsMergeChecked.load()) {
        const auto* rowArray = static_cast<const wxArrayInt*>(rows);
        // Example: with three rows, index 1 names (*rowArray)[0] and index 3 names (*rowArray)[2];
        // index 0 or 4 is unknown.
        const bool known = rowArray && index >= 1 && index <= static_cast<int>(rowArray->GetCount());
        // A row we cannot name gets neither the announcement nor a percentage.
        if (!known) return AbortRequested() ? -2 : 0;
        ConvertRunInput* run = GetContextFreeProgressRun();
        if (run) {
            // Written on the worker, so the DrawProgressBar call below renders the percentage on
            // the row just announced.
            run->currentRow = (*rowArray)[index - 1];
            SendToDrawConvertingProgressBar(run, run->currentRow);
        }
    }
    // Without the merge flag, `rows` and `index` are ignored.
    return DrawProgressBar(done, total);
}

bool IsReplaceExistFileOrDir(wxString path) {
    if (!FileUtil::IsFileOrDirExist(path)) return false;
    wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    const wxString question =
        " This file or directory " + path + " already exists.\n Are you sure you want to replace it? ";
    // Only an explicit No gives true.
    return wxMessageBox(FitMessageToScreen(question, top), GetDialogTitle(), wxYES_NO | wxICON_INFORMATION,
                        top) == wxNO;
}

wxString FilterPdfPage(const wxString&, const wxString& range) {
    return range == "All Pages" ? wxString("-1") : range;
}

// Always 0; it reads and changes nothing.
int TipForSelectOutputFolder() { return 0; }

void TipForMIRGOLDTemp(wxWindow* list, int count, wxArrayInt rows, int column) {
    if (count == 0 || kCurrentSelectProduct != kEpubTipProduct || kIsSelectChecked) return;
    if (wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr) {
        wxCommandEvent ask(wxEVT_SELECT_MODE_DIALOG, kIdMainFrame);
        // ProcessEvent runs the handler synchronously, so kSelectString is read only after the
        // dialog's handler has returned.
        top->GetEventHandler()->ProcessEvent(ask);
    }
    // When the dialog left no text, no cell is written.
    if (kSelectString.empty()) return;
    wxGrid* grid = FindGrid(list);
    if (!grid || column < 0 || column >= grid->GetNumberCols()) return;
    // Example: count 5 with three rows writes rows[0] to rows[2] only.
    const int listed = std::min(count, static_cast<int>(rows.GetCount()));
    for (int i = 0; i < listed; ++i) {
        const int row = rows[i];
        // Rows outside the grid are skipped silently.
        if (row >= 0 && row < grid->GetNumberRows()) grid->SetCellValue(row, column, kSelectString);
    }
}
