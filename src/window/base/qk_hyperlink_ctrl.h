// The toolkit's hyperlink control, unchanged in everything it does, that
// erases under its text the piece of its parent's background image that it
// covers.  The parent's background is borrowed, never deleted; without one
// the control erases like the toolkit's own.
#ifndef WINDOW_BASE_QK_HYPERLINK_CTRL_H
#define WINDOW_BASE_QK_HYPERLINK_CTRL_H

#include <wx/bitmap.h>
#include <wx/hyperlink.h>

class QkHyperlinkCtrl : public wxHyperlinkCtrl {
public:
    // Created with the inherited Create (parent, id, label, address, ...).
    QkHyperlinkCtrl();

    QkHyperlinkCtrl* Init();
    wxBitmap* parent_background() const { return parentBackground_; }
    // The parent's whole background; borrowed.  Takes effect at the next erase.
    QkHyperlinkCtrl* set_parent_background(wxBitmap* background);

    void OnEraseBackground(wxEraseEvent& event);

private:
    wxBitmap* parentBackground_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(QkHyperlinkCtrl);
    wxDECLARE_EVENT_TABLE();
};

#endif
