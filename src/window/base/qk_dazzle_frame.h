// A top-level frame whose outline follows an image: it takes the size of
// its mask bitmap and keeps only the pixels that are not of the bitmap's
// mask colour, so that the desktop shows through everywhere else.  It
// paints nothing of its own and owns the mask.
#ifndef WINDOW_BASE_QK_DAZZLE_FRAME_H
#define WINDOW_BASE_QK_DAZZLE_FRAME_H

#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/region.h>

class QKDazzleFrame : public wxFrame {
public:
    // Takes ownership of `mask`.
    explicit QKDazzleFrame(wxBitmap* mask);
    QKDazzleFrame(wxBitmap* mask, wxWindow* parent, int id, const wxString& title,
                  const wxPoint& pos = wxDefaultPosition);
    ~QKDazzleFrame() override;

    // Sized to the mask; the shape is applied when the frame is shown
    // (a window can be shaped only once it is realised).
    bool Create(wxWindow* parent, int id, const wxString& title, const wxPoint& pos = wxDefaultPosition);

    wxBitmap* GetMask() const { return mask_; }
    // The outline taken from the mask; empty when there is none.
    const wxRegion& shape() const { return shape_; }
    // Whether the platform took the outline when the frame was shown.
    bool shape_applied() const { return shape_applied_; }

    // The pixels of `mask` that are not of its mask colour (tolerance 0).
    // An image with transparency but no mask has its transparency turned
    // into a mask first.
    static wxRegion ShapeOf(const wxBitmap& mask);

    void OnShow(wxShowEvent& event);

private:
    wxBitmap* mask_ = nullptr;
    wxRegion shape_;
    bool shape_applied_ = false;

    wxDECLARE_EVENT_TABLE();
};

#endif
