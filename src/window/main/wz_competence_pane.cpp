/*
 * Builds the encryption settings pane over a background bitmap and keeps a PdfPermitInfoStruct in
 * step with its controls. Create lays out three bands at fixed y positions (password rows, method
 * radios and permission rows), each control painting the piece of the background under its own
 * rectangle. SetDefaultStatus then disables the fields and permission controls. Every handler
 * reads its control, updates the record, adjusts the controls that depend on it and ends in
 * RefreshGrideStatus. The owner password box gates the permission controls, the print box gates
 * the resolution radios, and 40-bit RC4 hides the resolution radios and three permission boxes.
 */
#include "window/main/wz_competence_pane.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/textctrl.h>

#include "app/app_events.h"
#include "app/image_util.h"
#include "app/product.h"
#include "app/run_state.h"
#include "window/base/wz_check_box.h"
#include "window/base/wz_radio_button.h"
#include "window/base/wz_radio_manager.h"
#include "window/base/wz_static_text.h"
#include "window/main/frame_list_commands.h"
#include "window/main/theme_colours.h"

namespace {

// The event table routes by these ids, so each control needs its own; they form one run from 600
// to 615.
enum ControlId {
    kIdUserPasswordBox = 600,
    kIdOwnerPasswordBox = 601,
    kIdUserPasswordField = 602,
    kIdOwnerPasswordField = 603,
    kIdMethod128Aes = 604,
    kIdMethod128Rc4 = 605,
    kIdMethod40Rc4 = 606,
    kIdPrintBox = 607,
    kIdHighPrint = 608,
    kIdLowPrint = 609,
    kIdCopyBox = 610,
    kIdModifyBox = 611,
    kIdAnnotationBox = 612,
    kIdFormFillBox = 613,
    kIdCopyAccessibilityBox = 614,
    kIdAssembleBox = 615
};

// Written into m_permitInfo.encryptMethod as plain ints.
enum MethodCode { kMethodRc4Bits40 = 0, kMethodRc4Bits128 = 1, kMethodAesBits128 = 2 };
// kPrintAllowed is set only while 40-bit RC4 is selected, which offers no resolution choice;
// kPrintHighRes and kPrintLowRes follow the resolution radios.
enum PrintCode { kPrintNone = 0, kPrintAllowed = 1, kPrintHighRes = 2, kPrintLowRes = 3 };

const int kLeftMargin = 30;
const wxSize kPasswordFieldSize(175, 22);
const char kNoteFontKey[] = "/face/panewindow/annotatefont";
const char kAsciiOnlyMessage[] = "Passwords may contain only ASCII letters, digits and symbols.";
// The notes' look when the face file says nothing: small and grey.
const int kDefaultNotePointSize = 9;
const wxColour kDefaultNoteColour(0x6B, 0x77, 0x85);

// Light weight, modern family; only the point size differs between the default and a face-map
// entry.
wxFont NoteFont(int pointSize) {
    return wxFont(pointSize, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_LIGHT, false, wxEmptyString,
                  wxFONTENCODING_DEFAULT);
}

// The notes' font and colour from the face map; a missing entry is not added.
void NoteLook(wxFont& font, wxColour& colour) {
    font = NoteFont(kDefaultNotePointSize);
    colour = kDefaultNoteColour;
    // Without a face map, or without the key, the grey 9-point defaults stand.
    if (!gFaceConfigMap) return;
    const auto entry = gFaceConfigMap->find(kNoteFontKey);
    if (entry == gFaceConfigMap->end()) return;
    const wxRect& r = entry->second;
    // The entry is a wxRect used as a look: x, y and width give red, green and blue, each masked
    // to 0..255, and height gives the point size. For example, (300, 64, 64, 10) gives colour (44,
    // 64, 64) and a 10-point font.
    colour = wxColour(r.x & 255, r.y & 255, r.width & 255, 255);
    // A height of zero or less keeps the 9-point default font but still takes the colour.
    if (r.height > 0) font = NoteFont(r.height);
}

wxBitmap PieceOf(const wxBitmap& background, const wxRect& place) {
    // An unusable background or an empty rectangle yields an invalid bitmap, so the control gets
    // no background image rather than a failed cut.
    if (!background.IsOk() || place.width <= 0 || place.height <= 0) return wxBitmap();
    // wxBitmap copies share their pixel data by reference count, so this copy does not duplicate
    // the image.
    wxBitmap source(background);
    return ImageUtil::GetBackgroundImageFromPosition(source, place.x, place.y, place.width, place.height);
}

// Letters, digits, symbols and the space: what a reader's password box lets
// a user type.  Control characters (a pasted line's line feed, a tab, DEL)
// would lock the user out of the file as surely as non-ASCII ones.
bool IsPrintableAsciiText(const wxString& text) {
    // Checks code points one by one, and space (32) through '~' (126) pass. "pass 1!" passes, a
    // trailing line feed fails at 10 and "é" fails at 233. An empty string passes, so an emptied
    // field gives an empty password.
    for (wxUniChar c : text)
        if (c.GetValue() < 32 || c.GetValue() >= 127) return false;
    return true;
}

}  // namespace

// The Wz controls raise their own wxEVT_WZ_* command events. The two text fields raise EVT_TEXT,
// which wxWidgets sends for typing and SetValue but not for ChangeValue.
wxBEGIN_EVENT_TABLE(WzCompetencePane, wxPanel)
    EVT_PAINT(WzCompetencePane::OnPaint)
    EVT_COMMAND(kIdUserPasswordBox, wxEVT_WZ_CHECKBOX, WzCompetencePane::OnCheckBoxUserPassword)
    EVT_COMMAND(kIdOwnerPasswordBox, wxEVT_WZ_CHECKBOX, WzCompetencePane::OnCheckBoxOwnerPassword)
    EVT_TEXT(kIdUserPasswordField, WzCompetencePane::OnTextCtrlUserPassword)
    EVT_TEXT(kIdOwnerPasswordField, WzCompetencePane::OnTextCtrlOwnerPassword)
    EVT_COMMAND(kIdMethod128Aes, wxEVT_WZ_RADIO_BUTTON_SELECTED, WzCompetencePane::OnRadioButton128AES)
    EVT_COMMAND(kIdMethod128Rc4, wxEVT_WZ_RADIO_BUTTON_SELECTED, WzCompetencePane::OnRadioButton128RC4)
    EVT_COMMAND(kIdMethod40Rc4, wxEVT_WZ_RADIO_BUTTON_SELECTED, WzCompetencePane::OnRadioButton40RC4)
    EVT_COMMAND(kIdPrintBox, wxEVT_WZ_CHECKBOX, WzCompetencePane::OnCheckBoxPrint)
    EVT_COMMAND(kIdHighPrint, wxEVT_WZ_RADIO_BUTTON_SELECTED, WzCompetencePane::OnRadioButtonHighPrint)
    EVT_COMMAND(kIdLowPrint, wxEVT_WZ_RADIO_BUTTON_SELECTED, WzCompetencePane::OnRadioButtonLowPrint)
    EVT_COMMAND(kIdCopyBox, wxEVT_WZ_CHECKBOX, WzCompetencePane::OnCheckBoxCopy)
    EVT_COMMAND(kIdModifyBox, wxEVT_WZ_CHECKBOX, WzCompetencePane::OnCheckBoxModify)
    EVT_COMMAND(kIdAnnotationBox, wxEVT_WZ_CHECKBOX, WzCompetencePane::OnCheckBoxAnnotation)
    EVT_COMMAND(kIdFormFillBox, wxEVT_WZ_CHECKBOX, WzCompetencePane::OnCheckBoxFormFill)
    EVT_COMMAND(kIdCopyAccessibilityBox, wxEVT_WZ_CHECKBOX, WzCompetencePane::OnCheckBoxCopyAccessiby)
    EVT_COMMAND(kIdAssembleBox, wxEVT_WZ_CHECKBOX, WzCompetencePane::OnCheckBoxAssemble)
wxEND_EVENT_TABLE()

WzCompetencePane::WzCompetencePane() = default;

WzCompetencePane::WzCompetencePane(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos,
                                   const wxSize& size, long style) {
    // Resets the record and both statuses before Create builds the controls. Create itself leaves
    // them alone, so the default constructor followed by Create keeps the members' initial values.
    SetDefaultPdfPermitInfo();
    Create(background, parent, id, pos, size, style);
}

WzCompetencePane::~WzCompetencePane() {
    delete m_background;
    // The groups only list the radios; the radios go with the other child
    // windows, before their groups.
    DestroyChildren();
    delete m_encryptRadioManager;
    delete m_printRadioManager;
}

bool WzCompetencePane::Create(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos,
                              const wxSize& size, long style) {
    // A background already set through SetBackground is kept and the one passed here is not
    // stored, though the controls' pieces below are still cut from the passed one.
    if (!m_background) m_background = background;
    // If the panel cannot be created, no control exists; the background may already be held from
    // the line above.
    if (!wxPanel::Create(parent, id, pos, size, style, "panel")) return false;
    // A null or unusable background becomes an empty bitmap: the layout then takes its width from
    // the pane's size and no control gets a background piece.
    const wxBitmap piece = background && background->IsOk() ? *background : wxBitmap();
    CreateControls(piece);
    // Must run after all controls exist, since it calls methods on both fields and every
    // permission control.
    SetDefaultStatus();
    return true;
}

WzCompetencePane* WzCompetencePane::SetBackground(wxBitmap* background) {
    m_background = background;
    return this;
}

WzCompetencePane* WzCompetencePane::SetDefaultPdfPermitInfo() {
    m_permitInfo = PdfPermitInfoStruct();
    m_userPasswordBoxStatus = m_ownerPasswordBoxStatus = false;
    return this;
}

// ---------------------------------------------------------------- layout

void WzCompetencePane::CreateControls(const wxBitmap& background) {
    // The width places the second and third columns and stretches the password notes to the right
    // edge; see the worked numbers below.
    const int width = background.IsOk() ? background.GetWidth() : GetSize().x;
    wxFont noteFont;
    wxColour noteColour;
    // Read once and shared by all five notes.
    NoteLook(noteFont, noteColour);
    CreatePasswordRows(background, width, noteFont, noteColour);
    CreateMethodRows(background, width, noteFont, noteColour);
    CreatePermissionRows(background, width);
}

WzCheckBox* WzCompetencePane::AddCheckBox(const wxBitmap& background, int id, const wxString& label,
                                          const wxPoint& at) {
    auto* box = new WzCheckBox(this, id, label, at, wxDefaultSize, wxBORDER_NONE);
    // The rectangle is known only once the box has sized itself to its label, so the piece is cut
    // after construction and covers exactly the box.
    box->SetBackgroundBitmap(PieceOf(background, box->GetRect()));
    box->SetForegroundColour(kThemeTextColour);
    return box;
}

WzRadioButton* WzCompetencePane::AddRadio(const wxBitmap& background, int id, const wxString& label,
                                          const wxPoint& at) {
    auto* radio = new WzRadioButton(this, id, label, at, wxDefaultSize, wxBORDER_NONE);
    // Same as AddCheckBox, through the radio's own setters.
    radio->SetBackgroundImage(PieceOf(background, radio->GetRect()));
    radio->SetTextColour(kThemeTextColour);
    return radio;
}

WzStaticText* WzCompetencePane::AddNote(const wxBitmap& background, const wxString& text, const wxRect& place,
                                        const wxFont& font, const wxColour& colour) {
    wxRect rect = place;
    // Clamped to at least one pixel each way: with a pane 300 wide and a note starting at x 320,
    // the width -20 becomes 1.
    rect.width = std::max(rect.width, 1);
    rect.height = std::max(rect.height, 1);
    auto* note = new WzStaticText(this, wxID_ANY, text, font, PieceOf(background, rect), rect.GetPosition(),
                                  rect.GetSize(), wxBORDER_NONE);
    note->SetForegroundColourEx(colour);
    return note;
}

void WzCompetencePane::CreatePasswordRows(const wxBitmap& background, int width, const wxFont& noteFont,
                                          const wxColour& noteColour) {
    // The owner row sits 30 below the user row.
    const int firstRow = 12, secondRow = 42;
    m_userPasswordCheckBox =
        AddCheckBox(background, kIdUserPasswordBox, "User Password", wxPoint(kLeftMargin, firstRow));
    m_ownerPasswordCheckBox =
        AddCheckBox(background, kIdOwnerPasswordBox, "Owner Password", wxPoint(kLeftMargin, secondRow));
    // Fields start 32 past the wider box's width, counted from x 0. Boxes 110 and 125 wide put
    // both fields at x 157, leaving two pixels after the wider box, which spans 30 to 154.
    const int fieldX = 32 + std::max(m_userPasswordCheckBox->GetSize().x, m_ownerPasswordCheckBox->GetSize().x);

    m_userPasswordTextCtrl = new wxTextCtrl(this, kIdUserPasswordField, wxEmptyString, wxPoint(fieldX, firstRow),
                                            kPasswordFieldSize, wxTE_PASSWORD);
    UseThemeFieldColours(m_userPasswordTextCtrl);
    // Both notes take the size measured on the first field.
    const wxRect field = m_userPasswordTextCtrl->GetRect();
    // GetRight is x + width - 1, so the note starts just past the field. A 600-wide pane and a
    // field at 157 that is 175 wide give GetRight 331, noteX 332 and a note 268 wide.
    const int noteX = field.GetRight() + 1;
    const wxSize noteSize(width - noteX, field.height);
    m_userPasswordNote = AddNote(background, "(Password to open PDF file)", wxRect(wxPoint(noteX, firstRow), noteSize),
                                 noteFont, noteColour);

    m_ownerPasswordTextCtrl = new wxTextCtrl(this, kIdOwnerPasswordField, wxEmptyString,
                                             wxPoint(fieldX, secondRow), kPasswordFieldSize, wxTE_PASSWORD);
    UseThemeFieldColours(m_ownerPasswordTextCtrl);
    // Measured on the owner field; with both fields at the same x and size, it equals noteX.
    const int ownerNoteX = m_ownerPasswordTextCtrl->GetRect().GetRight() + 1;
    m_ownerPasswordNote = AddNote(background, "(Password to change permission settings)",
                                  wxRect(wxPoint(ownerNoteX, secondRow), noteSize), noteFont, noteColour);
}

void WzCompetencePane::CreateMethodRows(const wxBitmap& background, int width, const wxFont& noteFont,
                                        const wxColour& noteColour) {
    // This is the second column's x and the right end of the first-column notes: a 600-wide pane
    // gives (600 - 60) / 2 = 270.
    const int half = (width - 60) / 2;
    const int firstRow = 102, secondRow = 132;
    // A note starts right at its radio's right edge, as high as radio 604.
    auto noteBeside = [&](WzRadioButton* radio, int right, int height) {
        // With the AES radio at x 30 and 100 wide, GetRight is 129, so the note starts at 130 and
        // is 270 - 130 = 140 wide.
        const int x = radio->GetRect().GetRight() + 1;
        return wxRect(x, radio->GetPosition().y, right - x, height);
    };

    m_radioButton128AES = AddRadio(background, kIdMethod128Aes, "128 bits AES", wxPoint(kLeftMargin, firstRow));
    const int noteHeight = m_radioButton128AES->GetSize().y;
    m_note128AES = AddNote(background, "(Acrobat 7.X or above)", noteBeside(m_radioButton128AES, half, noteHeight),
                           noteFont, noteColour);
    // In the second column, the note runs to the pane's right edge instead of to half.
    m_radioButton128RC4 = AddRadio(background, kIdMethod128Rc4, "128 bits RC4", wxPoint(half, firstRow));
    m_note128RC4 = AddNote(background, "(Acrobat 5.X or above)", noteBeside(m_radioButton128RC4, width, noteHeight),
                           noteFont, noteColour);
    m_radioButton40RC4 = AddRadio(background, kIdMethod40Rc4, "40 bits RC4", wxPoint(kLeftMargin, secondRow));
    m_note40RC4 = AddNote(background, "(Acrobat 4.X,5.X)", noteBeside(m_radioButton40RC4, half, noteHeight), noteFont,
                          noteColour);

    m_encryptRadioManager = new WzRadioManager;
    m_encryptRadioManager->AddRadio(m_radioButton128AES)->AddRadio(m_radioButton128RC4)->AddRadio(m_radioButton40RC4);
    // 128-bit RC4 starts selected, which matches the permission rows below starting shown.
    m_radioButton128RC4->SetValue(true);
    m_encryptRadioManager->Pack();
}

void WzCompetencePane::CreatePermissionRows(const wxBitmap& background, int width) {
    // A 600-wide pane gives half 270 and third 180, so the resolution radios sit at x 180 and 360
    // on the print row.
    const int half = (width - 60) / 2;
    const int third = (width - 60) / 3;
    // Permission rows sit at y 192, 212, 232 and 252, 20 apart, in two columns starting at
    // kLeftMargin and half.
    m_checkBoxPrint = AddCheckBox(background, kIdPrintBox, "Permit Document Printing", wxPoint(kLeftMargin, 192));
    m_radioButtonHighPrint = AddRadio(background, kIdHighPrint, "High Resolution", wxPoint(third, 192));
    m_radioButtonLowPrint = AddRadio(background, kIdLowPrint, "Low Resolution", wxPoint(2 * third, 192));
    m_printRadioManager = new WzRadioManager;
    m_printRadioManager->AddRadio(m_radioButtonHighPrint)->AddRadio(m_radioButtonLowPrint);
    // High resolution starts selected; both radios stay disabled until printing is permitted.
    m_radioButtonHighPrint->SetValue(true);
    m_printRadioManager->Pack();

    m_checkBoxCopy = AddCheckBox(background, kIdCopyBox, "Permit Content Copying", wxPoint(kLeftMargin, 212));
    m_checkBoxCopyAccessibility = AddCheckBox(background, kIdCopyAccessibilityBox,
                                              "Permit Content Copying for Accessibility", wxPoint(half, 212));
    m_checkBoxModify = AddCheckBox(background, kIdModifyBox, "Permit Content Modifying", wxPoint(kLeftMargin, 232));
    m_checkBoxFormFill = AddCheckBox(background, kIdFormFillBox, "Permit Form Filling", wxPoint(half, 232));
    m_checkBoxAnnotation =
        AddCheckBox(background, kIdAnnotationBox, "Permit Annotation Adding", wxPoint(kLeftMargin, 252));
    m_checkBoxAssemble = AddCheckBox(background, kIdAssembleBox, "Permit Assemble Document", wxPoint(half, 252));
}

void WzCompetencePane::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    // The whole background is drawn at the origin with its mask, and each child paints its own
    // piece over it. Without a usable background, nothing is drawn.
    if (m_background && m_background->IsOk()) dc.DrawBitmap(*m_background, 0, 0, true);
}

// ------------------------------------------------------- supporting steps

void WzCompetencePane::SetDefaultStatus() {
    // Both fields start disabled to match the password statuses, which start false; the permission
    // controls follow the owner status.
    m_userPasswordTextCtrl->Enable(false);
    m_ownerPasswordTextCtrl->Enable(false);
    DisableDefaultPerimitStatus();
}

void WzCompetencePane::EnablePerimitStatus() {
    m_checkBoxPrint->Enable();
    m_checkBoxCopy->Enable();
    m_checkBoxModify->Enable();
    m_checkBoxAnnotation->Enable();
    // The resolution radios come back only with printing permitted; otherwise they stay disabled.
    if (m_checkBoxPrint->GetValue()) {
        m_radioButtonHighPrint->Enable();
        m_radioButtonLowPrint->Enable();
    }
    m_checkBoxFormFill->Enable();
    m_checkBoxCopyAccessibility->Enable();
    m_checkBoxAssemble->Enable();
}

void WzCompetencePane::DisableDefaultPerimitStatus() {
    // Only the enabled state changes and the values stay, so enabling again restores the user's
    // choices.
    m_checkBoxPrint->Disable();
    m_checkBoxCopy->Disable();
    m_checkBoxModify->Disable();
    m_checkBoxAnnotation->Disable();
    // The resolution radios are disabled too, whatever the print box holds.
    m_radioButtonHighPrint->Disable();
    m_radioButtonLowPrint->Disable();
    m_checkBoxFormFill->Disable();
    m_checkBoxCopyAccessibility->Disable();
    m_checkBoxAssemble->Disable();
}

void WzCompetencePane::ShowPerimitStatus() { ShowControlsBeyondFortyBit(true); }

void WzCompetencePane::HideDefaultPerimitStatus() { ShowControlsBeyondFortyBit(false); }

void WzCompetencePane::ShowControlsBeyondFortyBit(bool shown) {
    wxWindow* const controls[] = {m_radioButtonHighPrint, m_radioButtonLowPrint, m_checkBoxFormFill,
                                  m_checkBoxCopyAccessibility, m_checkBoxAssemble};
    // Hiding changes neither the controls' values nor their flags in m_permitInfo; form fill,
    // accessibility copy and assemble keep whatever they held before.
    for (wxWindow* control : controls) control->Show(shown);
}

void WzCompetencePane::RefreshGrideStatus() {
    // Called at the end of every handler, including when the record did not change, as when a
    // 128-bit radio loses the selection.
    QueueToFileList(new wxCommandEvent(wxEVT_COMMAND_MENU_SELECTED, kIdSettingChanged));
}

int WzCompetencePane::PrintLevelFromRadios() const {
    // 40-bit wins over the resolution radios: even with High selected, it gives kPrintAllowed (1).
    // Otherwise Low gives kPrintLowRes (3), and anything else gives kPrintHighRes (2).
    if (m_radioButton40RC4->GetValue()) return kPrintAllowed;
    return m_radioButtonLowPrint->GetValue() ? kPrintLowRes : kPrintHighRes;
}

void WzCompetencePane::SetFlagFromBox(bool& flag, const WzCheckBox* box) {
    // The box's value is taken whether or not it is enabled or shown.
    flag = box->GetValue();
    RefreshGrideStatus();
}

// ------------------------------------------------------------------ rules

void WzCompetencePane::TakePasswordBox(const WzCheckBox* box, wxTextCtrl* field, wxString& password,
                                       bool& boxStatus) {
    // Checking the box changes only the status and the field's enabled state; the password itself
    // comes from later text events.
    boxStatus = box->GetValue();
    if (!boxStatus) {
        // ChangeValue: emptying the field is part of this change, not a
        // second one from the field.
        field->ChangeValue(wxEmptyString);
        // Reads back the now empty field, so the password becomes empty too.
        password = field->GetValue();
    }
    field->Enable(boxStatus);
}

void WzCompetencePane::OnCheckBoxUserPassword(wxCommandEvent&) {
    TakePasswordBox(m_userPasswordCheckBox, m_userPasswordTextCtrl, m_permitInfo.userPassword,
                    m_userPasswordBoxStatus);
    RefreshGrideStatus();
}

void WzCompetencePane::OnCheckBoxOwnerPassword(wxCommandEvent&) {
    TakePasswordBox(m_ownerPasswordCheckBox, m_ownerPasswordTextCtrl, m_permitInfo.ownerPassword,
                    m_ownerPasswordBoxStatus);
    if (m_ownerPasswordBoxStatus) {
        EnablePerimitStatus();
        // The method may have changed while the box was off, when the
        // resolution radios could not speak for the print level.
        if (m_checkBoxPrint->GetValue()) m_permitInfo.printLevel = PrintLevelFromRadios();
    } else {
        // Turning the box off disables the permission controls but clears none of the record's
        // permission flags.
        DisableDefaultPerimitStatus();
    }
    RefreshGrideStatus();
}

void WzCompetencePane::TakePasswordText(wxTextCtrl* field, wxString& password) {
    const wxString text = field->GetValue();
    // With "abc" stored, typing é gives "abcé", which fails. The field goes back to "abc" with the
    // caret at the end, and the stored password stays "abc".
    if (!IsPrintableAsciiText(text)) {
        // No event: putting the old text back is not a change.
        field->ChangeValue(password);
        field->SetInsertionPointEnd();
        // The field is masked: untold, the user would not know that the
        // password differs from what was typed.
        ShowInfo(kAsciiOnlyMessage, this);
        return;
    }
    // Empty text is accepted: the box stays checked with an empty password.
    password = text;
    // GTK selects an entry's whole text when it takes the focus, so the next
    // key would replace what was typed: focus only a field that lacks it,
    // and leave the caret at the end.
    if (wxWindow::FindFocus() != field) {
        field->SetFocus();
        field->SetInsertionPointEnd();
    }
    RefreshGrideStatus();
}

void WzCompetencePane::OnTextCtrlUserPassword(wxCommandEvent&) {
    // The field pointer is null until its new returns in CreatePasswordRows, so an event arriving
    // earlier is ignored.
    if (m_userPasswordTextCtrl) TakePasswordText(m_userPasswordTextCtrl, m_permitInfo.userPassword);
}

void WzCompetencePane::OnTextCtrlOwnerPassword(wxCommandEvent&) {
    if (m_ownerPasswordTextCtrl) TakePasswordText(m_ownerPasswordTextCtrl, m_permitInfo.ownerPassword);
}

void WzCompetencePane::TakeMethod128(const WzRadioButton* radio, int method) {
    if (radio->GetValue()) {
        // The resolution radios count only while enabled, that is, with the owner box on and
        // printing permitted; otherwise the level is left for the owner box handler to settle.
        m_permitInfo.encryptMethod = method;
        // Switching from 40-bit (level 1) to AES with High selected and usable sets the level to
        // 2.
        if (m_radioButtonHighPrint->IsEnabled() && m_radioButtonHighPrint->GetValue())
            m_permitInfo.printLevel = kPrintHighRes;
        else if (m_radioButtonLowPrint->IsEnabled() && m_radioButtonLowPrint->GetValue())
            m_permitInfo.printLevel = kPrintLowRes;
        // Brings back the five controls that 40-bit hides.
        ShowPerimitStatus();
    } else {
        // A later click has moved the selection; its own handler settles it.
        HideDefaultPerimitStatus();
    }
    RefreshGrideStatus();
}

void WzCompetencePane::OnRadioButton128AES(wxCommandEvent&) { TakeMethod128(m_radioButton128AES, kMethodAesBits128); }

void WzCompetencePane::OnRadioButton128RC4(wxCommandEvent&) { TakeMethod128(m_radioButton128RC4, kMethodRc4Bits128); }

void WzCompetencePane::OnRadioButton40RC4(wxCommandEvent&) {
    if (m_radioButton40RC4->GetValue()) {
        // Method code 0; the print level becomes 1 only while the print box is usable and checked,
        // that is, with the owner box on.
        m_permitInfo.encryptMethod = kMethodRc4Bits40;
        if (m_checkBoxPrint->IsEnabled() && m_checkBoxPrint->GetValue()) m_permitInfo.printLevel = kPrintAllowed;
        HideDefaultPerimitStatus();
    } else {
        // This radio lost the selection to a 128-bit one, whose handler also shows the controls.
        ShowPerimitStatus();
    }
    RefreshGrideStatus();
}

void WzCompetencePane::OnCheckBoxPrint(wxCommandEvent&) {
    // A disabled box's event changes nothing and queues no refresh.
    if (!m_checkBoxPrint->IsEnabled()) return;
    if (m_checkBoxPrint->GetValue()) {
        m_radioButtonHighPrint->Enable();
        m_radioButtonLowPrint->Enable();
        // The radios are enabled even under 40-bit, where they are hidden, and the level then
        // comes out as kPrintAllowed.
        m_permitInfo.printLevel = PrintLevelFromRadios();
    } else {
        m_radioButtonHighPrint->Disable();
        m_radioButtonLowPrint->Disable();
        // No printing gives kPrintNone (0); the resolution choice stays in the radios for later.
        m_permitInfo.printLevel = kPrintNone;
    }
    RefreshGrideStatus();
}

void WzCompetencePane::OnRadioButtonHighPrint(wxCommandEvent&) {
    // Selected gives 2; a deselect event gives 3, the level of the other radio of the pair.
    m_permitInfo.printLevel = m_radioButtonHighPrint->GetValue() ? kPrintHighRes : kPrintLowRes;
    RefreshGrideStatus();
}

void WzCompetencePane::OnRadioButtonLowPrint(wxCommandEvent&) {
    // Mirror of the High handler: selected gives 3, and deselected gives 2.
    m_permitInfo.printLevel = m_radioButtonLowPrint->GetValue() ? kPrintLowRes : kPrintHighRes;
    RefreshGrideStatus();
}

// Copy, modify and annotation stay shown under 40-bit RC4. The form fill, accessibility copy and
// assemble handlers below work the same way, but their boxes are hidden then.
void WzCompetencePane::OnCheckBoxCopy(wxCommandEvent&) { SetFlagFromBox(m_permitInfo.allowCopy, m_checkBoxCopy); }

void WzCompetencePane::OnCheckBoxModify(wxCommandEvent&) {
    SetFlagFromBox(m_permitInfo.allowModify, m_checkBoxModify);
}

void WzCompetencePane::OnCheckBoxAnnotation(wxCommandEvent&) {
    SetFlagFromBox(m_permitInfo.allowAnnotation, m_checkBoxAnnotation);
}

void WzCompetencePane::OnCheckBoxFormFill(wxCommandEvent&) {
    SetFlagFromBox(m_permitInfo.allowFormFill, m_checkBoxFormFill);
}

void WzCompetencePane::OnCheckBoxCopyAccessiby(wxCommandEvent&) {
    SetFlagFromBox(m_permitInfo.allowCopyAccessibility, m_checkBoxCopyAccessibility);
}

void WzCompetencePane::OnCheckBoxAssemble(wxCommandEvent&) {
    SetFlagFromBox(m_permitInfo.allowAssemble, m_checkBoxAssemble);
}
