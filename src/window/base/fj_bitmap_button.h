// A push button drawn entirely from images (normal, pointer over it,
// pressed, disabled) over a copy of the parent's background piece under it
// or over a fill of its background colour.  It tracks the mouse itself and,
// when a press on it is released on it, has the button-click command
// processed at once.  It owns the normal, enter and down images; the
// disable image stays the caller's.  A state with no image to show gets a
// plain button face with the control's label, so that a button whose theme
// images are missing can still be seen and read.
#ifndef WINDOW_BASE_FJ_BITMAP_BUTTON_H
#define WINDOW_BASE_FJ_BITMAP_BUTTON_H

#include <wx/bitmap.h>
#include <wx/control.h>

class FjBitmapButton : public wxControl {
public:
    enum ButtonState {
        kStateNormal = 0,
        kStateEnter = 1,
        kStateDown = 2,
        kStateUp = 3,
        kStateLeave = 4,
        kStateDisabled = 6
    };

    FjBitmapButton();
    FjBitmapButton(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE,
                   const wxValidator& validator = wxDefaultValidator);
    ~FjBitmapButton() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE,
                const wxValidator& validator = wxDefaultValidator);

    // The first three take ownership; a replaced pointer is not deleted.
    FjBitmapButton* set_normal_bitmap(wxBitmap* bitmap);
    FjBitmapButton* set_down_bitmap(wxBitmap* bitmap);
    FjBitmapButton* set_enter_bitmap(wxBitmap* bitmap);
    // Stays the caller's.
    FjBitmapButton* set_disable_bitmap(wxBitmap* bitmap);
    // Paints a copy of this piece under the images from now on.
    FjBitmapButton* set_background(const wxBitmap& background);
    // Fills with this colour under the images from now on.
    bool SetBackgroundColour(const wxColour& colour) override;

    bool Enable(bool enable = true) override;

    int GetState() const { return state_; }

    // The whole face as the paint handler draws it.
    void PaintFace(wxDC& dc);
    void DrawBackground(wxDC& dc);
    // Draws the preferred image, else the fallback; false when neither is usable.
    bool DrawExistBitmap(wxDC& dc, const wxBitmap* preferred, const wxBitmap* fallback);
    // The native push-button face over the whole control, its label centred.
    void DrawPlainFace(wxDC& dc);

    virtual void OnEnter(wxMouseEvent& event);
    virtual void OnLeave(wxMouseEvent& event);
    virtual void OnDown(wxMouseEvent& event);
    virtual void OnDClick(wxMouseEvent& event);
    virtual void OnUp(wxMouseEvent& event);
    virtual bool Disable();
    void OnPaint(wxPaintEvent& event);

protected:
    wxSize DoGetBestSize() const override;

private:
    void SetStateAndRepaint(int state, bool erase);
    void SendClick();

    wxBitmap background_;
    bool use_background = false;
    wxBitmap* normal_ = nullptr;
    wxBitmap* down_ = nullptr;
    wxBitmap* enter_ = nullptr;
    wxBitmap* disable_ = nullptr;
    int state_ = kStateNormal;

    wxDECLARE_DYNAMIC_CLASS(FjBitmapButton);
    wxDECLARE_EVENT_TABLE();
};

#endif
