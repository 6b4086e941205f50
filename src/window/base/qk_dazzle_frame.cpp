#include "window/base/qk_dazzle_frame.h"

#include <cstdio>

#include <wx/image.h>

#include "window/base/kit_assert.h"

wxBEGIN_EVENT_TABLE(QKDazzleFrame, wxFrame)
    EVT_SHOW(QKDazzleFrame::OnShow)
wxEND_EVENT_TABLE()

namespace {

const KitAssertSite kCreateSite{"qk_dazzle_frame", "qkDazzleFrame", "Create"};

// A frame without a usable mask is a plain window of this size.
const wxSize kSizeWithoutMask(200, 100);

}  // namespace

QKDazzleFrame::QKDazzleFrame(wxBitmap* mask) : mask_(mask) {}

QKDazzleFrame::QKDazzleFrame(wxBitmap* mask, wxWindow* parent, int id, const wxString& title, const wxPoint& pos)
    : mask_(mask) {
    Create(parent, id, title, pos);
}

QKDazzleFrame::~QKDazzleFrame() { delete mask_; }

bool QKDazzleFrame::Create(wxWindow* parent, int id, const wxString& title, const wxPoint& pos) {
    const bool usable = KitCheckImage(mask_, kCreateSite, __LINE__, "mask");
    const wxSize size = usable ? mask_->GetSize() : kSizeWithoutMask;
    const long style = wxDEFAULT_FRAME_STYLE | wxFRAME_SHAPED | wxBORDER_NONE;
    if (!wxFrame::Create(parent, id, title, pos, size, style, wxFrameNameStr)) return false;
    if (usable) shape_ = ShapeOf(*mask_);
    return true;
}

wxRegion QKDazzleFrame::ShapeOf(const wxBitmap& mask) {
    wxImage image = mask.ConvertToImage();
    // An image loaded with transparency has no mask colour of its own.
    if (image.HasAlpha() && !image.HasMask()) image.ConvertAlphaToMask();
    const wxColour transparent(image.GetMaskRed(), image.GetMaskGreen(), image.GetMaskBlue(), 255);
    // Masked pixels carry the mask colour; a plain copy keeps exactly that
    // colour (a masked bitmap may report another one when converted again).
    image.SetMask(false);
    if (image.HasAlpha()) image.ClearAlpha();
    return wxRegion(wxBitmap(image), transparent, 0);
}

void QKDazzleFrame::OnShow(wxShowEvent& event) {
    event.Skip();
    if (!event.IsShown() || shape_.IsEmpty() || shape_applied_) return;
    shape_applied_ = SetShape(shape_);
    if (!shape_applied_) std::fprintf(stderr, "The platform cannot give this window its shape.\n");
}
