// The program's own event types and the command event that tells the file
// list how to draw a row's status cell.  The types are created once while the
// program's static data is initialised.  All carry command events, so they
// can be bound with Bind as well as listed in static event tables.
#ifndef APP_APP_EVENTS_H
#define APP_APP_EVENTS_H

#include <wx/event.h>

wxDECLARE_EVENT(wxEVT_ADD_MORE_FILES, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_ENABLE_CONVERT, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_DISABLE_CONVERT, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_DISABLE_CONVERTING, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_ENABLE_CONVERTING, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_START_CLICKED, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_MENU_SELECT_ALL, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_MENU_SELECT_INVERT, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_CELL_EDITOR, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_REFRESH_CELL, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_PAINT_PREVIEW, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_SELECT_MODE_DIALOG, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_CHANGE_CELL_VALUE, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_DISABLE_BUTTON, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_ENABLE_BUTTON, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_PAGE_RANGE, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_PREVIEW_WINDOW_ENABLE, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_SELECT_ROW, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_SELECT_CONVERT_OUTPUTTYPE, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_CHECK_FOR_UPDATE, wxCommandEvent);

// Window ids the subsystems use to find each other.
enum AppWindowId {
    kIdMainFrame = 2000,
    kIdToolbar = 2003,
    kIdSettingsPane = 2004,
    kIdBackgroundPiece = 2006,
    kIdFileList = 2007,
    kIdOutputPane = 2008,
    kIdStartPane = 2011,
    kIdSettingChanged = 2036,
    kIdDisableButton = 2037,
    kIdEnableButton = 2038
};

// What a status cell shows.
enum CellRenderType {
    kRenderProcessing = 0,
    kRenderProgress = 1,
    kRenderStop = 2,
    kRenderFail = 3,
    kRenderFinished = 4,
    kRenderClear = 5
};

// Tells the file list what a row's status cell shows; the percentage of
// kRenderProgress travels in the command event's integer.  Only handed to a
// queue by pointer or processed in place, never copied.
class FjGridCellRenderCommandEvent : public wxCommandEvent {
public:
    FjGridCellRenderCommandEvent(wxEventType type, int id) : wxCommandEvent(type, id) {}

    FjGridCellRenderCommandEvent& SetRow(int row) { row_ = row; return *this; }
    FjGridCellRenderCommandEvent& SetColumn(int column) { column_ = column; return *this; }
    FjGridCellRenderCommandEvent& SetRenderType(int type) { renderType_ = type; return *this; }
    int GetRow() const { return row_; }
    int GetColumn() const { return column_; }
    int GetRenderType() const { return renderType_; }

private:
    int row_ = -1;
    int column_ = -1;
    int renderType_ = kRenderProgress;
};

#endif
