// A radio button whose round box is drawn by the native renderer and whose
// label is drawn by the control over a background copy.  Radios are grouped
// one-of-N by a WzRadioManager, not by the window hierarchy.  A click that
// selects a radio queues wxEVT_WZ_RADIO_BUTTON_SELECTED with its id.  Like
// WzCheckBox it keeps an enabled flag of its own.
#ifndef WINDOW_BASE_WZ_RADIO_BUTTON_H
#define WINDOW_BASE_WZ_RADIO_BUTTON_H

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/control.h>

wxDECLARE_EVENT(wxEVT_WZ_RADIO_BUTTON_SELECTED, wxCommandEvent);

class WzRadioManager;

class WzRadioButton : public wxControl {
public:
    WzRadioButton();
    WzRadioButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE,
                  const wxValidator& validator = wxDefaultValidator);
    ~WzRadioButton() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE,
                const wxValidator& validator = wxDefaultValidator);

    // Sizes the control to the native box, the distance and the label.
    void CalcControlSize();
    wxSize GetTextSize() const;
    void SetTextFont(const wxFont& font);
    WzRadioButton* SetTextColour(const wxColour& colour);
    int GetImageTextDistance() const { return distance_; }
    WzRadioButton* SetImageTextDistance(int distance);

    bool GetValue() const { return selected_; }
    // Only the flag: no repaint, no group, no event.  Used by the group.
    WzRadioButton* InternalSetValue(bool selected);
    // From code, no event; a radio in a group has the group select it.
    void SetValue(bool selected);

    // The control's own enabled flag; the window's state is not touched.
    void Enable();
    void Disable();
    bool IsEnabled() const { return enabled_; }

    WzRadioButton* SetBackgroundImage(const wxBitmap& background);
    WzRadioButton* SetRadioManager(WzRadioManager* group);
    WzRadioButton* SetRadioIndex(int index);
    int GetRadioIndex() const { return index_; }
    WzRadioManager* GetRadioManager() const { return group_; }
    // A natively drawn radio has no state images.
    wxBitmap* GetCurrentStatusImage() const { return nullptr; }

    // Native renderer flags for the box as it is to be drawn now.
    int BoxFlags() const;

    // What the erase and paint handlers draw.
    void PaintBackground(wxDC& dc) const;
    void PaintFace(wxDC& dc);

    void OnErase(wxEraseEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);

private:
    WzRadioManager* group_ = nullptr;
    int index_ = -1;
    wxBitmap background_;
    wxString label_;
    bool selected_ = false;
    int distance_ = 6;
    wxColour textColour_;
    bool enabled_ = true;

    wxDECLARE_DYNAMIC_CLASS(WzRadioButton);
    wxDECLARE_EVENT_TABLE();
};

#endif
