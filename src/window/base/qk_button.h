// A push button drawn entirely from images over the piece of its parent's
// background that it covers: the normal image, which gives the button its
// size and is always drawn, and optional overlays for the pointer over it,
// pressed, focused and disabled.  A press released on it sends the button
// click command with its window id, processed at once.  The button owns its
// five images; the parent background stays the parent's.
#ifndef WINDOW_BASE_QK_BUTTON_H
#define WINDOW_BASE_QK_BUTTON_H

#include <wx/bitmap.h>
#include <wx/control.h>

class QkButton : public wxControl {
public:
    enum State { kNormal = 0, kCurrent = 1, kPressed = 2 };
    enum Image { kNormalImage = 0, kCurrentImage = 1, kPressedImage = 2, kFocusImage = 3, kDisabledImage = 4 };
    static constexpr int kImageCount = 5;

    QkButton();
    QkButton(wxBitmap* parent_background, wxBitmap* normal, wxBitmap* current, wxBitmap* pressed, wxWindow* parent,
             int id, const wxPoint& pos = wxDefaultPosition, wxBitmap* focus = nullptr, wxBitmap* disabled = nullptr);
    ~QkButton() override;

    // Sized to the normal image, borderless.
    bool Create(wxWindow* parent, int id, const wxPoint& pos);

    // Enables or disables the window and repaints it in its new state.
    bool Enable(bool enable = true) override;

    wxBitmap* parent_background() const { return parent_background_; }
    QkButton* set_parent_background(wxBitmap* background);
    int state() const { return state_; }
    // Does not repaint.
    QkButton* set_state(int state);
    wxBitmap* background(int index) const;
    // Takes ownership; the previous pointer is not deleted.
    void set_background(int index, wxBitmap* image);
    void Init();

    // The button stays rectangular.
    void DoSetShape(const wxBitmap&) {}

    // The face as the paint handler draws it, for a button with or without
    // the keyboard focus.
    void PaintFace(wxDC& dc, bool focused) const;

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnFocusChanged(wxFocusEvent& event);
    void OnEnterWindow(wxMouseEvent& event);
    void OnLeaveWindow(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);

protected:
    wxSize DoGetBestSize() const override;

private:
    void Repaint();
    void SetStateAndRepaint(int state);
    void SendClick();

    wxBitmap* parent_background_ = nullptr;
    int state_ = kNormal;
    wxBitmap* images_[kImageCount] = {};

    wxDECLARE_DYNAMIC_CLASS(QkButton);
    wxDECLARE_EVENT_TABLE();
};

#endif
