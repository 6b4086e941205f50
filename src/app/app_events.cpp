/*
 * Defines the program's event types declared in the header, each one a tag created by
 * wxNewEventType while static data is initialised.
 */
#include "app/app_events.h"

// Each number comes from a running counter at start-up, so it means something only within one run.
// Compare events against the tag, never against a stored number.
wxDEFINE_EVENT(wxEVT_ADD_MORE_FILES, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_ENABLE_CONVERT, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_DISABLE_CONVERT, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_DISABLE_CONVERTING, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_ENABLE_CONVERTING, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_START_CLICKED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_MENU_SELECT_ALL, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_MENU_SELECT_INVERT, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_CELL_EDITOR, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_REFRESH_CELL, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_PAINT_PREVIEW, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_SELECT_MODE_DIALOG, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_CHANGE_CELL_VALUE, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_DISABLE_BUTTON, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_ENABLE_BUTTON, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_PAGE_RANGE, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_PREVIEW_WINDOW_ENABLE, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_SELECT_ROW, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_SELECT_CONVERT_OUTPUTTYPE, wxCommandEvent);
// Only this file knows it: no part of the program sends or handles it.
static const wxEventTypeTag<wxCommandEvent> wxEVT_REFRESH_GRIDE_CHANGE(wxNewEventType());
wxDEFINE_EVENT(wxEVT_CHECK_FOR_UPDATE, wxCommandEvent);
