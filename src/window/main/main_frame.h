// The base of the main window family: fixes the main window's style, gives
// start-up the virtual Create through which it builds the top window, and
// closes the window without letting a running worker outlive the windows it
// reports to.
#ifndef WINDOW_MAIN_MAIN_FRAME_H
#define WINDOW_MAIN_MAIN_FRAME_H

#include <wx/frame.h>
#include <wx/timer.h>

class MainFrame : public wxFrame {
public:
    MainFrame() = default;
    // A frame that can be moved, minimised and closed, not resized.
    virtual bool Create(int id, const wxString& title, const wxPoint& pos, const wxSize& size);

    // The frame paints nothing itself; its children paint the window.
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;

    // During a run: asks first, then sets the break flag; the frame goes
    // once no worker task exists any more.
    void OnClose(wxCloseEvent& event);

    // True from a close that waits for the worker until the frame is gone.
    bool IsWaitingForWorker() const { return m_waitingForWorker; }

    // How often a waiting frame looks whether the worker has ended.
    static constexpr int kWorkerPollMilliseconds = 50;

private:
    // False when the user keeps the window (Cancel to the question).
    bool ConfirmCloseDuringRun();
    void WaitForWorkerThenDestroy();
    void OnWorkerPoll(wxTimerEvent& event);

    wxTimer m_workerPoll;
    bool m_waitingForWorker = false;

    wxDECLARE_DYNAMIC_CLASS(MainFrame);
};

#endif
