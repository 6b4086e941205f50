// A one-line label without a face of its own: it shows the piece of its
// parent's background that it covers (cut afresh on every erase) and draws
// its text over it in its own font and colour.  It takes the size of its
// text when created and whenever its text or font is changed.
#ifndef WINDOW_BASE_QK_STATIC_LABEL_H
#define WINDOW_BASE_QK_STATIC_LABEL_H

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/control.h>
#include <wx/font.h>

class QkStaticLabel : public wxControl {
public:
    QkStaticLabel();
    // The parent background stays the parent's.
    QkStaticLabel(wxBitmap* parent_background, const wxString& label, wxWindow* parent, int id, const wxPoint& pos,
                  const wxFont& font, const wxColour& colour);
    ~QkStaticLabel() override;

    // Sized to the text in the label's font, borderless.
    bool Create(wxWindow* parent, int id, const wxPoint& pos);

    // Store, resize to the text (top-left corner kept) and repaint at once.
    void SetLabelFont(const wxFont& font);
    void SetLabelContent(const wxString& label);

    wxBitmap* parent_background() const { return parent_background_; }
    wxString label() const { return label_; }
    wxFont font() const { return font_; }
    wxColour colour() const { return colour_; }
    // Store only: no resize, no repaint.
    void set_label(const wxString& label);
    void set_font(const wxFont& font);
    void Init() { parent_background_ = nullptr; }

    // The extent of the text in the label's font.
    wxSize TextExtent() const;
    // What the paint handler draws over the erased background.
    void PaintText(wxDC& dc) const;

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);

protected:
    wxSize DoGetBestSize() const override;

private:
    void ResizeToTextAndRepaint();

    wxBitmap* parent_background_ = nullptr;
    wxString label_;
    wxFont font_;
    wxColour colour_;

    wxDECLARE_DYNAMIC_CLASS(QkStaticLabel);
    wxDECLARE_EVENT_TABLE();
};

#endif
