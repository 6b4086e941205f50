// The About box: the product's name, its version, a link to the support
// page and the copyright line, centred under the header picture.
#ifndef WINDOW_MAIN_FJ_ABOUT_DIALOG_H
#define WINDOW_MAIN_FJ_ABOUT_DIALOG_H

#include "window/main/fj_info_dialog.h"

class FjAboutDialog : public FjInfoDialog {
public:
    FjAboutDialog() = default;
    void DoCreate() override;

    // The copyright line: "Copyright (C) <build year> <maker>".
    static wxString CopyrightLine();
    // Top of the first line.
    static constexpr int kFirstLineTop = 150;
    static constexpr int kLineGap = 10;

private:
    // Left edge that centres a text of this width.
    int CentredX(int textWidth) const;
    // Grows a line to hold its text in the given font.
    void FitToText(wxWindow* line, const wxString& text, const wxFont& font) const;

    wxDECLARE_DYNAMIC_CLASS(FjAboutDialog);
    wxDECLARE_EVENT_TABLE();
};

#endif
