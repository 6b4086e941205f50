/*
 * Builds a shaped, borderless dialog from a background image, a title label and a close button,
 * and moves it when the user drags near its top. The round_dialog helpers size the dialog, make
 * the label, erase with the background and close it. Create sizes the dialog and places both
 * children, and each erase paints the background. The close button's click command reaches the
 * dialog through EVT_BUTTON and closes it. A left press in the top band starts a drag that mouse
 * moves follow until the left button is released.
 */
#include "window/base/qk_round_dialog.h"

#include <memory>

#include <wx/dcclient.h>
#include <wx/settings.h>

#include "window/base/kit_paint.h"
#include "window/base/qk_title_label.h"

namespace round_dialog {

wxSize FaceSize(const wxBitmap* background, const KitAssertSite& site, int line) {
    // A dialog without its face is a plain window of this size.
    static const wxSize kSizeWithoutBackground(200, 100);
    // Example: a usable 300x200 background gives 300x200; a null one is reported and gives
    // 200x100.
    return KitCheckImage(background, site, line, "background") ? background->GetSize() : kSizeWithoutBackground;
}

QkStaticLabel* MakeTitleLabel(wxDialog* dialog, wxBitmap* background, const wxString& title, const wxSize& start) {
    const wxFont bold = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold();
    // The label gets the dialog and the background. It is placed at start read as a point, (10, 5)
    // by default, in white and fully opaque.
    return new QkTitleLabel(dialog, background, title, dialog, wxID_ANY, wxPoint(start.x, start.y), bold,
                            wxColour(255, 255, 255, 255));
}

void EraseWithBackground(wxWindow& dialog, wxEraseEvent& event, const wxBitmap* background,
                         const KitAssertSite& site, int line) {
    // ownDc is declared before dc, so any client DC that EraseDc makes outlives the reference.
    std::unique_ptr<wxClientDC> ownDc;
    wxDC& dc = EraseDc(dialog, event, ownDc);
    if (!KitCheckImage(background, site, line, "background")) {
        event.Skip();
        return;
    }
    dc.DrawBitmap(*background, 0, 0, true);
}

void Close(wxDialog& dialog) {
    // For a modal dialog, ShowModal returns kCloseId, 101; a modeless dialog is destroyed.
    if (dialog.IsModal())
        dialog.EndModal(kCloseId);
    else
        dialog.Destroy();
}

}  // namespace round_dialog

wxIMPLEMENT_DYNAMIC_CLASS(QkRoundDialog, wxDialog);

wxBEGIN_EVENT_TABLE(QkRoundDialog, wxDialog)
    EVT_ERASE_BACKGROUND(QkRoundDialog::OnEraseBackground)
    EVT_BUTTON(round_dialog::kCloseId, QkRoundDialog::OnCloseClick)
    EVT_LEFT_DOWN(QkRoundDialog::OnLeftDown)
    EVT_LEFT_UP(QkRoundDialog::OnLeftUp)
    EVT_MOTION(QkRoundDialog::OnMouseMove)
    EVT_MOUSE_CAPTURE_LOST(QkRoundDialog::OnMouseCaptureLost)
    EVT_SHOW(QkRoundDialog::OnShow)
wxEND_EVENT_TABLE()

namespace {

const KitAssertSite kCreateSite{"qk_round_dialog", "QkRoundDialog", "Create"};
const KitAssertSite kEraseSite{"qk_round_dialog", "QkRoundDialog", "OnEraseBackground"};

}  // namespace

QkRoundDialog::QkRoundDialog() { Init(); }

QkRoundDialog::QkRoundDialog(wxBitmap* background, wxBitmap* close_normal, wxBitmap* close_current,
                             wxBitmap* close_pressed, wxWindow* parent, int id, const wxString& title,
                             const wxPoint& pos, wxBitmap* close3, wxBitmap* close4, int title_height, int radius,
                             int third, const wxSize& start, const wxSize& end)
    : title_height_(title_height), radius_(radius), third_(third), start_(start), end_(end) {
    background_ = background;
    close_[0] = close_normal;
    close_[1] = close_current;
    close_[2] = close_pressed;
    close_[3] = close3;
    close_[4] = close4;
    // Only the first three close images go to the button; images 3 and 4 stay in close_.
    Create(parent, id, title, pos);
}

QkRoundDialog::~QkRoundDialog() {
    pointer_drag::Release(*this);
    // The children paint pieces of the background; the toolkit may still
    // repaint a focused child while the dialog goes, so they go first.
    DestroyChildren();
    // The button and the label were handed background_, so it is deleted only after they are
    // destroyed.
    delete background_;
    background_ = nullptr;
}

void QkRoundDialog::Init() {
    background_ = nullptr;
    for (wxBitmap*& image : close_) image = nullptr;
}

bool QkRoundDialog::Create(wxWindow* parent, int id, const wxString& title, const wxPoint& pos) {
    const wxSize size = round_dialog::FaceSize(background_, kCreateSite, __LINE__);
    if (!wxDialog::Create(parent, id, title, pos, size, wxFRAME_SHAPED, wxDialogNameStr)) return false;
    title_label_ = round_dialog::MakeTitleLabel(this, background_, title, start_);
    auto* button = new QkButton(background_, close_[0], close_[1], close_[2], this, round_dialog::kCloseId);
    // Example: a 300-pixel-wide dialog, end (10, 2) and a 20-pixel button put the button at (270,
    // 2), with its right edge 10 pixels from the dialog's.
    button->Move(size.x - end_.x - button->GetSize().x, end_.y);
    set_close_button(button);
    return true;
}

QkRoundDialog* QkRoundDialog::set_title_label(QkStaticLabel* label) {
    title_label_ = label;
    return this;
}

QkRoundDialog* QkRoundDialog::set_background(wxBitmap* background) {
    background_ = background;
    return this;
}

QkRoundDialog* QkRoundDialog::set_close_button(QkButton* button) {
    close_button_ = button;
    return this;
}

wxBitmap* QkRoundDialog::close(int index) const {
    return index >= 0 && index < kCloseImageCount ? close_[index] : nullptr;
}

void QkRoundDialog::set_close(int index, wxBitmap* image) {
    if (index >= 0 && index < kCloseImageCount) close_[index] = image;
}

void QkRoundDialog::OnEraseBackground(wxEraseEvent& event) {
    round_dialog::EraseWithBackground(*this, event, background_, kEraseSite, __LINE__);
}

void QkRoundDialog::OnCloseClick(wxCommandEvent&) { round_dialog::Close(*this); }

void QkRoundDialog::OnLeftDown(wxMouseEvent& event) {
    // Only presses at y up to title_height_ start a drag. With the default of 25, y = 25 drags and
    // y = 26 does nothing.
    if (event.GetPosition().y > title_height_) return;
    pointer_drag::Grab(*this);
    // The offset is taken at the press and handed to every Follow call while the drag lasts.
    drag_offset_ = pointer_drag::OffsetFrom(*this, event.GetPosition(), *this);
}

void QkRoundDialog::OnMouseMove(wxMouseEvent& event) {
    // Moves that IsDrag does not accept are ignored.
    if (pointer_drag::IsDrag(*this, event)) pointer_drag::Follow(*this, event.GetPosition(), *this, drag_offset_);
}

void QkRoundDialog::OnLeftUp(wxMouseEvent&) { pointer_drag::Release(*this); }

// The toolkit has already taken the capture away, which ends the drag.
void QkRoundDialog::OnMouseCaptureLost(wxMouseCaptureLostEvent&) {}

// A window gets its shape once it is realised, that is when it is shown.
void QkRoundDialog::OnShow(wxShowEvent& event) {
    // Runs on every show; Skip lets the toolkit handle the event as well.
    if (event.IsShown()) SetRoundRectShape(GetSize(), radius_);
    event.Skip();
}
