// The base of the main window family: fixes the main window's style and
// gives start-up the virtual Create through which it builds the top window.
#ifndef WINDOW_MAIN_MAIN_FRAME_H
#define WINDOW_MAIN_MAIN_FRAME_H

#include <wx/frame.h>

class MainFrame : public wxFrame {
public:
    MainFrame() = default;
    // A frame that can be moved, minimised and closed, not resized.
    virtual bool Create(int id, const wxString& title, const wxPoint& pos, const wxSize& size);

private:
    wxDECLARE_DYNAMIC_CLASS(MainFrame);
};

#endif
