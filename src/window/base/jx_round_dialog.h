// The round dialog whose close button is built from the theme's close
// images ("image/base/close-{normal,current,pressed}.png") as a bitmap
// button over a copy of its piece of the background.  Otherwise as the
// round dialog with handed-in close images: painted from one background
// image that gives its size and that it owns, a dragging title label, and a
// title band along its top edge that moves it.
#ifndef WINDOW_BASE_JX_ROUND_DIALOG_H
#define WINDOW_BASE_JX_ROUND_DIALOG_H

#include <wx/bitmap.h>
#include <wx/dialog.h>

#include "window/base/fj_bitmap_button.h"
#include "window/base/qk_static_label.h"

class JxRoundDialog : public wxDialog {
public:
    static constexpr int kCloseImageCount = 5;

    JxRoundDialog();
    // The four close image arguments are not used; they stay the caller's.
    JxRoundDialog(wxBitmap* background, wxBitmap* close_normal, wxBitmap* close_current, wxBitmap* close_pressed,
                  wxWindow* parent, int id, const wxString& title, const wxPoint& pos, wxBitmap* close3,
                  wxBitmap* close4, int title_height = 25, int radius = 10, int third = 0,
                  const wxSize& start = wxSize(10, 5), const wxSize& end = wxSize(10, 2));
    ~JxRoundDialog() override;

    bool Create(wxWindow* parent, int id, const wxString& title, const wxPoint& pos);

    JxRoundDialog* set_title_label(QkStaticLabel* label);
    JxRoundDialog* set_background(wxBitmap* background);
    QkStaticLabel* title_label() const { return title_label_; }
    FjBitmapButton* close_button() const { return close_button_; }
    wxBitmap* background() const { return background_; }
    int title_height() const { return title_height_; }
    int radius() const { return radius_; }
    wxSize start() const { return start_; }
    wxSize end() const { return end_; }
    wxSize drag_offset() const { return drag_offset_; }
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
    void MakeCloseButton(int dialogWidth);

    QkStaticLabel* title_label_ = nullptr;
    FjBitmapButton* close_button_ = nullptr;
    wxSize drag_offset_;
    wxBitmap* background_ = nullptr;
    wxBitmap* close_[kCloseImageCount] = {};
    int title_height_ = 25;
    int radius_ = 10;
    int third_ = 0;
    wxSize start_{10, 5};
    wxSize end_{10, 2};

    wxDECLARE_DYNAMIC_CLASS(JxRoundDialog);
    wxDECLARE_EVENT_TABLE();
};

#endif
