// A radio button drawn from two images (not selected, selected) with a text
// label right of them, over a background copy.  Radios are grouped one-of-N
// by an FjRadioManager.  A click on an unselected radio has the group select
// it and then queues wxEVT_FJ_RADIO_BUTTON_SELECTED with its id.
#ifndef WINDOW_BASE_FJ_RADIO_BUTTON_H
#define WINDOW_BASE_FJ_RADIO_BUTTON_H

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/control.h>

wxDECLARE_EVENT(wxEVT_FJ_RADIO_BUTTON_SELECTED, wxCommandEvent);

class FjRadioManager;

class FjRadioButton : public wxControl {
public:
    FjRadioButton();
    FjRadioButton(wxWindow* parent, wxWindowID id, const wxBitmap& normal, const wxBitmap& selected,
                  const wxString& label, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxBORDER_NONE, const wxValidator& validator = wxDefaultValidator);

    bool Create(wxWindow* parent, wxWindowID id, const wxBitmap& normal, const wxBitmap& selected,
                const wxString& label, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxBORDER_NONE, const wxValidator& validator = wxDefaultValidator);

    bool GetValue() const { return value_; }
    // From code, no event.  True in a group makes the group select this
    // radio; false on the group's selected radio leaves the group with no
    // selection.
    void SetValue(bool value);
    // Only the flag: no repaint, no group, no event.  Used by the group.
    FjRadioButton* InternalSetValue(bool value);

    FjRadioButton* SetRadioManager(FjRadioManager* group);
    FjRadioButton* SetRadioIndex(int index);
    int GetRadioIndex() const { return index_; }
    FjRadioManager* GetRadioManager() const { return group_; }

    wxBitmap* GetCurrentStatusImage();
    wxSize GetTextSize() const;
    // Selected image, distance and label side by side.
    void CalcControlSize();
    void SetTextFont(const wxFont& font);
    void SetTextColour(const wxColour& colour);
    int GetImageTextDistance() const { return distance_; }
    FjRadioButton* SetImageTextDistance(int distance);
    void SetBackgroundImage(const wxBitmap& background);

    // What the erase and paint handlers draw.
    void PaintBackground(wxDC& dc) const;
    void PaintFace(wxDC& dc);

    void OnErase(wxEraseEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);

private:
    FjRadioManager* group_ = nullptr;
    int index_ = -1;
    wxBitmap normal_;
    wxBitmap selected_;
    wxBitmap background_;
    wxString label_;
    bool value_ = false;
    int distance_ = 6;
    wxColour textColour_;

    wxDECLARE_DYNAMIC_CLASS(FjRadioButton);
    wxDECLARE_EVENT_TABLE();
};

#endif
