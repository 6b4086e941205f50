/*
 * Cuts the control's rectangle out of the parent's background and draws it at the control's
 * origin. Its width and height are clipped to the background's edges.
 */
#include "window/base/parent_background_piece.h"

#include <algorithm>
#include <memory>

#include <wx/dcclient.h>

#include "window/base/kit_paint.h"

bool DrawParentBackgroundPiece(wxDC& dc, const wxRect& rectInParent, const wxBitmap* background,
                               const KitAssertSite& site, int line) {
    if (!background || !background->IsOk()) return false;
    const int width = background->GetWidth();
    const int height = background->GetHeight();
    const wxRect rect = rectInParent;
    // Only the top-left corner is checked; a rectangle that starts inside but runs past an edge is
    // shortened below. Returning true here keeps the toolkit from erasing.
    if (!KitCheck((rect.x < width) && (rect.x >= 0), site, line, "(rect.x < width) && (rect.x >= 0)"))
        return true;
    if (!KitCheck((rect.y < height) && (rect.y >= 0), site, line, "(rect.y < height) && (rect.y >= 0)"))
        return true;
    // Example: a 300x200 background and rect (250, 180, 80, 40) give the piece (250, 180, 50, 20).
    const wxRect piece(rect.x, rect.y, std::min(rect.width, width - rect.x), std::min(rect.height, height - rect.y));
    if (piece.width <= 0 || piece.height <= 0) return true;
    const wxBitmap cut = background->GetSubBitmap(piece);
    if (cut.IsOk()) dc.DrawBitmap(cut, 0, 0, false);
    return true;
}

void EraseWithParentBackgroundPiece(wxWindow& control, wxEraseEvent& event, const wxBitmap* background,
                                    const KitAssertSite& site, int line) {
    std::unique_ptr<wxClientDC> ownDc;
    wxDC& dc = EraseDc(control, event, ownDc);
    if (!DrawParentBackgroundPiece(dc, control.GetRect(), background, site, line)) event.Skip();
}
