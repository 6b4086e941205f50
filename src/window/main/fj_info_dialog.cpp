/*
 * A dialog that owns a picture pointer and deletes it on destruction. Create stores the picture,
 * creates the native dialog, fixes the picture's place from the requested width and then calls
 * DoCreate. The paint handler draws the picture at that place.
 */
#include "window/main/fj_info_dialog.h"

#include <wx/dcclient.h>

wxIMPLEMENT_DYNAMIC_CLASS(FjInfoDialog, wxDialog);

wxBEGIN_EVENT_TABLE(FjInfoDialog, wxDialog)
    EVT_PAINT(FjInfoDialog::OnPaint)
wxEND_EVENT_TABLE()

FjInfoDialog::~FjInfoDialog() { delete m_bitmap; }

bool FjInfoDialog::Create(wxWindow* parent, int id, const wxString& title, wxBitmap* bitmap, const wxPoint& pos,
                          const wxSize& size, long style, const wxString& name) {
    m_bitmap = bitmap;
    if (!wxDialog::Create(parent, id, title, pos, size, style, name)) return false;
    // Uses the size passed in, not the window's: a 460-wide dialog and a 200-wide picture give
    // (130, 6).
    if (m_bitmap && m_bitmap->IsOk()) m_bitmapPos = wxPoint((size.x - m_bitmap->GetWidth()) / 2, 6);
    DoCreate();
    return true;
}

void FjInfoDialog::PaintPicture(wxDC& dc) const {
    if (m_bitmap && m_bitmap->IsOk()) dc.DrawBitmap(*m_bitmap, m_bitmapPos, true);
}

void FjInfoDialog::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    PaintPicture(dc);
}

void FjInfoDialog::OnCloseClick(wxCommandEvent&) {
    if (IsModal())
        EndModal(wxID_OK);
    else
        Destroy();
}
