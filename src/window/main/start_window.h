// The start/stop pane (id 2011): the start button, which hands its click to
// the file list at once, and in the same place the stop button, which asks
// a running run to stop.  Only one of the two shows at a time.
#ifndef WINDOW_MAIN_START_WINDOW_H
#define WINDOW_MAIN_START_WINDOW_H

#include <chrono>

#include "window/base/jx_piece_window.h"

class FjBitmapButton;

class StartWindow : public JxPieceWindow {
public:
    StartWindow();
    StartWindow(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size);
    ~StartWindow() override;

    virtual bool Create(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size);

    // Show the button that fits the run state: stop while it is 1, else start.
    StartWindow* ChangeButton();
    StartWindow* ResetButton();
    wxSize GetButtonSize() const;

protected:
    wxBitmap* m_stopNormalBitmap = nullptr;
    wxBitmap* m_stopCurrentBitmap = nullptr;
    wxBitmap* m_stopPressedBitmap = nullptr;
    wxBitmap* m_startNormalBitmap = nullptr;
    wxBitmap* m_startCurrentBitmap = nullptr;
    wxBitmap* m_startPressedBitmap = nullptr;
    FjBitmapButton* m_startButton = nullptr;
    FjBitmapButton* m_stopButton = nullptr;

    // Start button: the file list handles the click at once.
    void OnStart(wxCommandEvent& event);
    // Stop button: asks a running run to stop.
    void OnStop(wxCommandEvent& event);

private:
    // The buttons' size: GetButtonSize, or kImagelessButtonSize without the
    // start image.
    wxSize ButtonSize() const;
    // True while the stop button has only just appeared (see OnStop).
    bool StopJustAppeared() const;

    std::chrono::steady_clock::time_point m_stopShownAt;

    wxDECLARE_DYNAMIC_CLASS(StartWindow);
    wxDECLARE_EVENT_TABLE();
};

#endif
