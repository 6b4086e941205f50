// The base of the file list window (id 2007): a piece window holding the
// file grid, one done flag per row, the two marks that follow the runs, and
// the drawing of the status cells from a run's reports.  The product's list
// derives from it and overrides the list operations.
#ifndef WINDOW_MAIN_SELECT_WINDOW_H
#define WINDOW_MAIN_SELECT_WINDOW_H

#include <atomic>
#include <vector>

#include <wx/arrstr.h>

#include "app/app_events.h"
#include "window/base/jx_piece_window.h"

class VqGrid;

class SelectWindow : public JxPieceWindow {
public:
    SelectWindow();
    ~SelectWindow() override;

    // The background comes first; the panel owns it even when creation fails.
    bool Create(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                long style);

    SelectWindow* SetDrawProgressColumn(int column);
    int GetDrawProgressColumn() const { return m_drawProgressColumn; }
    // The run-ended mark, set when a run has ended.
    SelectWindow* SetTransform(bool mark);
    bool GetTransform() const { return m_transform; }

    // The list operations; placeholders here.
    virtual void AddFiles(const wxString& pathList);
    virtual int GetItemCount();
    virtual int GetSelections(wxArrayInt& rows);
    virtual wxString GetString(int row, int col);
    virtual wxString GetMergeFileName();
    // A run's reports: a row starts; a row's status cell changes.
    virtual void OnChangeConvertingCellValue(wxCommandEvent& event);
    virtual void OnRefreshCell(FjGridCellRenderCommandEvent& event);

    VqGrid* GetGrid() const { return m_grid; }
    const std::vector<int>& GetDoneFlags() const { return m_doneFlags; }

protected:
    // Where a run queues its reports to this list (the run input's list
    // handler).  A queue of its own, so that the list can apply the reports
    // still pending without running any other queued command.
    wxEvtHandler* GetReportHandler() { return &m_reportQueue; }
    // Applies the reports a run has queued and the list has not drawn yet;
    // called before rows are removed or reordered, so that a late report
    // never lands on a row that has moved.
    void ApplyPendingReports();
    // True when the grid exists and has this cell.
    bool HasCell(int row, int col) const;

    VqGrid* m_grid = nullptr;
    std::vector<int> m_doneFlags;
    bool m_menuDisabled = false;
    bool m_transform = false;
    int m_drawProgressColumn = 0;

private:
    // Event-table entries: hand the reports to the virtual handlers.
    void DispatchRefreshCell(wxCommandEvent& event);
    void DispatchChangeCellValue(wxCommandEvent& event);

    // Counts the reports queued and not yet applied (any thread queues).
    class ReportQueue : public wxEvtHandler {
    public:
        void QueueEvent(wxEvent* event) override;
        bool ProcessEvent(wxEvent& event) override;
        bool HasPending() const { return m_queued.load() > 0; }

    private:
        std::atomic<int> m_queued{0};
    };

    ReportQueue m_reportQueue;

    wxDECLARE_DYNAMIC_CLASS(SelectWindow);
    wxDECLARE_EVENT_TABLE();
};

#endif
