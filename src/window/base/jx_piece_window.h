// A panel that shows one bitmap, its piece of a larger background, at its
// top-left corner and owns that bitmap.  Panes cut at their own rectangle
// from one background and placed there redraw that background seamlessly.
#ifndef WINDOW_BASE_JX_PIECE_WINDOW_H
#define WINDOW_BASE_JX_PIECE_WINDOW_H

#include <wx/bitmap.h>
#include <wx/panel.h>

class JxPieceWindow : public wxPanel {
public:
    JxPieceWindow();
    JxPieceWindow(wxWindow* parent, wxBitmap* background, wxWindowID id = wxID_ANY,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxTAB_TRAVERSAL | wxBORDER_NONE, const wxString& name = wxPanelNameStr);
    ~JxPieceWindow() override;

    // Takes ownership of `background` only when the panel is created.
    bool Create(wxWindow* parent, wxBitmap* background, wxWindowID id = wxID_ANY,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxTAB_TRAVERSAL | wxBORDER_NONE, const wxString& name = wxPanelNameStr);

    // Takes ownership; the previous bitmap is left to whoever handed it in.
    // Shows at the next paint.
    JxPieceWindow* SetBackground(wxBitmap* background);
    wxBitmap* GetBackground() const { return background_; }

    // What the paint handler draws: the bitmap at (0, 0), neither scaled nor tiled.
    void PaintBackground(wxDC& dc) const;

    void OnPaint(wxPaintEvent& event);
    // Not bound: erase events are left to the toolkit.
    void OnErase(wxEraseEvent& event);

private:
    wxBitmap* background_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(JxPieceWindow);
    wxDECLARE_EVENT_TABLE();
};

#endif
