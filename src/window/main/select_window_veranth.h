// The product's file list (id 2007): the grid with its eight columns, files
// added from the dialog, a path list or a drop, the commands on the rows,
// the keys and context menu of the grid, and the start of a run.
#ifndef WINDOW_MAIN_SELECT_WINDOW_VERANTH_H
#define WINDOW_MAIN_SELECT_WINDOW_VERANTH_H

#include <vector>

#include <wx/grid.h>
#include <wx/menu.h>

#include "job/convert_run_input.h"
#include "window/main/permission_set.h"
#include "window/main/select_window.h"
#include "window/main/select_window_veranth_ids.h"

// What the settings pane holds when a run starts.
struct PaneSettings {
    PdfPermitInfoStruct info;
    bool userChecked = false;
    bool ownerChecked = false;
};

class SelectWindowVERANTH : public SelectWindow {
public:
    typedef wxArrayString (*FileProcessCallback)(const wxString& path);

    SelectWindowVERANTH();
    SelectWindowVERANTH(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                        long style);
    ~SelectWindowVERANTH() override;

    bool Create(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                long style);

    // Columns, rows and the probe.
    wxString AddTitle(wxString title, int width, bool shown);
    void ChangeGridColumnName(int col, wxString title);
    SelectWindowVERANTH* AddDefaultOutputType(const wxString& type);
    SelectWindowVERANTH* ClearOutputType();
    wxArrayString GetDefaultOutputType() const { return m_outputTypes; }
    SelectWindowVERANTH* SetFileProcessCallback(FileProcessCallback callback);
    PermissionSet GetPermissionSet() const { return m_permissionSet; }
    SelectWindowVERANTH* Append(const wxArrayString& probeRow);

    // The list operations.
    void AddFiles(const wxString& pathList) override;
    int GetItemCount() override;
    int GetSelections(wxArrayInt& rows) override;
    wxString GetString(int row, int col) override;

    // Selection and rows.
    void SelectAll(wxCommandEvent& event);
    void SelectInvert(wxCommandEvent& event);
    void SetSelection(int row);
    void ExchangeRow(int a, int b);
    void DeleteItem(int row);

    // Called by the main frame around a run: the context menu off and on.
    SelectWindowVERANTH* DisableMenuItem();
    SelectWindowVERANTH* EnableMenuItem();

    // The checks and the start of a run over `count` rows of m_convertRows.
    void ConvertFile(int count);

    // Handlers.
    void OnAddFile(wxCommandEvent& event);
    void OnMenuDeleteFile(wxCommandEvent& event);
    void OnMenuClearFiles(wxCommandEvent& event);
    void OnMenuMoveUp(wxCommandEvent& event);
    void OnMenuMoveDown(wxCommandEvent& event);
    void OnSelectedConvert(wxCommandEvent& event);
    void OnAllConvert(wxCommandEvent& event);
    void OnRefreshSelectStatus(wxCommandEvent& event);
    void OnSelectCell(wxGridEvent& event);
    void OnChangeCell(wxGridEvent& event);
    void OnCellLeftDown(wxGridEvent& event);
    void OnKeyProcess(wxKeyEvent& event);
    void OnMouseRight(wxMouseEvent& event);
    void OnTextGridScrollChange(wxScrollWinEvent& event);
    void OnOK(wxCommandEvent& event);

protected:
    // Shows the context menu at `pos` (list coordinates) and waits for the
    // choice, whose command then comes to the list.
    virtual void PopupContextMenu(wxMenu& menu, const wxPoint& pos);

    FileProcessCallback m_fileProcessCallback = nullptr;
    wxArrayInt m_convertRows;
    std::vector<wxString>* m_titles = nullptr;
    wxArrayString m_outputTypes;
    PermissionSet m_permissionSet;

private:
    void InitGrid();
    void ConnectGridInput();
    void InitRow(int row, const wxArrayString& probeRow);
    bool RunGoesOn() const;
    bool Confirm(const wxString& text);
    void DeleteMarkedRows(const std::vector<bool>& marked);
    void MoveSelectedRow(int step, const wxString& manySelectedText);
    void ExchangeStatusCells(int a, int b, int col);
    // Says "Output folder is empty." when no output folder is remembered.
    bool OutputFolderRemembered();
    // True when a row of m_convertRows is not done yet.
    bool HasRowToDo() const;
    // The run's controls off, the run state, the stop button, the run input
    // and the worker, in this order.
    void StartRun(const PaneSettings& settings, const wxString& outputDir);
    ConvertRunInput* TakeRunInput(const PaneSettings& settings, const wxString& outputDir);

    wxDECLARE_DYNAMIC_CLASS(SelectWindowVERANTH);
    wxDECLARE_EVENT_TABLE();
};

#endif
