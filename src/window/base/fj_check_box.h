// A check box drawn from two images (unchecked, checked) with a text label
// right of the image, over a background copy.  It toggles when a left press
// on it is released on it, and then queues wxEVT_FJ_CHECKBOX with the new
// state (1 checked, 0 not) as its integer.  Between press and release it
// holds the mouse, so the release reaches it wherever it happens; a release
// outside the box, or a lost capture, ends the press without a toggle.
#ifndef WINDOW_BASE_FJ_CHECK_BOX_H
#define WINDOW_BASE_FJ_CHECK_BOX_H

#include <wx/bitmap.h>
#include <wx/control.h>

wxDECLARE_EVENT(wxEVT_FJ_CHECKBOX, wxCommandEvent);

class FjCheckBox : public wxControl {
public:
    FjCheckBox();
    FjCheckBox(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE,
               const wxValidator& validator = wxDefaultValidator);
    ~FjCheckBox() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE,
                const wxValidator& validator = wxDefaultValidator);

    // Both take ownership; a replaced pointer is not deleted.
    FjCheckBox* SetCheckNormalBitmap(wxBitmap* bitmap);
    FjCheckBox* SetCheckCheckedBitmap(wxBitmap* bitmap);
    // Measures the label and sizes the box to image, gap and label.
    FjCheckBox* Pack();
    // Neither measures, resizes nor repaints.
    FjCheckBox* SetText(const wxString& label);
    wxString GetText() const { return label_; }
    FjCheckBox* SetBackgroundBitmap(const wxBitmap& background);
    // From code: repaints, no event.
    FjCheckBox* Check(bool checked);
    bool IsCheck() const { return checked_; }
    bool IsPressed() const { return pressed_; }

    // What the erase and paint handlers draw.
    void PaintBackground(wxDC& dc) const;
    void PaintFace(wxDC& dc);

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnDown(wxMouseEvent& event);
    void OnDbClick(wxMouseEvent& event);
    void OnUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

private:
    void Press();
    void ReleaseHeldMouse();

    wxBitmap background_;
    wxBitmap* normal_ = nullptr;
    wxBitmap* checked_image_ = nullptr;
    wxString label_;
    int textWidth_ = 0;
    int textHeight_ = 0;
    int gap_ = 6;
    bool checked_ = false;
    bool pressed_ = false;

    wxDECLARE_DYNAMIC_CLASS(FjCheckBox);
    wxDECLARE_EVENT_TABLE();
};

#endif
