// The column of three image buttons right of the file list (id 2003): add
// files, delete the selected rows, clear the list.  The buttons queue their
// list commands to the file list (id 2007); the panel paints the piece of
// the main window's background on which it sits.
#ifndef WINDOW_MAIN_WZ_TOOL_BAR_H
#define WINDOW_MAIN_WZ_TOOL_BAR_H

#include <wx/panel.h>

class FjBitmapButton;

class WzToolBar : public wxPanel {
public:
    enum ButtonId { kAddFileButton = 100, kDeleteButton = 102, kClearAllButton = 103 };

    WzToolBar() = default;
    // Owns `background` from here on, whatever Create returns.
    WzToolBar(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style);
    ~WzToolBar() override;

    bool Create(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style);

    wxBitmap* GetBackground() const { return m_background; }
    // Replaces the pointer only: the old bitmap is neither deleted nor repainted.
    WzToolBar* SetBackground(wxBitmap* bitmap);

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
