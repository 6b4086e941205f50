/*
 * Small drawing helpers: each draws a bitmap at the DC's origin with its mask, or does nothing.
 * EraseDc supplies a DC when an erase event brings none.
 */
#include "window/base/kit_paint.h"

bool Usable(const wxBitmap* image) { return image && image->IsOk(); }

wxDC& EraseDc(wxWindow& window, wxEraseEvent& event, std::unique_ptr<wxClientDC>& own) {
    if (wxDC* dc = event.GetDC()) return *dc;
    // The client DC lives in `own`, so the returned reference is valid as long as the caller keeps
    // that pointer.
    own.reset(new wxClientDC(&window));
    return *own;
}

void DrawBackgroundCopy(wxDC& dc, const wxBitmap& background) {
    if (background.IsOk()) dc.DrawBitmap(background, 0, 0, true);
}

void DrawOptionalImage(wxDC& dc, const wxBitmap* image, const KitAssertSite& site, int line,
                       const char* condition) {
    if (!image) return;
    if (KitCheck(image->IsOk(), site, line, condition)) dc.DrawBitmap(*image, 0, 0, true);
}
