/*
 * Builds the round dialog and handles its mouse, erase and show events. Construction stores the
 * layout numbers and takes the background. Create then sizes the window from that background and
 * adds the title label and close button; the button's position depends on the final width. A left
 * press inside the title band starts a drag, motion events follow it, and the left-up handler
 * releases it. The destructor removes the children before deleting the background they paint from.
 */
#include "window/base/jx_round_dialog.h"

#include <memory>

#include "app/image_util.h"
#include "window/base/kit_assert.h"
#include "window/base/kit_paint.h"
#include "window/base/qk_round_dialog.h"
#include "window/base/qk_title_label.h"

wxIMPLEMENT_DYNAMIC_CLASS(JxRoundDialog, wxDialog);

wxBEGIN_EVENT_TABLE(JxRoundDialog, wxDialog)
    EVT_ERASE_BACKGROUND(JxRoundDialog::OnEraseBackground)
    EVT_BUTTON(round_dialog::kCloseId, JxRoundDialog::OnCloseClick)
    EVT_LEFT_DOWN(JxRoundDialog::OnLeftDown)
    EVT_LEFT_UP(JxRoundDialog::OnLeftUp)
    EVT_MOTION(JxRoundDialog::OnMouseMove)
    EVT_MOUSE_CAPTURE_LOST(JxRoundDialog::OnMouseCaptureLost)
    EVT_SHOW(JxRoundDialog::OnShow)
wxEND_EVENT_TABLE()

namespace {

const KitAssertSite kCreateSite{"jx_round_dialog", "JxRoundDialog", "Create"};
const KitAssertSite kEraseSite{"jx_round_dialog", "JxRoundDialog", "OnEraseBackground"};

// The close button's size when the theme has no normal close image.
const wxSize kCloseSizeWithoutImage(20, 20);

}  // namespace

JxRoundDialog::JxRoundDialog() { Init(); }

JxRoundDialog::JxRoundDialog(wxBitmap* background, wxBitmap*, wxBitmap*, wxBitmap*, wxWindow* parent, int id,
                             const wxString& title, const wxPoint& pos, wxBitmap*, wxBitmap*, int title_height,
                             int radius, int third, const wxSize& start, const wxSize& end)
    : title_height_(title_height), radius_(radius), third_(third), start_(start), end_(end) {
    // Init clears background_, so it runs before the assignment, and the background must be set
    // before Create reads its size.
    Init();
    background_ = background;
    Create(parent, id, title, pos);
}

JxRoundDialog::~JxRoundDialog() {
    // The same release the left-up handler makes, for a dialog destroyed in the middle of a drag.
    pointer_drag::Release(*this);
    // The children paint pieces of the background; the toolkit may still
    // repaint a focused child while the dialog goes, so they go first.
    DestroyChildren();
    delete background_;
    background_ = nullptr;
}

void JxRoundDialog::Init() {
    background_ = nullptr;
    for (wxBitmap*& image : close_) image = nullptr;
}

bool JxRoundDialog::Create(wxWindow* parent, int id, const wxString& title, const wxPoint& pos) {
    // The window's size is the background's, which is why background_ has to be set before Create.
    const wxSize size = round_dialog::FaceSize(background_, kCreateSite, __LINE__);
    // wxFRAME_SHAPED lets a shape be given to the window after it is created.
    if (!wxDialog::Create(parent, id, title, pos, size, wxFRAME_SHAPED, wxDialogNameStr)) return false;
    title_label_ = round_dialog::MakeTitleLabel(this, background_, title, start_);
    // Made last because its x is counted back from the final width.
    MakeCloseButton(size.x);
    return true;
}

void JxRoundDialog::MakeCloseButton(int dialogWidth) {
    wxBitmap* normal = ImageUtil::GetBitmapResourceP("image/base/close-normal.png", wxBITMAP_TYPE_PNG);
    wxBitmap* current = ImageUtil::GetBitmapResourceP("image/base/close-current.png", wxBITMAP_TYPE_PNG);
    wxBitmap* pressed = ImageUtil::GetBitmapResourceP("image/base/close-pressed.png", wxBITMAP_TYPE_PNG);
    // Example: a 400-pixel dialog with end_ (10, 2) and a 20x20 button puts it at x = 400 - 10 -
    // 20 = 370, y = 2. So end_.x is the gap to the right edge and end_.y the gap to the top.
    const wxSize size = normal ? normal->GetSize() : kCloseSizeWithoutImage;
    const int x = dialogWidth - end_.x - size.x;
    const int y = end_.y;
    close_button_ = new FjBitmapButton(this, round_dialog::kCloseId, wxPoint(x, y), size, wxBORDER_NONE);
    // The button owns the first three; the disable image is the normal one again.
    close_button_->set_normal_bitmap(normal)->set_down_bitmap(pressed)->set_enter_bitmap(current);
    close_button_->set_disable_bitmap(normal);
    // Without a usable background the button gets no background piece.
    if (Usable(background_)) {
        // The piece is cut at the button's own rectangle; unique_ptr deletes it when this block
        // ends, after set_background has been handed it.
        std::unique_ptr<wxBitmap> piece(
            ImageUtil::GetBackgroundImageFromPositionP(*background_, x, y, size.x, size.y));
        close_button_->set_background(*piece);
    }
}

JxRoundDialog* JxRoundDialog::set_title_label(QkStaticLabel* label) {
    title_label_ = label;
    return this;
}

JxRoundDialog* JxRoundDialog::set_background(wxBitmap* background) {
    background_ = background;
    return this;
}

void JxRoundDialog::OnEraseBackground(wxEraseEvent& event) {
    round_dialog::EraseWithBackground(*this, event, background_, kEraseSite, __LINE__);
}

void JxRoundDialog::OnCloseClick(wxCommandEvent&) { round_dialog::Close(*this); }

void JxRoundDialog::OnLeftDown(wxMouseEvent& event) {
    // Only presses in the title band, y up to title_height_ (25 by default), start a drag; a press
    // at y = 30 is ignored.
    if (event.GetPosition().y > title_height_) return;
    pointer_drag::Grab(*this);
    // Kept for the motion handler, which hands it to Follow on every move.
    drag_offset_ = pointer_drag::OffsetFrom(*this, event.GetPosition(), *this);
}

void JxRoundDialog::OnMouseMove(wxMouseEvent& event) {
    if (pointer_drag::IsDrag(*this, event)) pointer_drag::Follow(*this, event.GetPosition(), *this, drag_offset_);
}

void JxRoundDialog::OnLeftUp(wxMouseEvent&) { pointer_drag::Release(*this); }

// The toolkit has already taken the capture away, which ends the drag.
void JxRoundDialog::OnMouseCaptureLost(wxMouseCaptureLostEvent&) {}

// A window gets its shape once it is realised, that is when it is shown.
void JxRoundDialog::OnShow(wxShowEvent& event) {
    if (event.IsShown()) SetRoundRectShape(GetSize(), radius_);
    // Skipping lets the toolkit's own show handling run as well.
    event.Skip();
}
