/*
 * Builds, for each test, a frame holding the file list, the settings, output and start panes, with
 * the global run state reset before and after, a fresh per-user folder and settings file, and a
 * remembered output folder. SetUp has to create the settings and store the output folder before
 * MakeFrame, because the panes read them when they are made. The helpers hand events straight to
 * the list's event handler, so their effects are visible as soon as they return. The read-back
 * helpers report rows, cells, renderers, done flags and the daily log.
 */
#include "list/list_test_support.h"

#include <wx/app.h>
#include <wx/menu.h>

#include "app/app_events.h"
#include "app/app_util.h"
#include "app/domain_config.h"
#include "app/product_hooks.h"
#include "app/run_state.h"
#include "job/convert_task.h"
#include "job/file_probe.h"
#include "support/built_theme.h"
#include "support/daily_log.h"
#include "support/gui_test.h"
#include "window/base/vq_grid.h"
#include "window/main/main_frame_veranth.h"
#include "window/main/output_window.h"
#include "window/main/start_window.h"
#include "window/main/wz_competence_pane.h"

namespace listtest {

// Converts through UTF-8, so names with non-ASCII characters compare as UTF-8 bytes with
// std::string literals.
std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }

// Records the menu instead of showing it: one entry per popup holding each item's id and label,
// with an empty label for a separator. The mouse test counts these entries.
void TestList::PopupContextMenu(wxMenu& menu, const wxPoint&) {
    std::vector<MenuItemRecord> items;
    for (wxMenuItem* item : menu.GetMenuItems())
        items.push_back({item->GetId(), item->IsSeparator() ? std::string() : Utf8(item->GetItemLabelText())});
    shownMenus.push_back(items);
}

namespace {

// kThreadFinished set to 1 means no worker is running. Deleting kConfig is harmless when it is
// already null. Runs in both SetUp and TearDown, so a test starts clean even if the one before it
// stopped part way.
void ResetGlobals() {
    kConvertStatus.store(kConvertIdle);
    kConvertBreakForClose.store(false);
    kThreadFinished.store(1);
    delete kConfig;
    kConfig = nullptr;
    kAppSupportDir.clear();
    AppUtil::SetInstallDirectoryOverride(wxEmptyString);
}

// The list's pixel size. The Status column gets kListWidth - 415 = 330 pixels.
const int kListWidth = 745;
const int kListHeight = 300;

}  // namespace

// Steps run in this order: reset the globals, point the support folder at the fresh home, create
// the settings file there, store the output folder, then make the frame.
void ListTest::SetUp() {
    ResetGlobals();
    InstallVeranthProductHooks();  // as the main frame does
    home_ = std::make_unique<fixtures::TempDir>();
    files_ = std::make_unique<fixtures::TempDir>();
    kAppSupportDir = wxString::FromUTF8(home_->path());
    // The panes load their button images from the built theme archive.
    guitest::UseBuiltTheme();
    // The settings file sits in the per-test home folder, so nothing carries over between tests.
    kConfig = new DomainConfig(kAppSupportDir + "/VERANTH_KELD.cfg");
    // The output pane shows the remembered folder when it is made.
    output_ = std::make_unique<fixtures::TempDir>();
    // Must come before MakeFrame so the output pane shows this folder.
    kConfig->SetLastOutputDir(wxString::FromUTF8(output_->path()));
    MakeFrame();
}

void ListTest::TearDown() {
    // A test that started a worker waits for it before it ends.
    guitest::ProcessPendingEvents();
    if (frame_) {
        // Detaches the frame from the app before Destroy. Destroy defers deletion, and ProcessIdle
        // lets it actually happen.
        wxTheApp->SetTopWindow(nullptr);
        frame_->Destroy();
        guitest::ProcessIdle();
    }
    // The settings object is deleted only after the windows that used it are gone; the temp
    // folders are removed last.
    ResetGlobals();
    home_.reset();
    files_.reset();
    output_.reset();
}

void ListTest::MakeFrame() {
    frame_ = new wxFrame(nullptr, kIdMainFrame, "list test", wxPoint(0, 0), wxSize(1000, 700));
    wxTheApp->SetTopWindow(frame_);
    // The list is created with its own bitmap of its size.
    list_ = new TestList(new wxBitmap(kListWidth, kListHeight, 24), frame_, kIdFileList, wxPoint(15, 3),
                         wxSize(kListWidth, kListHeight), wxBORDER_SIMPLE | wxTAB_TRAVERSAL);
    // The progress column is chosen before the titles; reports and start events draw in that
    // column.
    list_->SetDrawProgressColumn(kStatusColumn);
    list_->AddTitle("  ", 30, false);
    list_->AddTitle("File Name", 200, true);
    list_->AddTitle("Size", 100, true);
    list_->AddTitle("Total Pages", 100, true);
    list_->AddTitle("Status", kListWidth - 415, true);
    // The filter runs on files given to AddFiles; rows from AppendRows skip it.
    list_->SetFileProcessCallback(FileFilter);
    list_->AddDefaultOutputType("PDF");
    // The settings pane is made between the five visible columns and the three zero-width ones
    // (path, password and item).
    settings_ = new WzCompetencePane(new wxBitmap(760, 280, 24), frame_, kIdSettingsPane, wxPoint(0, 310),
                                     wxSize(760, 280), wxTAB_TRAVERSAL | wxBORDER_NONE);
    list_->AddTitle("File Path", 0, false);
    list_->AddTitle("Password", 0, false);
    list_->AddTitle("Item", 0, false);
    // The output pane is not kept; tests reach it by its id.
    new OutputWindow(new wxBitmap(600, 40, 24), frame_, kIdOutputPane, wxPoint(0, 600), wxSize(600, 40));
    start_ = new StartWindow(new wxBitmap(200, 60, 24), frame_, kIdStartPane, wxPoint(620, 600), wxSize(200, 60));
    // Shows and lays out the windows before tests move the mouse or click.
    frame_->Show();
    guitest::Pump();
}

// Builds probe rows directly, so no file has to exist. Each row holds the full path, name,
// "1.0KB", the files folder, "1" and "0".
void ListTest::AppendRows(const std::vector<std::string>& names) {
    for (const auto& name : names) {
        wxArrayString row;
        row.Add(wxString::FromUTF8(Path(name)));
        row.Add(wxString::FromUTF8(name));
        row.Add("1.0KB");
        row.Add(wxString::FromUTF8(files_->path()));
        row.Add("1");
        row.Add("0");
        list_->Append(row);
    }
}

// Always aims at the status column; percent travels in the event's int. A row or column the list
// lacks leaves everything unchanged.
void ListTest::Report(int row, int renderType, int percent) {
    FjGridCellRenderCommandEvent report(wxEVT_REFRESH_CELL, kIdFileList);
    report.SetRow(row).SetColumn(kStatusColumn).SetRenderType(renderType);
    report.SetInt(percent);
    list_->GetEventHandler()->ProcessEvent(report);
}

// The same menu event a context-menu choice sends, processed synchronously.
void ListTest::Command(int id) {
    wxCommandEvent command(wxEVT_MENU, id);
    list_->GetEventHandler()->ProcessEvent(command);
}

// Clears first and then adds each row, so an empty vector leaves nothing selected.
void ListTest::SelectRows(const std::vector<int>& rows) {
    list_->GetGrid()->ClearSelection();
    for (int row : rows) list_->GetGrid()->SelectRow(row, true);
}

std::vector<int> ListTest::SelectedRows() {
    wxArrayInt rows;
    list_->GetSelections(rows);
    return std::vector<int>(rows.begin(), rows.end());
}

std::string ListTest::Cell(int row, int col) { return Utf8(list_->GetString(row, col)); }

std::vector<std::string> ListTest::Names() {
    std::vector<std::string> names;
    for (int row = 0; row < list_->GetItemCount(); ++row) names.push_back(Cell(row, kNameColumn));
    return names;
}

// Returns nullptr when that cell's renderer is not a JxGridCellRenderer.
JxGridCellRenderer* ListTest::StatusRenderer(int row) {
    return dynamic_cast<JxGridCellRenderer*>(list_->GetGrid()->GetCellRenderer(row, kStatusColumn));
}

// One flag per row; a row reported Finished holds 1.
std::vector<int> ListTest::Flags() { return list_->GetDoneFlags(); }

// The daily log lives in the per-test home folder that kAppSupportDir points to.
std::vector<std::string> ListTest::LogLines() const {
    return guitest::DailyLogLines(home_->path());
}

}  // namespace listtest
