/*
 * Builds a modal dialog that asks which mode to use when converting a PDF to ePub. It offers a
 * read-only list of modes, text describing each mode, a "do not show again" check box and an OK
 * button. All controls sit at fixed offsets from the position of the prompt text, on one panel.
 * The dialog widens to fit the longest description, then centres itself on the screen. After
 * ShowModal returns, the caller reads the chosen mode and the check box through the getters.
 */
#include "window/base/jx_dialog.h"

#include <algorithm>

#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/stattext.h>

wxIMPLEMENT_CLASS(JxDialog, wxDialog);

wxBEGIN_EVENT_TABLE(JxDialog, wxDialog)
    EVT_BUTTON(JxDialog::kOkId, JxDialog::OnClickOk)
wxEND_EVENT_TABLE()

namespace {

// The new text is a child of the panel, so the toolkit destroys it along with the panel.
wxStaticText* AddText(wxWindow* panel, const wxString& text, const wxPoint& pos, const wxFont& font,
                      const wxSize& size = wxDefaultSize) {
    auto* label = new wxStaticText(panel, wxID_ANY, text, pos, size, 0, wxStaticTextNameStr);
    label->SetFont(font);
    return label;
}

}  // namespace

JxDialog::JxDialog() = default;

JxDialog::JxDialog(wxWindow* parent, int id, const wxString& mode, const wxArrayString& modes,
                   const wxString& title, const wxPoint& pos, const wxSize& size, long style) {
    // The size is set before Create because Create reads it when building the fonts.
    tip_font_point_size_ = 12;
    Create(parent, id, mode, modes, title, pos, size, style);
}

JxDialog::~JxDialog() = default;

// Affects only a Create that runs later; text already built keeps its font.
JxDialog* JxDialog::SetTipFontPointSize(int size) {
    tip_font_point_size_ = size;
    return this;
}

bool JxDialog::Create(wxWindow* parent, int id, const wxString& mode, const wxArrayString& modes,
                      const wxString& title, const wxPoint& pos, const wxSize& size, long style) {
    if (!wxDialog::Create(parent, id, title, pos, size, style, wxDialogNameStr)) return false;
    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE,
                              wxPanelNameStr);
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetPointSize(tip_font_point_size_);

    wxStaticText* prompt = AddText(panel, "To convert PDF to ePub,please select conversion mode: ", wxPoint(10, 20),
                                   font, wxSize(200, 20));
    // The prompt's position and size anchor every other control in the layout.
    const wxPoint p0 = prompt->GetPosition();
    const wxSize s1 = prompt->GetSize();

    // An empty list of modes gives an empty list and an empty first mode.
    const wxString first = modes.IsEmpty() ? wxString() : modes[0];
    // The list sits 3 px right of the prompt and 5 px higher. A prompt at (10,20) that is 200 wide
    // puts the list at (213,15).
    combo_box_ = new wxComboBox(panel, kModeListId, first, wxPoint(p0.x + s1.x + 3, p0.y - 5), wxSize(110, 28), modes,
                                wxCB_DROPDOWN | wxCB_READONLY, wxDefaultValidator, wxComboBoxNameStr);
    const wxString initial = mode.IsEmpty() ? first : mode;
    // The match is exact and case-sensitive. If the requested mode is not in the list, the list
    // keeps showing the first mode.
    if (combo_box_->FindString(initial, true) != wxNOT_FOUND) combo_box_->SetValue(initial);

    // With the prompt at y 20 and 20 high, yT is 15 + 20 + 20 = 55. The description rows then
    // follow at 20 px steps below it.
    const int yT = (p0.y - 5) + s1.y + 20;
    // Bold is used only for the two headings; the weight returns to normal for the descriptions
    // below.
    font.MakeBold();
    AddText(panel, "Text Mode:", wxPoint(p0.x, yT), font);
    AddText(panel, "Image Mode:", wxPoint(p0.x, yT + 60), font);
    font.SetWeight(wxFONTWEIGHT_NORMAL);
    wxStaticText* firstLine =
        AddText(panel, "All contents of PDF will be converted except for images in PDF.", wxPoint(p0.x + 70, yT), font);
    // Wide enough for the first description line after its indent of 70, plus 40.
    const int lineWidth = firstLine->GetTextExtent(firstLine->GetLabel()).x;
    SetSize(std::max(GetSize().x, lineWidth + 110), GetSize().y);
    AddText(panel, "Besides, you can copy contents of output ePub files.", wxPoint(p0.x, yT + 20), font);
    AddText(panel, "Convert PDF to ePub without any changes, but the output", wxPoint(p0.x + 80, yT + 60), font);
    AddText(panel, "ePub files' contents can't be copied.", wxPoint(p0.x, yT + 80), font);

    check_box_ = new wxCheckBox(panel, kDoNotShowAgainId, "Do not show this message again", wxPoint(p0.x, yT + 120),
                                wxDefaultSize, 0, wxDefaultValidator, wxCheckBoxNameStr);
    // The OK button's x is fixed at 362 and does not follow the widened dialog.
    ok_button_ = new wxButton(panel, kOkId, "OK", wxPoint(362, yT + 140), wxDefaultSize, 0, wxDefaultValidator,
                              wxButtonNameStr);
    // Centring comes after the width change, so the dialog is centred at its final size.
    CentreOnScreen(wxBOTH);
    return true;
}

// With no list box this returns an empty string.
wxString JxDialog::GetComboboxValue() const { return combo_box_ ? combo_box_->GetValue() : wxString(); }

bool JxDialog::GetCheckboxValue() const { return check_box_ && check_box_->GetValue(); }

// EndModal with kOkId makes ShowModal return kOkId.
void JxDialog::OnClickOk(wxCommandEvent&) { EndModal(kOkId); }
