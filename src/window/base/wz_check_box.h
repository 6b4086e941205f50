// A check box whose box is drawn by the native renderer and whose label is
// drawn by the control over a background copy.  It keeps an enabled flag of
// its own (the window stays enabled, so a disabled box still shows its
// background and swallows clicks).  Each click that toggles it queues a
// wxEVT_WZ_CHECKBOX command with the box's id; the owner reads GetValue.
#ifndef WINDOW_BASE_WZ_CHECK_BOX_H
#define WINDOW_BASE_WZ_CHECK_BOX_H

#include <wx/bitmap.h>
#include <wx/control.h>

wxDECLARE_EVENT(wxEVT_WZ_CHECKBOX, wxCommandEvent);

class WzCheckBox : public wxControl {
public:
    WzCheckBox();
    WzCheckBox(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE,
               const wxValidator& validator = wxDefaultValidator);
    ~WzCheckBox() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE,
                const wxValidator& validator = wxDefaultValidator);

    // Sizes the control to the native box, the gap and the label.
    void Pack();

    bool GetValue() const { return checked_; }
    bool IsCheck() const { return checked_; }
    // From code: no event.
    WzCheckBox* Check(bool checked);
    void SetValue();

    // The control's own enabled flag; the window's state is not touched.
    void Enable();
    void Disable();
    bool IsEnabled() const { return enabled_; }

    // Neither resizes nor repaints.
    WzCheckBox* SetText(const wxString& label);
    wxString GetText() const { return label_; }
    WzCheckBox* SetBackgroundBitmap(const wxBitmap& background);

    // Native renderer flags for the box as it is to be drawn now.
    int BoxFlags() const;

    // What the erase and paint handlers draw.
    void PaintBackground(wxDC& dc) const;
    void PaintFace(wxDC& dc);

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnDbClick(wxMouseEvent& event);
    void OnUp(wxMouseEvent& event);

private:
    void ToggleByClick();

    wxBitmap background_;
    wxString label_;
    int textWidth_ = 0;
    int textHeight_ = 0;
    int gap_ = 6;
    bool checked_ = false;
    bool enabled_ = true;

    wxDECLARE_DYNAMIC_CLASS(WzCheckBox);
    wxDECLARE_EVENT_TABLE();
};

#endif
