// A panel painted from one bitmap that it owns and that gives it its size:
// it is created exactly as large as its background.  The bitmap is handed
// over before the panel is created and cannot be changed later.  A panel
// without a usable bitmap is a small fixed square with nothing drawn.
#ifndef WINDOW_BASE_QK_PIECE_WINDOW_H
#define WINDOW_BASE_QK_PIECE_WINDOW_H

#include <wx/bitmap.h>
#include <wx/panel.h>

class QKPieceWindow : public wxPanel {
public:
    static const int kMissingImageSide = 16;

    // Takes ownership of `background`, then creates the panel.
    QKPieceWindow(wxBitmap* background, wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                  long style = wxBORDER_NONE);
    ~QKPieceWindow() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition, long style = wxBORDER_NONE);

    wxBitmap* GetBackground() const { return background_; }
    // Does nothing: the panel stays rectangular.
    void DoSetShape(const wxBitmap& shape);

    // What the paint handler draws.
    void PaintBackground(wxDC& dc) const;
    void OnPaint(wxPaintEvent& event);

private:
    wxBitmap* background_ = nullptr;

    wxDECLARE_EVENT_TABLE();
};

#endif
