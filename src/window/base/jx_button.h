// A two-image toggle button over a background copy: the normal image while
// not selected, the selected image while selected.  Buttons are grouped
// one-of-N by a JxButtonManager.  A click on an unselected button first has
// wxEVT_JX_BUTTON_CLICK (integer 1) processed at once; a handler that sets
// the integer to 0 refuses the change.
#ifndef WINDOW_BASE_JX_BUTTON_H
#define WINDOW_BASE_JX_BUTTON_H

#include <wx/bitmap.h>
#include <wx/control.h>

wxDECLARE_EVENT(wxEVT_JX_BUTTON_CLICK, wxCommandEvent);

class JxButtonManager;

class JxButton : public wxControl {
public:
    JxButton();
    JxButton(wxWindow* parent, wxWindowID id, const wxBitmap& normal, const wxBitmap& selected,
             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE,
             const wxValidator& validator = wxDefaultValidator);

    bool Create(wxWindow* parent, wxWindowID id, const wxBitmap& normal, const wxBitmap& selected,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxBORDER_NONE, const wxValidator& validator = wxDefaultValidator);

    bool GetValue() const { return value_; }
    // From code, no event.  True in a group makes the group select this
    // button; false on the group's selected button leaves the group with no
    // selection.
    void SetValue(bool value);
    // Only the flag: no repaint, no group, no event.  Used by the group.
    JxButton* InternalSetValue(bool value);

    JxButton* SetButtonManager(JxButtonManager* group);
    JxButton* SetButtonIndex(int index);
    int GetButtonIndex() const { return index_; }
    JxButtonManager* GetButtonManager() const { return group_; }

    wxBitmap* GetCurrentStatusImage();
    void SetBackgroundImage(const wxBitmap& background);

    // What the erase and paint handlers draw.
    void PaintBackground(wxDC& dc) const;
    void PaintFace(wxDC& dc);

    void OnErase(wxEraseEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);

private:
    JxButtonManager* group_ = nullptr;
    int index_ = -1;
    wxBitmap normal_;
    wxBitmap selected_;
    wxBitmap background_;
    bool value_ = false;

    wxDECLARE_DYNAMIC_CLASS(JxButton);
    wxDECLARE_EVENT_TABLE();
};

#endif
