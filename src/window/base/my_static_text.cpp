/*
 * Implements the text control. The erase handler paints the owned background piece and the paint
 * handler then draws the text over it, so background and text come from two separate events.
 * SetTextAndRefresh changes the text visibly; SetText only stores it until the next repaint. The
 * destructor deletes the bitmap held at that point.
 */
#include "window/base/my_static_text.h"

#include <wx/dcclient.h>

#include "window/base/kit_text.h"

wxIMPLEMENT_DYNAMIC_CLASS(MyStaticText, wxControl);

wxBEGIN_EVENT_TABLE(MyStaticText, wxControl)
    EVT_PAINT(MyStaticText::OnPaint)
    EVT_ERASE_BACKGROUND(MyStaticText::OnErase)
wxEND_EVENT_TABLE()

MyStaticText::MyStaticText() = default;

MyStaticText::MyStaticText(wxWindow* parent, wxWindowID id, const wxString& text, const wxFont& font,
                           const wxPoint& pos, const wxSize& size, long style, const wxValidator& validator)
    : font_(font), text_(text) {
    Create(parent, id, pos, size, style, validator);
}

MyStaticText::~MyStaticText() { delete background_; }

bool MyStaticText::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                          const wxValidator& validator) {
    // Erase style keeps the toolkit sending erase events, and those are where the background piece
    // is drawn.
    SetBackgroundStyle(wxBG_STYLE_ERASE);
    return wxControl::Create(parent, id, pos, size, style, validator, wxControlNameStr);
}

MyStaticText* MyStaticText::SetAutoCalcControlSize(bool on) {
    auto_calc_size = on;
    return this;
}

void MyStaticText::SetTextAndRefresh(const wxString& text) {
    text_ = text;
    // The size is the text's extent alone, with no margin, because the text is drawn at (0, 0).
    if (auto_calc_size) SetSize(MeasureText(text_, font_));
    Refresh(true);
}

MyStaticText* MyStaticText::SetBackGroundImage(wxBitmap* background) {
    background_ = background;
    return this;
}

// The best size is the current size, so sizers keep whatever was set or measured.
wxSize MyStaticText::DoGetBestSize() const { return GetSize(); }

void MyStaticText::PaintBackground(wxDC& dc) const {
    if (background_ && background_->IsOk()) dc.DrawBitmap(*background_, 0, 0, true);
}

void MyStaticText::PaintText(wxDC& dc) const {
    // An invalid font leaves the DC's current font in use.
    if (font_.IsOk()) dc.SetFont(font_);
    dc.SetTextForeground(GetForegroundColour());
    dc.DrawText(text_, 0, 0);
}

void MyStaticText::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    PaintText(dc);
}

void MyStaticText::OnErase(wxEraseEvent& event) {
    if (wxDC* dc = event.GetDC()) PaintBackground(*dc);
}
