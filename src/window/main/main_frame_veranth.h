// The product's main window: installs the product hooks, lays out the
// background panel with the toolbar, the file list, the settings pane and
// the output and start/stop panes from cuts of one background image (whose
// size sets the window's), and switches the controls off for a run and on
// again after it.
#ifndef WINDOW_MAIN_MAIN_FRAME_VERANTH_H
#define WINDOW_MAIN_MAIN_FRAME_VERANTH_H

#include "window/main/main_frame_pdf.h"

// Where the panes go for a background of this size.
struct MainLayout {
    wxRect toolbar;
    wxRect fileList;
    wxRect settingsPane;
    wxRect startPane;
    wxRect outputPane;
    int statusColumnWidth = 0;
    static MainLayout ForBackground(const wxSize& background);
};

// Installs the six product hooks (the probe, the run, the file types).
void InstallVeranthProductHooks();

class MainFrameVERANTH : public MainFramePdf {
public:
    MainFrameVERANTH() = default;
    bool Create(int id, const wxString& title, const wxPoint& pos, const wxSize& size) override;

    // A run ends: the controls come back, in this order.
    virtual void OnEnableControl(wxCommandEvent& event);
    // A run starts: the controls that must not be used go off.
    virtual void OnDisableControl(wxCommandEvent& event);

    // The size of the plain background used when the image is missing.
    static wxSize FallbackBackgroundSize() { return wxSize(760, 580); }

private:
    // The theme's background, or a plain one of the fallback size.
    static wxBitmap* LoadBackground();
    // Returns the background panel, which holds the panes.
    wxWindow* CreateChildren(wxBitmap& background);
    void OnEnableThroughSlot(wxCommandEvent& event) { OnEnableControl(event); }
    void OnDisableThroughSlot(wxCommandEvent& event) { OnDisableControl(event); }

    wxDECLARE_DYNAMIC_CLASS(MainFrameVERANTH);
    wxDECLARE_EVENT_TABLE();
};

#endif
