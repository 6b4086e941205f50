// The horizontal twin of WzToolBar: the same three buttons and commands in
// one row.  Kept for the sibling products; this product never creates one.
#ifndef WINDOW_MAIN_JX_TOOL_BAR_H
#define WINDOW_MAIN_JX_TOOL_BAR_H

#include <wx/panel.h>

class FjBitmapButton;

class JxToolBar : public wxPanel {
public:
    enum ButtonId { kAddFileButton = 100, kDeleteButton = 102, kClearAllButton = 103 };

    JxToolBar() = default;
    // Owns `background` from here on, whatever Create returns.
    JxToolBar(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style);
    ~JxToolBar() override;

    bool Create(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style);

    wxBitmap* GetBackground() const { return m_background; }
    JxToolBar* SetBackground(wxBitmap* bitmap);

    void ButtonDisable();
    void ButtonEnable();

    void OnButtonFile(wxCommandEvent& event);
    void OnButtonDelete(wxCommandEvent& event);
    void OnButtonClear(wxCommandEvent& event);
    void OnPaint(wxPaintEvent& event);

    FjBitmapButton* GetAddFileButton() const { return m_addFileButton; }
    FjBitmapButton* GetDeleteButton() const { return m_deleteButton; }
    FjBitmapButton* GetClearAllButton() const { return m_clearAllButton; }

protected:
    wxBitmap* m_background = nullptr;
    FjBitmapButton* m_addFileButton = nullptr;
    FjBitmapButton* m_deleteButton = nullptr;
    FjBitmapButton* m_clearAllButton = nullptr;

private:
    wxDECLARE_EVENT_TABLE();
};

#endif
