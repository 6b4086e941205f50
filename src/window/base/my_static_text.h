// One line of text in a font of its own, drawn at the top-left corner in the
// window's foreground colour over a background piece that the control owns
// (painted on erase).  Can size itself to its text.
#ifndef WINDOW_BASE_MY_STATIC_TEXT_H
#define WINDOW_BASE_MY_STATIC_TEXT_H

#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/font.h>

class MyStaticText : public wxControl {
public:
    MyStaticText();
    MyStaticText(wxWindow* parent, wxWindowID id, const wxString& text, const wxFont& font,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxBORDER_NONE, const wxValidator& validator = wxDefaultValidator);
    ~MyStaticText() override;

    virtual bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE,
                        const wxValidator& validator = wxDefaultValidator);
    virtual void OnPaint(wxPaintEvent& event);
    virtual void OnErase(wxEraseEvent& event);
    virtual wxString getText() const { return text_; }
    // Stores the text, sizes the control to it when auto size is on, and
    // repaints.
    virtual void SetTextAndRefresh(const wxString& text);
    // Takes ownership; the previous bitmap is left to whoever handed it in.
    virtual MyStaticText* SetBackGroundImage(wxBitmap* background);

    MyStaticText* SetAutoCalcControlSize(bool on);
    void SetText(const wxString& text) { text_ = text; }

    // What the erase and paint handlers draw.
    void PaintBackground(wxDC& dc) const;
    void PaintText(wxDC& dc) const;

protected:
    wxSize DoGetBestSize() const override;

private:
    bool auto_calc_size = false;
    wxBitmap* background_ = nullptr;
    wxFont font_;
    wxString text_;

    wxDECLARE_DYNAMIC_CLASS(MyStaticText);
    wxDECLARE_EVENT_TABLE();
};

#endif
