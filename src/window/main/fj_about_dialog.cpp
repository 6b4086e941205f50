#include "window/main/fj_about_dialog.h"

#include <algorithm>

#include <wx/hyperlink.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include "app/app_util.h"
#include "app/domain_option.h"
#include "app/product.h"
#include "app/run_state.h"
#include "app/string_util.h"
#include "window/base/kit_text.h"

wxIMPLEMENT_DYNAMIC_CLASS(FjAboutDialog, FjInfoDialog);

wxBEGIN_EVENT_TABLE(FjAboutDialog, FjInfoDialog)
    EVT_BUTTON(wxID_OK, FjInfoDialog::OnCloseClick)
wxEND_EVENT_TABLE()

namespace {

wxFont TwelvePointGuiFont() {
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetPointSize(12);
    return font;
}

}  // namespace

wxString FjAboutDialog::CopyrightLine() {
    return wxString("Copyright (C) ") + StringUtil::GetCompileYear() + " " + GetCorporation();
}

int FjAboutDialog::CentredX(int textWidth) const { return (GetSize().x - textWidth) / 2; }

void FjAboutDialog::FitToText(wxWindow* line, const wxString& text, const wxFont& font) const {
    // GTK does not grow a label for a font set after its creation: size it
    // from the text measured in that font.
    const wxSize extent = MeasureText(text, font);
    line->SetSize(wxSize(std::max(extent.x + 4, line->GetSize().x), std::max(extent.y + 2, line->GetSize().y)));
}

void FjAboutDialog::DoCreate() {
    const wxFont dialogFont = GetFont();
    int top = kFirstLineTop;

    const wxString name = GetDialogTitle() + " ";
    auto* nameLine = new wxStaticText(this, wxID_ANY, name, wxPoint(CentredX(MeasureText(name, dialogFont).x), top),
                                      wxDefaultSize, 0, "staticText");
    top += nameLine->GetSize().y + kLineGap;

    // Version and link are centred by their width in the dialog's font, as
    // they always were, though drawn in the larger one.
    const wxString version = "Version: " + GetProductVersion();
    auto* versionLine = new wxStaticText(this, wxID_ANY, version,
                                         wxPoint(CentredX(MeasureText(version, dialogFont).x), top), wxDefaultSize, 0,
                                         "staticText");
    versionLine->SetFont(TwelvePointGuiFont());
    FitToText(versionLine, version, TwelvePointGuiFont());
    top += versionLine->GetSize().y + kLineGap;

    // A link needs an address; without one (no option file) the line is left out.
    const wxString support = kOption ? kOption->GetSupportUrl() : wxString();
    if (!support.empty()) {
        auto* link = new wxHyperlinkCtrl(this, wxID_ANY, support, support,
                                         wxPoint(CentredX(MeasureText(support, dialogFont).x), top), wxDefaultSize,
                                         wxHL_DEFAULT_STYLE, "hyperlink");
        link->SetFont(TwelvePointGuiFont());
        FitToText(link, support, TwelvePointGuiFont());
        // The browser starts without a shell, as for the Help menu's pages.
        link->Bind(wxEVT_HYPERLINK, [](wxHyperlinkEvent& event) { AppUtil::OpenUrl(event.GetURL()); });
        top += link->GetSize().y + kLineGap;
    }

    const wxString copyright = CopyrightLine();
    const wxFont copyrightFont = TwelvePointGuiFont();
    auto* copyrightLine = new wxStaticText(this, wxID_ANY, copyright,
                                           wxPoint(CentredX(MeasureText(copyright, copyrightFont).x), top),
                                           wxDefaultSize, 0, "staticText");
    copyrightLine->SetFont(copyrightFont);
    FitToText(copyrightLine, copyright, copyrightFont);
}
