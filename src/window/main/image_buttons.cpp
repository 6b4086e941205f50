/*
 * Loads a button's three PNG images from a base name and builds an FjBitmapButton from them. The
 * normal image is used again as the disabled one, and the button gets the piece of the background
 * under its rectangle.
 */
#include "window/main/image_buttons.h"

#include "app/image_util.h"
#include "window/base/fj_bitmap_button.h"

const wxSize kImagelessButtonSize(60, 24);

wxSize ButtonImages::SizeOr(const wxSize& imageless) const {
    // With no usable normal image the caller's fallback is returned, even when the other two
    // images loaded.
    return normal && normal->IsOk() ? normal->GetSize() : imageless;
}

ButtonImages LoadButtonImages(const wxString& base) {
    ButtonImages images;
    images.normal = ImageUtil::GetBitmapResourceP(base + "-normal.png", wxBITMAP_TYPE_PNG);
    images.pressed = ImageUtil::GetBitmapResourceP(base + "-pressed.png", wxBITMAP_TYPE_PNG);
    images.current = ImageUtil::GetBitmapResourceP(base + "-current.png", wxBITMAP_TYPE_PNG);
    return images;
}

FjBitmapButton* CreateImageButton(wxWindow* parent, int id, const wxRect& place, const ButtonImages& images,
                                  wxBitmap* background) {
    auto* button = new FjBitmapButton(parent, id, place.GetPosition(), place.GetSize(), wxBORDER_NONE);
    button->set_normal_bitmap(images.normal);
    button->set_down_bitmap(images.pressed);
    button->set_enter_bitmap(images.current);
    button->set_disable_bitmap(images.normal);
    // A piece is cut only from a valid background for a non-empty rectangle; a 0×0 place, as a
    // missing image gives, leaves the button without one.
    if (background && background->IsOk() && place.width > 0 && place.height > 0)
        button->set_background(ImageUtil::GetBackgroundImageFromPosition(*background, place.x, place.y,
                                                                          place.width, place.height));
    return button;
}
