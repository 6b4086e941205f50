// A borderless dialog painted from one background image, which also gives
// it its size, with a dragging title label and a close button at the top
// right built from close images handed in by the caller.  The user moves it
// by dragging the title or the band along its top edge.  It owns its
// background; the close button owns close images 0 to 2.  Also the steps
// that the round dialog with theme close images shares.
#ifndef WINDOW_BASE_QK_ROUND_DIALOG_H
#define WINDOW_BASE_QK_ROUND_DIALOG_H

#include <wx/bitmap.h>
#include <wx/dialog.h>

#include "window/base/kit_assert.h"
#include "window/base/qk_button.h"
#include "window/base/qk_static_label.h"

namespace round_dialog {

// The close button's window id; a modal round dialog returns it.
constexpr int kCloseId = 101;

// The background's size, or a small fixed size when there is no usable
// background (reported at `site`, `line` of the caller).
wxSize FaceSize(const wxBitmap* background, const KitAssertSite& site, int line);
// The title label: bold default GUI font, white, moving the dialog.
QkStaticLabel* MakeTitleLabel(wxDialog* dialog, wxBitmap* background, const wxString& title, const wxSize& start);
// Draws the whole background at (0, 0) with its mask on the event's DC (or
// a temporary client DC); leaves the event to the toolkit without one
// (reported at `site`, `line` of the caller).
void EraseWithBackground(wxWindow& dialog, wxEraseEvent& event, const wxBitmap* background, const KitAssertSite& site,
                         int line);
// Ends the modal loop with the close id, or destroys a modeless dialog.
void Close(wxDialog& dialog);

}  // namespace round_dialog

class QkRoundDialog : public wxDialog {
public:
    static constexpr int kCloseImageCount = 5;

    QkRoundDialog();
    QkRoundDialog(wxBitmap* background, wxBitmap* close_normal, wxBitmap* close_current, wxBitmap* close_pressed,
                  wxWindow* parent, int id, const wxString& title, const wxPoint& pos, wxBitmap* close3,
                  wxBitmap* close4, int title_height = 25, int radius = 10, int third = 0,
                  const wxSize& start = wxSize(10, 5), const wxSize& end = wxSize(10, 2));
    ~QkRoundDialog() override;

    bool Create(wxWindow* parent, int id, const wxString& title, const wxPoint& pos);

    QkRoundDialog* set_title_label(QkStaticLabel* label);
    QkRoundDialog* set_background(wxBitmap* background);
    QkRoundDialog* set_close_button(QkButton* button);
    QkStaticLabel* title_label() const { return title_label_; }
    QkButton* close_button() const { return close_button_; }
    wxBitmap* background() const { return background_; }
    int title_height() const { return title_height_; }
    int radius() const { return radius_; }
    wxSize start() const { return start_; }
    wxSize end() const { return end_; }
    wxSize drag_offset() const { return drag_offset_; }
    wxBitmap* close(int index) const;
    // Does not delete the previous pointer.
    void set_close(int index, wxBitmap* image);
    void Init();

    // The dialog stays rectangular.
    void SetRoundRectShape(const wxSize&, int) {}

    void OnEraseBackground(wxEraseEvent& event);
    void OnCloseClick(wxCommandEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);
    void OnShow(wxShowEvent& event);

private:
    QkStaticLabel* title_label_ = nullptr;
    QkButton* close_button_ = nullptr;
    wxSize drag_offset_;
    wxBitmap* background_ = nullptr;
    wxBitmap* close_[kCloseImageCount] = {};
    int title_height_ = 25;
    int radius_ = 10;
    int third_ = 0;
    wxSize start_{10, 5};
    wxSize end_{10, 2};

    wxDECLARE_DYNAMIC_CLASS(QkRoundDialog);
    wxDECLARE_EVENT_TABLE();
};

#endif
