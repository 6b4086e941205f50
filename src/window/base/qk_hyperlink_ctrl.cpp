/*
 * Lets a hyperlink control erase with the matching piece of its parent's background image, when
 * one is set.
 */
#include "window/base/qk_hyperlink_ctrl.h"

#include "window/base/parent_background_piece.h"

wxIMPLEMENT_DYNAMIC_CLASS(QkHyperlinkCtrl, wxHyperlinkCtrl);

wxBEGIN_EVENT_TABLE(QkHyperlinkCtrl, wxHyperlinkCtrl)
    EVT_ERASE_BACKGROUND(QkHyperlinkCtrl::OnEraseBackground)
wxEND_EVENT_TABLE()

QkHyperlinkCtrl::QkHyperlinkCtrl() { Init(); }

QkHyperlinkCtrl* QkHyperlinkCtrl::Init() {
    parentBackground_ = nullptr;
    return this;
}

QkHyperlinkCtrl* QkHyperlinkCtrl::set_parent_background(wxBitmap* background) {
    parentBackground_ = background;
    return this;
}

void QkHyperlinkCtrl::OnEraseBackground(wxEraseEvent& event) {
    // With no background set, Skip hands the erase to the toolkit's default.
    if (!parentBackground_) {
        event.Skip();
        return;
    }
    // Built once, on the first erase that has a background.
    static const KitAssertSite kEraseSite{"qk_hyperlink_ctrl", "QkHyperlinkCtrl", "OnEraseBackground"};
    EraseWithParentBackgroundPiece(*this, event, parentBackground_, kEraseSite, __LINE__);
}
