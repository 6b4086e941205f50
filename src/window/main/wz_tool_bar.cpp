/*
 * Builds a panel holding a vertical column of three image buttons and paints a background bitmap
 * behind them. The constructor stores the bitmap first and then calls Create. Create makes the
 * panel and places the add, delete and clear buttons at x 5, one step apart, each drawn from that
 * bitmap. The event table sends each button id to a handler that passes a file-list command to
 * QueueListCommand. The panel deletes the bitmap it holds when it is destroyed.
 */
#include "window/main/wz_tool_bar.h"

#include <wx/dcclient.h>

#include "window/base/fj_bitmap_button.h"
#include "window/main/frame_list_commands.h"
#include "window/main/image_buttons.h"

namespace {

// A button whose image the theme lacks spans the column, margins apart.
const wxSize kImagelessToolButtonSize(118, 28);

}  // namespace

// Each button's enum id is mapped to its handler; these ids must match the ones Create passes to
// CreateImageButton.
wxBEGIN_EVENT_TABLE(WzToolBar, wxPanel)
    EVT_PAINT(WzToolBar::OnPaint)
    EVT_BUTTON(WzToolBar::kAddFileButton, WzToolBar::OnButtonFile)
    EVT_BUTTON(WzToolBar::kDeleteButton, WzToolBar::OnButtonDelete)
    EVT_BUTTON(WzToolBar::kClearAllButton, WzToolBar::OnButtonClear)
wxEND_EVENT_TABLE()

WzToolBar::WzToolBar(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                     long style) {
    // Stored before Create so the destructor frees the bitmap even when panel creation fails.
    // Create itself never sets this field, so a panel built by the default constructor and then
    // Create paints no background.
    m_background = background;
    Create(background, parent, id, pos, size, style);
}

WzToolBar::~WzToolBar() { delete m_background; }

bool WzToolBar::Create(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                       long style) {
    // Returning here leaves all three button pointers null.
    if (!wxPanelBase::Create(parent, id, pos, size, style, "panel")) return false;
    const ButtonImages add = LoadButtonImages("image/toolbar/add-file");
    const ButtonImages remove = LoadButtonImages("image/toolbar/delete");
    const ButtonImages clear = LoadButtonImages("image/toolbar/clear-all");
    // The buttons' pieces come from the bitmap passed here.
    // One column; every step is the add-files button's height plus 2.
    const int step = add.SizeOr(kImagelessToolButtonSize).y + 2;
    m_addFileButton = CreateImageButton(this, kAddFileButton,
                                        wxRect(wxPoint(5, 0), add.SizeOr(kImagelessToolButtonSize)), add, background);
    m_deleteButton = CreateImageButton(this, kDeleteButton,
                                       wxRect(wxPoint(5, step), remove.SizeOr(kImagelessToolButtonSize)), remove,
                                       background);
    m_clearAllButton = CreateImageButton(this, kClearAllButton,
                                         wxRect(wxPoint(5, 2 * step), clear.SizeOr(kImagelessToolButtonSize)), clear,
                                         background);
    // Shown on the plain face that a button without its images draws.
    m_addFileButton->SetLabel("Add Files");
    m_deleteButton->SetLabel("Delete");
    m_clearAllButton->SetLabel("Clear All");
    return true;
}

WzToolBar* WzToolBar::SetBackground(wxBitmap* bitmap) {
    m_background = bitmap;
    return this;
}

void WzToolBar::ButtonDisable() {
    // Null entries are skipped because the pointers stay null until Create has made the buttons.
    for (FjBitmapButton* button : {m_addFileButton, m_deleteButton, m_clearAllButton})
        if (button) button->Disable();
}

void WzToolBar::ButtonEnable() {
    for (FjBitmapButton* button : {m_addFileButton, m_deleteButton, m_clearAllButton})
        if (button) button->Enable(true);
}

// Each handler does no more than hand its command to QueueListCommand. The event is not skipped,
// so it goes no further up to the parent.
void WzToolBar::OnButtonFile(wxCommandEvent&) { QueueListCommand(listcmd::kAddFiles); }
void WzToolBar::OnButtonDelete(wxCommandEvent&) { QueueListCommand(listcmd::kDeleteSelected); }
void WzToolBar::OnButtonClear(wxCommandEvent&) { QueueListCommand(listcmd::kClearAll); }

void WzToolBar::OnPaint(wxPaintEvent&) {
    // A wxPaintDC is built on every paint event, even when nothing is drawn, because the toolkit
    // needs one to validate the damaged area.
    wxPaintDC dc(this);
    // The bitmap is drawn at the panel's origin with its mask. A null or invalid bitmap leaves the
    // panel unpainted.
    if (m_background && m_background->IsOk()) dc.DrawBitmap(*m_background, 0, 0, true);
}
