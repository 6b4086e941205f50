// One line of text in a font and colour of its own, drawn four pixels in
// and centred on the height of a background copy (painted on erase).  Can
// size itself to its text.
#ifndef WINDOW_BASE_WZ_STATIC_TEXT_H
#define WINDOW_BASE_WZ_STATIC_TEXT_H

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/control.h>
#include <wx/font.h>

class WzStaticText : public wxControl {
public:
    WzStaticText();
    WzStaticText(wxWindow* parent, wxWindowID id, const wxString& text, const wxFont& font,
                 const wxBitmap& background, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE,
                 const wxValidator& validator = wxDefaultValidator);
    ~WzStaticText() override;

    virtual bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE,
                        const wxValidator& validator = wxDefaultValidator);
    virtual void OnPaint(wxPaintEvent& event);
    virtual void OnErase(wxEraseEvent& event);
    virtual wxString getText() const { return text_; }
    // Stores the text, sizes the control to it when auto size is on, and
    // repaints.
    virtual void SetTextAndRefresh(const wxString& text);
    virtual void SetBackGroundImage(wxBitmap background);

    WzStaticText* SetAutoCalcControlSize(bool on);
    void SetText(const wxString& text) { text_ = text; }
    // The font of the text; the window's own font stays.
    void SetFontEx(const wxFont& font) { font_ = font; }
    void SetForegroundColourEx(const wxColour& colour) { textColour_ = colour; }
    // Kept only; nothing drawn uses it.
    void SetBackgroundColourEx(const wxColour& colour) { backgroundColour_ = colour; }

    // Where the text's top-left corner goes for a text `textHeight` high.
    wxPoint TextOrigin(int textHeight) const;

    // What the erase and paint handlers draw.
    void PaintBackground(wxDC& dc) const;
    void PaintText(wxDC& dc) const;

protected:
    wxSize DoGetBestSize() const override;

private:
    bool autoSize_ = false;
    wxBitmap background_;
    wxFont font_;
    wxString text_;
    wxColour textColour_;
    wxColour backgroundColour_;

    wxDECLARE_DYNAMIC_CLASS(WzStaticText);
    wxDECLARE_EVENT_TABLE();
};

#endif
