// A push button drawn entirely from images: a normal image that fills the
// button and gives it its size, and optional images laid over it while the
// pointer is over it, while it is pressed, while it has the keyboard focus
// or while it is disabled.  A press and release on it without leaving it
// has the toolkit's button click processed at once.  It owns its images and
// deletes each distinct one once.
#ifndef WINDOW_BASE_QK_DECORATION_BUTTON_H
#define WINDOW_BASE_QK_DECORATION_BUTTON_H

#include <wx/bitmap.h>
#include <wx/control.h>

// Nulls every later pointer of the array that repeats an earlier one, so
// that each distinct pointer is kept once, at its first place.
void UniquePArray(void* array, int count);

class QKDecorationButton : public wxControl {
public:
    enum Slot { kSlotNormal = 0, kSlotDisabled = 1, kSlotPressed = 2, kSlotUnused = 3, kSlotFocus = 4, kSlotCurrent = 5 };
    enum State { kStateNormal = 0, kStatePressed = 2, kStateReleased = 3, kStateCurrent = 5 };
    static const int kSlotCount = 6;
    // The size of a button that has no usable normal image to take it from.
    static const int kMissingImageSide = 16;

    QKDecorationButton();
    QKDecorationButton(wxBitmap* normal, wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                       long style = wxBORDER_NONE, const wxValidator& validator = wxDefaultValidator);
    ~QKDecorationButton() override;

    void Init();
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition, long style = wxBORDER_NONE,
                const wxValidator& validator = wxDefaultValidator);

    // One slot, 0 to 5; the replaced pointer is not deleted, nothing repaints.
    wxBitmap* GetBackground(int slot) const;
    void SetBackground(int slot, wxBitmap* bitmap);
    // Normal, current, pressed and the slot that is never drawn.
    void SetBackground(wxBitmap* normal, wxBitmap* current, wxBitmap* pressed, wxBitmap* unused);

    int GetState() const { return state_; }
    QKDecorationButton* SetState(int state);

    // Always true, also when nothing changed.
    bool Enable(bool enable = true) override;
    bool Disable();

    // Draws the face as the paint handler does for a button that has, or
    // has not, the keyboard focus.
    void PaintFace(wxDC& dc, bool hasFocus);

    void OnPaint(wxPaintEvent& event);
    void OnFocusChanged(wxFocusEvent& event);
    void OnEnterWindow(wxMouseEvent& event);
    void OnLeaveWindow(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);

protected:
    wxSize DoGetBestSize() const override;
    // Does nothing: the button stays rectangular.
    void DoSetShape(const wxBitmap& shape);

private:
    void SetStateAndRepaint(int state);
    // True when the normal image is there and valid; reports it otherwise.
    bool CheckNormal(const char* method, int line) const;

    int state_ = kStateNormal;
    wxBitmap* images_[kSlotCount] = {};

    wxDECLARE_DYNAMIC_CLASS(QKDecorationButton);
    wxDECLARE_EVENT_TABLE();
};

#endif
