/*
 * Builds toolbar image buttons from named theme images and forwards their commands to the file
 * list. LoadButtonImages fills the ButtonImages record that CreateImageButton then turns into an
 * FjBitmapButton sized by the normal image, with the background piece under that rectangle.
 */
#include "window/main/tool_bar_buttons.h"

#include "app/image_util.h"
#include "window/base/fj_bitmap_button.h"
#include "window/main/frame_list_commands.h"

namespace toolbar {

// An image that is present but failed to load counts as missing too, giving 0x0.
wxSize ButtonImages::Size() const { return normal && normal->IsOk() ? normal->GetSize() : wxSize(0, 0); }

ButtonImages LoadButtonImages(const char* name) {
    const wxString base = wxString("image/toolbar/") + name;
    ButtonImages images;
    images.normal = ImageUtil::GetBitmapResourceP(base + "-normal.png", wxBITMAP_TYPE_PNG);
    images.pressed = ImageUtil::GetBitmapResourceP(base + "-pressed.png", wxBITMAP_TYPE_PNG);
    images.current = ImageUtil::GetBitmapResourceP(base + "-current.png", wxBITMAP_TYPE_PNG);
    return images;
}

FjBitmapButton* CreateImageButton(wxWindow* parent, int id, const wxPoint& pos, const ButtonImages& images,
                                  wxBitmap* background) {
    const wxSize size = images.Size();
    auto* button = new FjBitmapButton(parent, id, pos, size, wxBORDER_NONE, wxDefaultValidator);
    button->set_normal_bitmap(images.normal);
    button->set_down_bitmap(images.pressed);
    button->set_enter_bitmap(images.current);
    button->set_disable_bitmap(images.normal);
    // A zero size (no usable normal image) gets no background piece.
    if (background && background->IsOk() && size.x > 0 && size.y > 0)
        button->set_background(ImageUtil::GetBackgroundImageFromPosition(*background, pos.x, pos.y, size.x, size.y));
    return button;
}

void QueueListCommand(int command) { QueueToFileList(new wxCommandEvent(wxEVT_COMMAND_MENU_SELECTED, command)); }

}  // namespace toolbar
