/*
 * Shows and changes the output folder used for a run. Create places a label, a read-only field
 * filled from the configuration's last output folder and two image buttons in one row, each placed
 * right after the one before it. Browse opens a folder dialog; AcceptChosenFolder keeps the choice
 * only when it exists and can be written to, stores it in the configuration and, when it differs
 * from the shown folder, sends a settings change to the file list. Open shows the folder through
 * AppUtil::OpenFolder, and the run's events switch the browse button off and on.
 */
#include "window/main/output_window.h"

#include <unistd.h>

#include <wx/dirdlg.h>
#include <wx/filefn.h>
#include <wx/textctrl.h>

#include "app/app_events.h"
#include "app/app_util.h"
#include "app/domain_config.h"
#include "app/file_chooser.h"
#include "app/image_util.h"
#include "app/product.h"
#include "app/run_state.h"
#include "app/string_util.h"
#include "app/system_path.h"
#include "window/base/fj_bitmap_button.h"
#include "window/base/my_static_text.h"
#include "window/main/frame_list_commands.h"
#include "window/main/image_buttons.h"
#include "window/main/theme_colours.h"

namespace {

enum ControlId { kIdBrowseButton = 2023, kIdOpenButton = 2024, kIdFolderText = 2025 };

const wxPoint kLabelPlace(16, 26);
const wxSize kFieldSize(240, 22);
const int kButtonGap = 8;

// A folder counts as writable only when it exists and access() grants write permission on its
// system-form path.
bool IsWritableFolder(const wxString& path) {
    return wxDirExists(path) && access(SystemPath(path).c_str(), W_OK) == 0;
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(OutputWindow, JxPieceWindow);

wxBEGIN_EVENT_TABLE(OutputWindow, JxPieceWindow)
    // Erasing draws the pane's piece as painting does, so the pane never
    // flashes the toolkit's colour.
    EVT_ERASE_BACKGROUND(JxPieceWindow::OnErase)
    EVT_BUTTON(kIdOpenButton, OutputWindow::FindTarget)
    EVT_BUTTON(kIdBrowseButton, OutputWindow::OnSelectFolder)
    EVT_COMMAND(kIdDisableButton, wxEVT_DISABLE_BUTTON, OutputWindow::DisableBrowseButton)
    EVT_COMMAND(kIdEnableButton, wxEVT_ENABLE_BUTTON, OutputWindow::EnableBrowseButton)
wxEND_EVENT_TABLE()

OutputWindow::OutputWindow() { Init(); }

OutputWindow::OutputWindow(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size) {
    Init();
    Create(background, parent, id, pos, size);
}

OutputWindow::~OutputWindow() = default;

// Gives the same defaults as the member initialisers; both constructors call it before anything
// else.
void OutputWindow::Init() {
    m_outputDirTextBold = true;
    m_outputDirTextFontSize = 12;
    m_textCtrlOffsetX = 0;
    m_buttonOffsetY = 0;
}

OutputWindow* OutputWindow::SetOutputDirTextFontSize(int size) {
    m_outputDirTextFontSize = size;
    return this;
}

OutputWindow* OutputWindow::SetOutputDirTextBold(bool bold) {
    m_outputDirTextBold = bold;
    return this;
}

OutputWindow* OutputWindow::SetTextCtrlOffsetX(int offset) {
    m_textCtrlOffsetX = offset;
    return this;
}

OutputWindow* OutputWindow::SetButtonOffsetY(int offset) {
    m_buttonOffsetY = offset;
    return this;
}

// Does nothing before Create, since the label does not exist yet.
void OutputWindow::ModifyOutputDirTextColor(const wxColour& colour) {
    if (!m_outputDirLabel) return;
    m_outputDirLabel->SetForegroundColour(colour);
    m_outputDirLabel->Refresh();
}

// On a failed base Create no child is made and the pane's pointers stay null.
bool OutputWindow::Create(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size) {
    if (!JxPieceWindow::Create(parent, background, id, pos, size, wxTAB_TRAVERSAL | wxBORDER_NONE, "panel"))
        return false;

    const wxFont labelFont(m_outputDirTextFontSize, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL,
                           m_outputDirTextBold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL, false, "Arial",
                           wxFONTENCODING_ISO8859_1);
    m_outputDirLabel =
        new MyStaticText(this, kIdFolderText, wxEmptyString, labelFont, kLabelPlace, wxDefaultSize, wxBORDER_NONE);
    m_outputDirLabel->SetForegroundColour(*wxBLACK);
    // Auto-sizing makes the label's width follow its text, which the field's x below depends on.
    m_outputDirLabel->SetAutoCalcControlSize(true);
    m_outputDirLabel->SetTextAndRefresh("Output Folder:");
    // The label gets its own cut of the pane's background at its rectangle, so its text sits on
    // the matching pixels; without a usable background it keeps its default look.
    if (background && background->IsOk()) {
        const wxRect r = m_outputDirLabel->GetRect();
        m_outputDirLabel->SetBackGroundImage(
            ImageUtil::GetBackgroundImageFromPositionP(*background, r.x, r.y, r.width, r.height));
    }

    // Without a configuration the field starts empty.
    const wxString folder = kConfig ? kConfig->GetLastOutputDir() : wxString();
    // For a label 90 wide and the main frame's offset of 10: field at x 116 (16+90+10), browse at
    // x 364 (116+240+8), both buttons at y 24 (26-2).
    const int fieldX = kLabelPlace.x + m_outputDirLabel->GetSize().x + m_textCtrlOffsetX;
    m_outputDirTextCtrl = new wxTextCtrl(this, kIdFolderText, folder, wxPoint(fieldX, kLabelPlace.y), kFieldSize,
                                         wxTE_READONLY, wxDefaultValidator, wxTextCtrlNameStr);
    UseThemeFieldColours(m_outputDirTextCtrl);
    m_outputDirTextCtrl->SetToolTip(folder);

    const int buttonY = kLabelPlace.y + m_buttonOffsetY;
    m_browseButton = CreateImageButton(kIdBrowseButton, "browse", wxPoint(fieldX + kFieldSize.x + kButtonGap, buttonY));
    const wxRect browse = m_browseButton->GetRect();
    // GetRight is the last pixel inside the button, so the +1 starts the gap just past its edge.
    m_openButton = CreateImageButton(kIdOpenButton, "open", wxPoint(browse.GetRight() + 1 + kButtonGap, buttonY));
    m_browseButton->SetLabel("Browse");  // shown when the theme lacks the images
    m_openButton->SetLabel("Open");
    return true;
}

// Loads the images under image/output/ with this name; without them the button takes
// kImagelessButtonSize.
FjBitmapButton* OutputWindow::CreateImageButton(int id, const wxString& imageName, const wxPoint& at) {
    const ButtonImages images = LoadButtonImages("image/output/" + imageName);
    return ::CreateImageButton(this, id, wxRect(at, images.SizeOr(kImagelessButtonSize)), images, GetBackground());
}

// Empty before Create, which makes the open button report a missing folder.
wxString OutputWindow::GetFolderPath() const {
    return m_outputDirTextCtrl ? m_outputDirTextCtrl->GetValue() : wxString();
}

void OutputWindow::FindTarget(wxCommandEvent&) {
    const wxString folder = GetFolderPath();
    if (folder.empty() || !wxDirExists(folder)) {
        ShowInfo("Output directory doesn't exist.");
        return;
    }
    AppUtil::OpenFolder(folder);
}

void OutputWindow::OnSelectFolder(wxCommandEvent&) {
    // The dialog starts at the folder now shown; cancelling changes nothing.
    wxDirDialog dialog(this, "Select a output folder", GetFolderPath(), 0, wxDefaultPosition, wxDefaultSize);
    if (dialog.ShowModal() != wxID_OK) return;
    AcceptChosenFolder(ChosenPath(dialog, dialog.GetPath()));
}

// The comparison uses the converted path, and ChangeValue sets the field without sending a text
// event. The configuration is written even when the folder is the same; only a differing folder
// reaches the file list.
void OutputWindow::AcceptChosenFolder(const wxString& path) {
    const wxString folder = ToSlashSeparators(path);
    if (folder.empty() || !IsWritableFolder(folder)) {
        ShowInfo("The folder is unwritable, please choose another one!");
        return;
    }
    const bool changed = folder != GetFolderPath();
    m_outputDirTextCtrl->ChangeValue(folder);
    m_outputDirTextCtrl->SetToolTip(folder);
    if (kConfig) kConfig->SetLastOutputDir(folder);
    if (changed) TellFileListOfNewFolder();
}

// The list's done rows were encrypted into the old folder: like a change of
// the encryption settings, a new folder makes them due again.  Handled at
// once, so that a Start right after the choice already sees it.
void OutputWindow::TellFileListOfNewFolder() {
    // A menu command carrying the settings-changed id, the same kind the file list gets when the
    // encryption settings change.
    wxCommandEvent changed(wxEVT_COMMAND_MENU_SELECTED, kIdSettingChanged);
    SendToFileList(changed);
}

// Both handlers check the button, so a run event arriving before Create does nothing.
void OutputWindow::DisableBrowseButton(wxCommandEvent&) {
    if (m_browseButton) m_browseButton->Disable();
}

void OutputWindow::EnableBrowseButton(wxCommandEvent&) {
    if (m_browseButton) m_browseButton->Enable(true);
}
