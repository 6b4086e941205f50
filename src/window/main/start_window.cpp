#include "window/main/start_window.h"

#include <algorithm>

#include <wx/settings.h>

#include "app/app_events.h"
#include "app/run_state.h"
#include "job/run_reports.h"
#include "window/base/fj_bitmap_button.h"
#include "window/main/frame_list_commands.h"
#include "window/main/image_buttons.h"

namespace {

enum ControlId { kIdStartButton = 2029, kIdStopButton = 2030 };

// The desktop's double-click time, and never less than this.
const int kLeastDoubleClickMs = 300;

std::chrono::milliseconds DoubleClickTime() {
    return std::chrono::milliseconds(std::max(wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC), kLeastDoubleClickMs));
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(StartWindow, JxPieceWindow);

wxBEGIN_EVENT_TABLE(StartWindow, JxPieceWindow)
    EVT_BUTTON(kIdStartButton, StartWindow::OnStart)
    EVT_BUTTON(kIdStopButton, StartWindow::OnStop)
wxEND_EVENT_TABLE()

StartWindow::StartWindow() = default;

StartWindow::StartWindow(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size) {
    Create(background, parent, id, pos, size);
}

StartWindow::~StartWindow() = default;

bool StartWindow::Create(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size) {
    if (!JxPieceWindow::Create(parent, background, id, pos, size, wxTAB_TRAVERSAL | wxBORDER_NONE, "panel"))
        return false;
    const ButtonImages start = LoadButtonImages("image/start/start");
    const ButtonImages stop = LoadButtonImages("image/start/stop");
    m_startNormalBitmap = start.normal;
    m_startCurrentBitmap = start.current;
    m_startPressedBitmap = start.pressed;
    m_stopNormalBitmap = stop.normal;
    m_stopCurrentBitmap = stop.current;
    m_stopPressedBitmap = stop.pressed;

    // Both buttons take the start image's place, one over the other.
    const wxRect place(wxPoint(0, 0), ButtonSize());
    m_startButton = CreateImageButton(this, kIdStartButton, place, start, background);
    m_stopButton = CreateImageButton(this, kIdStopButton, place, stop, background);
    m_startButton->SetLabel("Start");  // shown when the theme lacks the images
    m_stopButton->SetLabel("Stop");
    m_stopButton->Hide();
    return true;
}

wxSize StartWindow::ButtonSize() const { return m_startNormalBitmap ? GetButtonSize() : kImagelessButtonSize; }

wxSize StartWindow::GetButtonSize() const { return m_startNormalBitmap ? m_startNormalBitmap->GetSize() : wxSize(); }

StartWindow* StartWindow::ChangeButton() {
    if (!m_startButton || !m_stopButton) return this;
    if (kConvertStatus.load() == kConvertRunning) {
        m_stopButton->Enable(true);
        m_stopButton->Show();
        m_stopShownAt = std::chrono::steady_clock::now();
        m_startButton->Hide();
    } else {
        m_stopButton->Hide();
        m_startButton->Show();
    }
    return this;
}

StartWindow* StartWindow::ResetButton() { return ChangeButton(); }

void StartWindow::OnStart(wxCommandEvent&) {
    wxCommandEvent start(wxEVT_START_CLICKED, kIdFileList);
    start.SetInt(1);
    SendToFileList(start);
}

bool StartWindow::StopJustAppeared() const {
    return std::chrono::steady_clock::now() - m_stopShownAt < DoubleClickTime();
}

void StartWindow::OnStop(wxCommandEvent&) {
    // The stop button appears where the start button was: the second click
    // of a double-click on start lands on it and must not stop the run.
    if (StopJustAppeared()) return;
    // 1 to 2 only: a run that has just ended keeps its 3.
    if (!RequestConvertStop()) return;
    WriteMsgToLogFile("Stop", wxEmptyString, 0);
    m_stopButton->Disable();
}
