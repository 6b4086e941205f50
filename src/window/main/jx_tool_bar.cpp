/*
 * A panel that paints its background bitmap at the origin and holds three image buttons in one
 * row. Each button click becomes a file-list command queued to the list window. The panel deletes
 * its background on destruction, while SetBackground only stores the new pointer.
 */
#include "window/main/jx_tool_bar.h"

#include <wx/dcclient.h>

#include "window/base/fj_bitmap_button.h"
#include "window/main/frame_list_commands.h"
#include "window/main/image_buttons.h"

wxBEGIN_EVENT_TABLE(JxToolBar, wxPanel)
    EVT_PAINT(JxToolBar::OnPaint)
    EVT_BUTTON(JxToolBar::kAddFileButton, JxToolBar::OnButtonFile)
    EVT_BUTTON(JxToolBar::kDeleteButton, JxToolBar::OnButtonDelete)
    EVT_BUTTON(JxToolBar::kClearAllButton, JxToolBar::OnButtonClear)
wxEND_EVENT_TABLE()

JxToolBar::JxToolBar(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                     long style) {
    // Create does not store the bitmap; only this line makes the panel own it and paint it.
    m_background = background;
    Create(background, parent, id, pos, size, style);
}

JxToolBar::~JxToolBar() { delete m_background; }

bool JxToolBar::Create(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                       long style) {
    // On failure no buttons are made and the three pointers stay null, which ButtonDisable and
    // ButtonEnable allow for.
    if (!wxPanelBase::Create(parent, id, pos, size, style, "panel")) return false;
    const ButtonImages add = LoadButtonImages("image/toolbar/add-file");
    const ButtonImages remove = LoadButtonImages("image/toolbar/delete");
    const ButtonImages clear = LoadButtonImages("image/toolbar/clear-all");
    // The buttons' pieces come from the bitmap passed here.
    // One row; each button follows the one before it with a gap of 2.
    const int secondX = 8 + add.Size().x + 2;
    // thirdX continues from secondX: with a 40-wide add image and a 36-wide delete image, secondX
    // = 8 + 40 + 2 = 50 and thirdX = 50 + 36 + 2 = 88.
    const int thirdX = secondX + remove.Size().x + 2;
    // Each rectangle takes its image's size, so a missing normal image gives a 0×0 button with no
    // background piece.
    m_addFileButton = CreateImageButton(this, kAddFileButton, wxRect(wxPoint(8, 0), add.Size()), add, background);
    m_deleteButton = CreateImageButton(this, kDeleteButton, wxRect(wxPoint(secondX, 0), remove.Size()),
                                       remove, background);
    m_clearAllButton = CreateImageButton(this, kClearAllButton, wxRect(wxPoint(thirdX, 0), clear.Size()),
                                         clear, background);
    return true;
}

JxToolBar* JxToolBar::SetBackground(wxBitmap* bitmap) {
    m_background = bitmap;
    return this;
}

void JxToolBar::ButtonDisable() {
    for (FjBitmapButton* button : {m_addFileButton, m_deleteButton, m_clearAllButton})
        if (button) button->Disable();
}

void JxToolBar::ButtonEnable() {
    for (FjBitmapButton* button : {m_addFileButton, m_deleteButton, m_clearAllButton})
        if (button) button->Enable(true);
}

// Queued rather than processed at once, so the list handles the command after this click handler
// returns.
void JxToolBar::OnButtonFile(wxCommandEvent&) { QueueListCommand(listcmd::kAddFiles); }
void JxToolBar::OnButtonDelete(wxCommandEvent&) { QueueListCommand(listcmd::kDeleteSelected); }
void JxToolBar::OnButtonClear(wxCommandEvent&) { QueueListCommand(listcmd::kClearAll); }

void JxToolBar::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    if (m_background && m_background->IsOk()) dc.DrawBitmap(*m_background, 0, 0, true);
}
