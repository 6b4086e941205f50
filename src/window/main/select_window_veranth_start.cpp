// The file list: the checks before a run and the start of the run, with the
// run input taken from the list, the settings pane and the output pane.
#include "window/main/select_window_veranth.h"

#include <set>
#include <string>

#include <wx/app.h>
#include <wx/filename.h>

#include "app/domain_config.h"
#include "app/product.h"
#include "app/run_state.h"
#include "app/string_util.h"
#include "job/convert_task.h"
#include "job/run_reports.h"
#include "window/main/output_window.h"
#include "window/main/select_window_veranth_ids.h"
#include "window/main/start_window.h"
#include "window/main/wz_competence_pane.h"

using namespace veranthlist;

namespace {

const char kNoFileToEncrypt[] = "There is no file to encrypt.";

PaneSettings TakePaneSettings() {
    PaneSettings settings;
    if (auto* pane = dynamic_cast<WzCompetencePane*>(wxWindow::FindWindowById(kIdSettingsPane))) {
        settings.info = pane->GetPdfPermitInfo();
        settings.userChecked = pane->GetUserPasswordCheckBoxStatus();
        settings.ownerChecked = pane->GetOwnerPasswordCheckBoxStatus();
    }
    return settings;
}

// The PDF methods use only the first 32 bytes of a password, so two that
// agree there open the file alike.  Compared both by characters (one byte
// each in the handler's encoding) and by UTF-8 bytes (used for characters
// that encoding lacks), refusing the pair when either says they agree.
bool SamePasswordForPdf(const wxString& user, const wxString& owner) {
    const size_t kUsedBytes = 32;
    if (user.Left(kUsedBytes) == owner.Left(kUsedBytes)) return true;
    const std::string userBytes(user.utf8_str().data());
    const std::string ownerBytes(owner.utf8_str().data());
    return userBytes.substr(0, kUsedBytes) == ownerBytes.substr(0, kUsedBytes);
}

// The first failing password check's message, or the empty text.
wxString PasswordRefusal(const PaneSettings& settings) {
    const wxString& user = settings.info.userPassword;
    const wxString& owner = settings.info.ownerPassword;
    if (settings.userChecked && user.empty()) return "No user password provided.";
    if (settings.ownerChecked && owner.empty()) return "No owner password provided.";
    if ((user.empty() && owner.empty()) || (!settings.userChecked && !settings.ownerChecked))
        return "Please provide password to encrypt pdf file(s).";
    if (SamePasswordForPdf(user, owner)) return "The User and Owner Passwords cannot be the same.";
    return wxEmptyString;
}

// The output pane's folder text as the pane holds it.
wxString OutputPaneFolder() {
    auto* outputPane = dynamic_cast<OutputWindow*>(wxWindow::FindWindowById(kIdOutputPane));
    return outputPane ? outputPane->GetFolderPath() : wxString();
}

bool IsExistingFolder(const wxString& folder) {
    return !folder.empty() && wxFileName::DirExists(ToSlashSeparators(folder));
}

}  // namespace

bool SelectWindowVERANTH::OutputFolderRemembered() {
    if (kConfig && !kConfig->GetLastOutputDir().empty()) return true;
    ShowInfo("Output folder is empty.", this);
    return false;
}

void SelectWindowVERANTH::OnAllConvert(wxCommandEvent&) {
    if (!OutputFolderRemembered()) return;
    m_convertRows.Clear();
    const int rows = GetItemCount();
    for (int row = 0; row < rows; ++row) m_convertRows.Add(row);
    if (rows == 0) {
        ShowInfo(kNoFileToEncrypt, this);
        return;
    }
    ConvertFile(rows);
}

void SelectWindowVERANTH::OnSelectedConvert(wxCommandEvent&) {
    if (!OutputFolderRemembered()) return;
    const int count = GetSelections(m_convertRows);
    ConvertFile(count);
}

bool SelectWindowVERANTH::HasRowToDo() const {
    const int rows = static_cast<int>(m_doneFlags.size());
    for (int row : m_convertRows)
        if (row >= 0 && row < rows && m_doneFlags[row] == 0) return true;
    return false;
}

void SelectWindowVERANTH::ConvertFile(int count) {
    if (count == 0) return;
    // Every chosen row is done: a run would only log its start and end.
    if (!HasRowToDo()) {
        ShowInfo(kNoFileToEncrypt, this);
        return;
    }
    const PaneSettings settings = TakePaneSettings();
    const wxString refusal = PasswordRefusal(settings);
    if (!refusal.empty()) {
        ShowInfo(refusal, this);
        return;
    }
    const wxString outputDir = OutputPaneFolder();
    if (!IsExistingFolder(outputDir)) {
        ShowInfo("Output directory doesn't exist.");
        return;
    }
    StartRun(settings, outputDir);
}

void SelectWindowVERANTH::StartRun(const PaneSettings& settings, const wxString& outputDir) {
    SendDisableWindowEvent();
    kConvertStatus.store(kConvertRunning);
    if (auto* startPane = dynamic_cast<StartWindow*>(wxWindow::FindWindowById(kIdStartPane)))
        startPane->ChangeButton();
    ConvertRunInput* input = TakeRunInput(settings, outputDir);
    // On failure the task's tear-down has already restored the run state.
    if (!StartConvertTask(input)) ShowInfo("The encryption could not be started. Please try again.", this);
}

ConvertRunInput* SelectWindowVERANTH::TakeRunInput(const PaneSettings& settings, const wxString& outputDir) {
    auto* input = new ConvertRunInput;
    std::set<int> taken;
    const int rows = GetItemCount();
    for (int row : m_convertRows) {
        if (row < 0 || row >= rows || m_doneFlags[row] == 1 || !taken.insert(row).second) continue;
        ConvertRunItem item;
        item.row = row;
        item.sourcePath = GetString(row, kPathColumn);
        item.fileName = GetString(row, kNameColumn);
        input->items.push_back(item);
    }
    // Every done row's output stays, whether or not the row was chosen.
    for (int row = 0; row < rows; ++row)
        if (m_doneFlags[row] == 1) input->doneFileNames.push_back(GetString(row, kNameColumn));
    input->outputDir = outputDir;
    input->permitInfo = settings.info;
    input->userPasswordChecked = settings.userChecked;
    input->ownerPasswordChecked = settings.ownerChecked;
    input->statusColumn = GetDrawProgressColumn();
    input->listHandler = GetReportHandler();
    if (wxWindow* outputPane = wxWindow::FindWindowById(kIdOutputPane))
        input->outputPaneHandler = outputPane->GetEventHandler();
    if (wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr) {
        input->topWindowHandler = top->GetEventHandler();
        input->topWindowId = top->GetId();
    }
    return input;
}
