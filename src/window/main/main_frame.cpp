#include "window/main/main_frame.h"

wxIMPLEMENT_DYNAMIC_CLASS(MainFrame, wxFrame);

bool MainFrame::Create(int id, const wxString& title, const wxPoint& pos, const wxSize& size) {
    // No wxBORDER_NONE on GTK: there it would also take the title bar away.
    const long style = wxCAPTION | wxMINIMIZE_BOX | wxCLOSE_BOX | wxSYSTEM_MENU | wxCLIP_CHILDREN;
    return wxFrame::Create(nullptr, id, title, pos, size, style);
}
