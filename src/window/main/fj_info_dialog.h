// A plain dialog that paints a picture it owns, centred near its top edge,
// and leaves its content to a derived class (DoCreate).
#ifndef WINDOW_MAIN_FJ_INFO_DIALOG_H
#define WINDOW_MAIN_FJ_INFO_DIALOG_H

#include <wx/bitmap.h>
#include <wx/dialog.h>

class FjInfoDialog : public wxDialog {
public:
    FjInfoDialog() = default;
    ~FjInfoDialog() override;

    // Owns `bitmap` from here on, also when the creation fails.
    bool Create(wxWindow* parent, int id, const wxString& title, wxBitmap* bitmap, const wxPoint& pos,
                const wxSize& size, long style, const wxString& name);

    // Adds the content; called once at the end of a successful Create.
    virtual void DoCreate() {}

    // What the paint handler draws: the picture at its place.
    void PaintPicture(wxDC& dc) const;
    void OnPaint(wxPaintEvent& event);
    // Ends a modal loop with wxID_OK; a modeless dialog goes.
    void OnCloseClick(wxCommandEvent& event);

    wxPoint GetBitmapPos() const { return m_bitmapPos; }

protected:
    wxBitmap* m_bitmap = nullptr;
    wxPoint m_bitmapPos{0, 0};

private:
    wxDECLARE_DYNAMIC_CLASS(FjInfoDialog);
    wxDECLARE_EVENT_TABLE();
};

#endif
