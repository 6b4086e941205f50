/*
 * A wxControl that draws its own text. Erase events paint the stored background bitmap, and paint
 * events draw the text over it at TextOrigin, in font_ and textColour_ when they are set.
 * SetTextAndRefresh is the path that resizes and repaints; SetText only changes the stored string.
 */
#include "window/base/wz_static_text.h"

#include <wx/dcclient.h>

#include "window/base/kit_paint.h"
#include "window/base/kit_text.h"

wxIMPLEMENT_DYNAMIC_CLASS(WzStaticText, wxControl);

wxBEGIN_EVENT_TABLE(WzStaticText, wxControl)
    EVT_PAINT(WzStaticText::OnPaint)
    EVT_ERASE_BACKGROUND(WzStaticText::OnErase)
wxEND_EVENT_TABLE()

namespace {

const int kTextLeft = 4;

}  // namespace

WzStaticText::WzStaticText() = default;

WzStaticText::WzStaticText(wxWindow* parent, wxWindowID id, const wxString& text, const wxFont& font,
                           const wxBitmap& background, const wxPoint& pos, const wxSize& size, long style,
                           const wxValidator& validator)
    : background_(background), font_(font), text_(text) {
    // The members are initialised before Create, so TextOrigin and the paint handlers already find
    // them set.
    Create(parent, id, pos, size, style, validator);
}

WzStaticText::~WzStaticText() = default;

bool WzStaticText::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                          const wxValidator& validator) {
    return wxControl::Create(parent, id, pos, size, style, validator, wxControlNameStr);
}

WzStaticText* WzStaticText::SetAutoCalcControlSize(bool on) {
    autoSize_ = on;
    return this;
}

void WzStaticText::SetTextAndRefresh(const wxString& text) {
    text_ = text;
    // The size is the text measured in font_, so the control shrinks as well as grows with its
    // text.
    if (autoSize_) SetSize(MeasureText(text_, font_));
    Refresh(true);
}

void WzStaticText::SetBackGroundImage(wxBitmap background) { background_ = background; }

// Best size is the current size, so a sizer keeps whatever size the control was given or measured
// to.
wxSize WzStaticText::DoGetBestSize() const { return GetSize(); }

wxPoint WzStaticText::TextOrigin(int textHeight) const {
    // Without a background the text is centred on the control instead.
    const int height = background_.IsOk() ? background_.GetHeight() : GetSize().y;
    // Example: a 24-pixel-high background and a 14-pixel-high text put the top at (24 - 14) / 2 =
    // 5.
    return wxPoint(kTextLeft, (height - textHeight) / 2);
}

void WzStaticText::PaintBackground(wxDC& dc) const {
    DrawBackgroundCopy(dc, background_);
}

void WzStaticText::PaintText(wxDC& dc) const {
    dc.SetTextForeground(textColour_.IsOk() ? textColour_ : GetForegroundColour());
    if (font_.IsOk()) dc.SetFont(font_);
    const wxPoint origin = TextOrigin(dc.GetTextExtent(text_).y);
    dc.DrawText(text_, origin);
}

void WzStaticText::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    PaintText(dc);
}

void WzStaticText::OnErase(wxEraseEvent& event) {
    if (wxDC* dc = event.GetDC()) PaintBackground(*dc);
}
