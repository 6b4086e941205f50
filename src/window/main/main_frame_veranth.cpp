/*
 * Builds the product's main window from one background image. Create installs the product hooks,
 * creates the base frame, loads the background or paints a plain one, builds the menu bar and lets
 * CreateChildren cut the background into one piece per pane at the places MainLayout gives, then
 * fits the frame to the panel. The run events reach OnDisableControl and OnEnableControl through
 * private slots; these find each pane by its window id and switch the file list, toolbar, settings
 * pane, start pane and the File menu item off or on. A pane that cannot be found is skipped.
 */
#include "window/main/main_frame_veranth.h"

#include <cstdio>

#include <wx/dcmemory.h>
#include <wx/sizer.h>

#include "app/app_events.h"
#include "app/image_util.h"
#include "app/product_hooks.h"
#include "job/convert_flow.h"
#include "job/file_probe.h"
#include "window/base/jx_piece_window.h"
#include "window/main/output_window.h"
#include "window/main/select_window_veranth.h"
#include "window/main/start_window.h"
#include "window/main/wz_competence_pane.h"
#include "window/main/wz_tool_bar.h"

wxIMPLEMENT_DYNAMIC_CLASS(MainFrameVERANTH, MainFramePdf);

// The slots call the virtual handlers, so a class derived from this frame gets the run events
// through its own overrides.
wxBEGIN_EVENT_TABLE(MainFrameVERANTH, MainFramePdf)
    EVT_COMMAND(wxID_ANY, wxEVT_ENABLE_CONVERT, MainFrameVERANTH::OnEnableThroughSlot)
    EVT_COMMAND(wxID_ANY, wxEVT_DISABLE_CONVERT, MainFrameVERANTH::OnDisableThroughSlot)
    EVT_CLOSE(MainFrame::OnClose)
wxEND_EVENT_TABLE()

namespace {

// The window colour of the theme, for a window without its background image.
const wxColour kPlainBackground(0xF3, 0xF5, 0xF8);

// The cut has the pane's own rectangle, so each pane draws the same pixels that lie under it on
// the panel.
wxBitmap* Piece(wxBitmap& background, const wxRect& rect) {
    return ImageUtil::GetBackgroundImageFromPositionP(background, rect.x, rect.y, rect.width, rect.height);
}

// The lookup is by id across all windows; the cast gives null when the id is missing or the window
// is of another type, so every caller checks the result.
template <typename T>
T* FindChild(int id) {
    return dynamic_cast<T*>(wxWindow::FindWindowById(id));
}

}  // namespace

// With the 760x580 fallback: toolbar at x 622 and 128 wide, file list 605 wide (622-15-2), start
// pane at (618, 525), output pane at (10, 508) and 608 wide, and a status column of 190 (605-415).
MainLayout MainLayout::ForBackground(const wxSize& size) {
    const int w = size.x, h = size.y;
    MainLayout layout;
    layout.toolbar = wxRect(w - 138, 3, 128, 172);
    layout.fileList = wxRect(15, 3, layout.toolbar.x - 15 - 2, 172);
    layout.settingsPane = wxRect(0, 210, w, 280);
    layout.startPane = wxRect(618, h - 55, 113, 53);
    layout.outputPane = wxRect(10, h - 72, layout.startPane.x - 10, 53);
    // The status column takes what the four shown columns before it leave.
    layout.statusColumnWidth = layout.fileList.width - 415;
    return layout;
}

// Create calls this before anything else, so the six hooks are set before the base frame and the
// panes are built.
void InstallVeranthProductHooks() {
    _DoMenuConvert = VERANTH_DoMenuConvert;
    _FileFilter = VERANTH_FileFilter;
    _GetProductFilterFileType = FENWISTLE_GetProductFilterFileType;
    _GetProductProcessFileType = FENWISTLE_GetProductProcessFileType;
    _GetProductOutputFilePostfix = FENWISTLE_GetProductOutputFilePostfix;
    _IsMatchProcessFileType = FENWISTLE_IsMatchProcessFileType;
}

// The caller owns the returned bitmap. A resource that is missing or not usable is deleted and
// replaced by a fallback-sized bitmap filled with the plain colour; the bitmap is selected out of
// the memory DC before it is returned, as wxMemoryDC needs before the bitmap is used elsewhere.
wxBitmap* MainFrameVERANTH::LoadBackground() {
    wxBitmap* background = ImageUtil::GetBitmapResourceP("image/base/background.png", wxBITMAP_TYPE_PNG);
    if (background && background->IsOk()) return background;
    delete background;
    std::fprintf(stderr, "The theme's image/base/background.png cannot be loaded: using a plain background\n");
    const wxSize size = FallbackBackgroundSize();
    background = new wxBitmap(size.x, size.y);
    wxMemoryDC dc(*background);
    dc.SetBackground(wxBrush(kPlainBackground));
    dc.Clear();
    dc.SelectObject(wxNullBitmap);
    return background;
}

// The menu bar is built before the children, and the panel's minimum size is set before
// SetSizerAndFit, so the frame's client area takes exactly the background's size.
bool MainFrameVERANTH::Create(int id, const wxString& title, const wxPoint& pos, const wxSize& size) {
    InstallVeranthProductHooks();
    if (!MainFramePdf::Create(id, title, pos, size)) return false;
    wxBitmap* background = LoadBackground();
    CreateMenuBar();
    wxWindow* panel = CreateChildren(*background);
    // The panel's size, not its children's extent, is what the frame fits.
    panel->SetMinSize(panel->GetSize());

    CreateStatusBar(1, wxSTB_DEFAULT_STYLE, 0, "status_line");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(panel, 1, wxEXPAND, 0);
    SetSizerAndFit(sizer);
    Centre(wxBOTH);
    return true;
}

// The first five columns are visible with their widths; File Path, Password and Item come after
// Status with width 0, so they hold data without taking room.
wxWindow* MainFrameVERANTH::CreateChildren(wxBitmap& background) {
    const MainLayout layout = MainLayout::ForBackground(background.GetSize());
    // The panel takes the whole image; the panes get their own cuts of it.
    auto* panel = new JxPieceWindow(this, &background, kIdBackgroundPiece, wxPoint(0, 0), background.GetSize(),
                                    wxTAB_TRAVERSAL | wxBORDER_NONE, "panel");

    new WzToolBar(Piece(background, layout.toolbar), panel, kIdToolbar, layout.toolbar.GetPosition(),
                  layout.toolbar.GetSize(), wxTAB_TRAVERSAL | wxBORDER_NONE);

    auto* list = new SelectWindowVERANTH(Piece(background, layout.fileList), panel, kIdFileList,
                                         layout.fileList.GetPosition(), layout.fileList.GetSize(),
                                         wxBORDER_SIMPLE | wxTAB_TRAVERSAL);
    list->SetDrawProgressColumn(veranthlist::kStatusColumn);
    list->AddDefaultOutputType("PDF");
    list->SetFileProcessCallback(FileFilter);
    list->AddTitle("  ", 30, false);
    list->AddTitle("File Name", 200, true);
    list->AddTitle("Size", 100, true);
    list->AddTitle("Total Pages", 100, true);
    list->AddTitle("Status", layout.statusColumnWidth, true);

    new WzCompetencePane(Piece(background, layout.settingsPane), panel, kIdSettingsPane,
                         layout.settingsPane.GetPosition(), layout.settingsPane.GetSize(),
                         wxTAB_TRAVERSAL | wxBORDER_NONE);
    list->AddTitle("File Path", 0, false);
    list->AddTitle("Password", 0, false);
    list->AddTitle("Item", 0, false);

    new StartWindow(Piece(background, layout.startPane), panel, kIdStartPane, layout.startPane.GetPosition(),
                    layout.startPane.GetSize());

    // Built in two steps because the offsets and the label weight count only when set before
    // Create, while the label colour needs the label that Create makes.
    auto* output = new OutputWindow;
    output->SetTextCtrlOffsetX(10);
    output->SetButtonOffsetY(-2);
    output->SetOutputDirTextBold(false);
    output->Create(Piece(background, layout.outputPane), panel, kIdOutputPane, layout.outputPane.GetPosition(),
                   layout.outputPane.GetSize());
    output->ModifyOutputDirTextColor(*wxBLACK);
    return panel;
}

// Switches off the list's menu, the toolbar buttons, the File menu's add item and the settings
// pane; each pane is looked up again on every call.
void MainFrameVERANTH::OnDisableControl(wxCommandEvent&) {
    if (auto* list = FindChild<SelectWindowVERANTH>(kIdFileList)) list->DisableMenuItem();
    if (auto* toolbar = FindChild<WzToolBar>(kIdToolbar)) toolbar->ButtonDisable();
    EnableMenuItem(false);
    if (wxWindow* settings = wxWindow::FindWindowById(kIdSettingsPane)) settings->Disable();
}

// The list gets its run-ended mark before any control comes back on, and the start pane's button
// is reset before the list's menu and the toolbar return.
void MainFrameVERANTH::OnEnableControl(wxCommandEvent&) {
    // A frame that is closing waits only for the worker's end.
    if (IsWaitingForWorker()) return;
    auto* list = FindChild<SelectWindowVERANTH>(kIdFileList);
    if (list) list->SetTransform(true);
    if (wxWindow* settings = wxWindow::FindWindowById(kIdSettingsPane)) settings->Enable(true);
    if (auto* start = FindChild<StartWindow>(kIdStartPane)) start->ResetButton();
    if (list) list->EnableMenuItem();
    if (auto* toolbar = FindChild<WzToolBar>(kIdToolbar)) toolbar->ButtonEnable();
    EnableMenuItem(true);
}
