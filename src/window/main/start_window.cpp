#include "window/main/start_window.h"

#include "app/app_events.h"
#include "app/image_util.h"
#include "app/run_state.h"
#include "job/run_reports.h"
#include "window/base/fj_bitmap_button.h"
#include "window/main/frame_list_commands.h"

namespace {

enum ControlId { kIdStartButton = 2029, kIdStopButton = 2030 };

// Both buttons still get a place when the start image is missing.
const wxSize kImagelessButtonSize(60, 24);

wxBitmap* LoadStartImage(const char* name) {
    return ImageUtil::GetBitmapResourceP(wxString("image/start/") + name + ".png", wxBITMAP_TYPE_PNG);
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
    m_startNormalBitmap = LoadStartImage("start-normal");
    m_startCurrentBitmap = LoadStartImage("start-current");
    m_startPressedBitmap = LoadStartImage("start-pressed");
    m_stopNormalBitmap = LoadStartImage("stop-normal");
    m_stopCurrentBitmap = LoadStartImage("stop-current");
    m_stopPressedBitmap = LoadStartImage("stop-pressed");

    m_startButton = CreateButton(kIdStartButton, m_startNormalBitmap, m_startCurrentBitmap, m_startPressedBitmap);
    m_stopButton = CreateButton(kIdStopButton, m_stopNormalBitmap, m_stopCurrentBitmap, m_stopPressedBitmap);
    if (background && background->IsOk()) {
        const wxSize buttonSize = ButtonSize();
        const wxBitmap piece =
            ImageUtil::GetBackgroundImageFromPosition(*background, 0, 0, buttonSize.x, buttonSize.y);
        m_startButton->set_background(piece);
        m_stopButton->set_background(piece);
    }
    m_stopButton->Hide();
    return true;
}

FjBitmapButton* StartWindow::CreateButton(int id, wxBitmap* normal, wxBitmap* current, wxBitmap* pressed) {
    auto* button = new FjBitmapButton(this, id, wxPoint(0, 0), ButtonSize(), wxBORDER_NONE);
    button->set_normal_bitmap(normal)->set_down_bitmap(pressed)->set_enter_bitmap(current);
    return button;
}

wxSize StartWindow::ButtonSize() const {
    return m_startNormalBitmap ? m_startNormalBitmap->GetSize() : kImagelessButtonSize;
}

wxSize StartWindow::GetButtonSize() const { return m_startNormalBitmap ? m_startNormalBitmap->GetSize() : wxSize(); }

StartWindow* StartWindow::ChangeButton() {
    if (!m_startButton || !m_stopButton) return this;
    if (kConvertStatus.load() == kConvertRunning) {
        m_stopButton->Enable(true);
        m_stopButton->Show();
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

void StartWindow::OnStop(wxCommandEvent&) {
    // 1 to 2 only: a run that has just ended keeps its 3.
    if (!RequestConvertStop()) return;
    WriteMsgToLogFile("Stop", wxEmptyString, 0);
    m_stopButton->Disable();
}
