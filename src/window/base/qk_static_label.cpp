/*
 * A borderless control that paints nothing of its own behind the text. Erasing fills it from the
 * parent-supplied background bitmap through EraseWithParentBackgroundPiece. Painting draws the
 * label at the client origin. Create and the two public setters size it from TextExtent; the set_
 * methods only store the value and drop the cached best size.
 */
#include "window/base/qk_static_label.h"

#include <wx/dcclient.h>

#include "window/base/kit_assert.h"
#include "window/base/kit_text.h"
#include "window/base/parent_background_piece.h"

wxIMPLEMENT_DYNAMIC_CLASS(QkStaticLabel, wxControl);

wxBEGIN_EVENT_TABLE(QkStaticLabel, wxControl)
    EVT_PAINT(QkStaticLabel::OnPaint)
    EVT_ERASE_BACKGROUND(QkStaticLabel::OnEraseBackground)
wxEND_EVENT_TABLE()

namespace {

const KitAssertSite kEraseSite{"qk_static_label", "QkStaticLabel", "OnEraseBackground"};

}  // namespace

// parent_background_ is left null, so the erase handler's check reports it if this label is
// erased.
QkStaticLabel::QkStaticLabel() { Init(); }

QkStaticLabel::QkStaticLabel(wxBitmap* parent_background, const wxString& label, wxWindow* parent, int id,
                             const wxPoint& pos, const wxFont& font, const wxColour& colour)
    : parent_background_(parent_background), label_(label), font_(font), colour_(colour) {
    // The members are set before Create because Create sizes the window from label_ and font_.
    Create(parent, id, pos);
}

QkStaticLabel::~QkStaticLabel() = default;

bool QkStaticLabel::Create(wxWindow* parent, int id, const wxPoint& pos) {
    // Measured with a memory DC: the window has no text extent before it exists.
    SetBackgroundStyle(wxBG_STYLE_ERASE);
    return wxControl::Create(parent, id, pos, TextExtent(), wxBORDER_NONE, wxDefaultValidator, wxControlNameStr);
}

void QkStaticLabel::SetLabelFont(const wxFont& font) {
    set_font(font);
    ResizeToTextAndRepaint();
}

void QkStaticLabel::SetLabelContent(const wxString& label) {
    set_label(label);
    ResizeToTextAndRepaint();
}

void QkStaticLabel::set_label(const wxString& label) {
    label_ = label;
    // Invalidating makes sizers ask DoGetBestSize again, which measures the new text.
    InvalidateBestSize();
}

void QkStaticLabel::set_font(const wxFont& font) {
    font_ = font;
    InvalidateBestSize();
}

wxSize QkStaticLabel::TextExtent() const { return MeasureText(label_, font_); }

wxSize QkStaticLabel::DoGetBestSize() const { return TextExtent(); }

void QkStaticLabel::ResizeToTextAndRepaint() {
    SetSize(TextExtent());
    // Refresh(true) erases as well, so the background piece is cut again for the new size; Update
    // paints now instead of at the next idle paint.
    Refresh(true);
    Update();
}

void QkStaticLabel::PaintText(wxDC& dc) const {
    // An invalid font or colour leaves the DC's current one in place.
    if (font_.IsOk()) dc.SetFont(font_);
    if (colour_.IsOk()) dc.SetTextForeground(colour_);
    // Transparent mode keeps the erased background visible around the glyphs.
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawText(label_, 0, 0);
}

void QkStaticLabel::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    PaintText(dc);
}

void QkStaticLabel::OnEraseBackground(wxEraseEvent& event) {
    // Reports a label that has no parent background, tagged with this site and line.
    KitCheck(parent_background_ != nullptr, kEraseSite, __LINE__, "parent_background != NULL");
    EraseWithParentBackgroundPiece(*this, event, parent_background_, kEraseSite, __LINE__);
}
