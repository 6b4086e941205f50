#include "window/main/main_frame.h"

#include <wx/msgdlg.h>

#include "app/product.h"
#include "app/run_state.h"
#include "job/convert_task.h"

wxIMPLEMENT_DYNAMIC_CLASS(MainFrame, wxFrame);

bool MainFrame::Create(int id, const wxString& title, const wxPoint& pos, const wxSize& size) {
    // No wxBORDER_NONE on GTK: there it would also take the title bar away.
    long style = wxCAPTION | wxMINIMIZE_BOX | wxCLOSE_BOX | wxSYSTEM_MENU | wxCLIP_CHILDREN;
#ifndef __WXGTK__
    style |= wxBORDER_NONE;
#endif
    return wxFrame::Create(nullptr, id, title, pos, size, style, wxFrameNameStr);
}

void MainFrame::Refresh(bool, const wxRect*) {}

bool MainFrame::ConfirmCloseDuringRun() {
    wxMessageDialog question(nullptr, "The file is converting, do you want to exit this program?", GetDialogTitle(),
                             wxOK | wxCANCEL | wxCANCEL_DEFAULT | wxICON_INFORMATION);
    return question.ShowModal() != wxID_CANCEL;
}

void MainFrame::OnClose(wxCloseEvent& event) {
    // Already on its way out: the worker's end is all that is awaited.
    if (m_waitingForWorker) {
        if (event.CanVeto()) event.Veto();
        return;
    }
    const int status = kConvertStatus.load();
    if (status == kConvertRunning) {
        if (!ConfirmCloseDuringRun()) {
            if (event.CanVeto()) event.Veto();
            return;
        }
        kConvertBreakForClose.store(true);
    } else if (status == kConvertStopRequested) {
        kConvertBreakForClose.store(true);
    }
    // Read after the answer: the worker may have ended while it was open.
    if (kThreadFinished.load() == 0) {
        WaitForWorkerThenDestroy();
        return;
    }
    Destroy();
}

void MainFrame::WaitForWorkerThenDestroy() {
    // The worker sends nothing once the break flag is set, so its end is
    // polled; the GUI thread keeps running meanwhile.
    m_waitingForWorker = true;
    Hide();
    m_workerPoll.SetOwner(this);
    Bind(wxEVT_TIMER, &MainFrame::OnWorkerPoll, this, m_workerPoll.GetId());
    m_workerPoll.Start(kWorkerPollMilliseconds);
}

void MainFrame::OnWorkerPoll(wxTimerEvent&) {
    if (kThreadFinished.load() == 0) return;
    m_workerPoll.Stop();
    Destroy();
}
