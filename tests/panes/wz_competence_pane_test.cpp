// The settings pane: its rules driven through the kit controls' own click
// handling and through typing in the fields, its layout, and the record it
// hands out, carried through a real run into a real encrypted file.
#include "window/main/wz_competence_pane.h"

#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include "app/product_hooks.h"
#include "app/run_state.h"
#include "job/convert_flow.h"
#include "pane_test_support.h"
#include "support/dialog_recorder.h"
#include "support/external_reader.h"
#include "support/gui_test.h"
#include "window/base/wz_check_box.h"
#include "window/base/wz_radio_button.h"
#include "window/base/wz_static_text.h"

namespace {

const int kControlIds[] = {600, 601, 602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 612, 613, 614, 615};

// One user action on the pane.
struct Step {
    enum Kind { kClick, kClickUnhandled, kType, kPaste } kind;
    int id;
    const char* text;
};
Step Click(int id) { return {Step::kClick, id, ""}; }
// A click whose queued event is handled only with the next step's.
Step ClickUnhandled(int id) { return {Step::kClickUnhandled, id, ""}; }
// Character by character, as from the keyboard.
Step Type(int id, const char* text) { return {Step::kType, id, text}; }
// All at once, as from the clipboard.
Step Paste(int id, const char* text) { return {Step::kPaste, id, text}; }

std::string Describe(const PdfPermitInfoStruct& r) {
    std::ostringstream out;
    out << "user='" << r.userPassword.utf8_str() << "' owner='" << r.ownerPassword.utf8_str()
        << "' method=" << r.encryptMethod << " print=" << r.printLevel << " flags=" << r.allowCopy << r.allowModify
        << r.allowAnnotation << r.allowFormFill << r.allowCopyAccessibility << r.allowAssemble << r.reservedFlag;
    return out.str();
}

class SettingsPaneTest : public panetest::PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        MakePane(760);
    }

    void MakePane(int width) {
        if (pane_) pane_->Destroy();
        pane_ = new WzCompetencePane(new wxBitmap(panetest::PositionBitmap(width, 280)), frame_, 2004,
                                     wxPoint(0, 210), wxSize(width, 280), wxTAB_TRAVERSAL | wxBORDER_NONE);
    }

    wxWindow* Control(int id) const { return pane_->FindWindow(id); }
    wxTextCtrl* Field(int id) const { return wxDynamicCast(Control(id), wxTextCtrl); }

    void Do(const Step& step) {
        switch (step.kind) {
        case Step::kClick:
            panetest::Click(Control(step.id));
            guitest::Pump();
            break;
        case Step::kClickUnhandled:
            panetest::Click(Control(step.id));
            break;
        case Step::kType:
            for (const wxUniChar c : wxString::FromUTF8(step.text)) {
                Field(step.id)->AppendText(wxString(c));
                guitest::Pump();
            }
            break;
        case Step::kPaste:
            Field(step.id)->AppendText(wxString::FromUTF8(step.text));
            guitest::Pump();
            break;
        }
    }

    // Per control, in id order 600 to 615: E own-enabled and shown, D
    // disabled and shown, h own-enabled and hidden, x disabled and hidden.
    // The fields' enabled state is the window's.
    std::string ControlStates() const {
        std::string states;
        for (int id : kControlIds) {
            wxWindow* window = Control(id);
            bool enabled = window->IsEnabled();
            if (auto* box = wxDynamicCast(window, WzCheckBox)) enabled = box->IsEnabled();
            if (auto* radio = wxDynamicCast(window, WzRadioButton)) enabled = radio->IsEnabled();
            states += window->IsShown() ? (enabled ? 'E' : 'D') : (enabled ? 'h' : 'x');
        }
        return states;
    }

    WzCompetencePane* pane_ = nullptr;
    // Message boxes are recorded and answered, never shown.
    guitest::DialogRecorder dialogs_;
};

struct RuleCase {
    const char* name;
    std::vector<Step> steps;
    const char* record;
    bool userBox;
    bool ownerBox;
    const char* states;
    const char* userField;
    const char* ownerField;
    int commands;
    // Message boxes that tell of a refused character.
    int refusals = 0;
    friend void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }
};

const char kAsciiOnly[] = "Passwords may contain only ASCII letters, digits and symbols.";

class SettingsPaneRules : public SettingsPaneTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(SettingsPaneRules, KeepTheRecordAndTheControlsInStep) {
    const RuleCase& c = GetParam();
    for (const Step& step : c.steps) Do(step);
    guitest::Pump();

    EXPECT_EQ(Describe(pane_->GetPdfPermitInfo()), c.record);
    EXPECT_EQ(pane_->GetUserPasswordCheckBoxStatus(), c.userBox);
    EXPECT_EQ(pane_->GetOwnerPasswordCheckBoxStatus(), c.ownerBox);
    EXPECT_EQ(ControlStates(), c.states);
    EXPECT_EQ(Field(602)->GetValue(), wxString::FromUTF8(c.userField));
    EXPECT_EQ(Field(603)->GetValue(), wxString::FromUTF8(c.ownerField));
    EXPECT_EQ(SettingCommands(), c.commands);
    EXPECT_EQ(dialogs_.Messages(), std::vector<std::string>(c.refusals, kAsciiOnly));
    for (const guitest::RecordedDialog& box : dialogs_.Dialogs()) {
        EXPECT_EQ(box.caption, "Maroquil PDF Vantelix");
        EXPECT_EQ(box.style & (wxOK | wxCANCEL | wxICON_INFORMATION), wxOK | wxICON_INFORMATION);
    }
}

// Control states in id order: 600 601 602 603 604 605 606 607 608 609 610 611 612 613 614 615.
const char kNothingInUse[] = "EEDDEEEDDDDDDDDD";
const char kUserInUse[] = "EEEDEEEDDDDDDDDD";
const char kOwnerNoPrinting[] = "EEDEEEEEDDEEEEEE";
const char kOwnerPrinting[] = "EEDEEEEEEEEEEEEE";
const char kOwnerFortyBit[] = "EEDEEEEEhhEEEhhh";

INSTANTIATE_TEST_SUITE_P(
    Sequences, SettingsPaneRules,
    ::testing::Values(
        RuleCase{"Defaults", {}, "user='' owner='' method=1 print=0 flags=0000000", false, false, kNothingInUse, "",
                 "", 0},
        RuleCase{"UserPasswordTyped",
                 {Click(600), Type(602, "u1")},
                 "user='u1' owner='' method=1 print=0 flags=0000000", true, false, kUserInUse, "u1", "", 3},
        RuleCase{"UncheckingUserEmptiesFieldAndPassword",
                 {Click(600), Type(602, "u1"), Click(600)},
                 "user='' owner='' method=1 print=0 flags=0000000", false, false, kNothingInUse, "", "", 4},
        RuleCase{"RecheckedUserStartsEmpty",
                 {Click(600), Type(602, "u1"), Click(600), Click(600)},
                 "user='' owner='' method=1 print=0 flags=0000000", true, false, kUserInUse, "", "", 5},
        RuleCase{"NonAsciiTypingIsTakenBack",
                 {Click(600), Type(602, "ab"), Type(602, "\xc3\xa9")},
                 "user='ab' owner='' method=1 print=0 flags=0000000", true, false, kUserInUse, "ab", "", 3, 1},
        RuleCase{"NonAsciiPasteIsTakenBack",
                 {Click(601), Type(603, "ow"), Paste(603, "x\xe2\x82\xacy")},
                 "user='' owner='ow' method=1 print=0 flags=0000000", false, true, kOwnerNoPrinting, "", "ow", 3, 1},
        RuleCase{"APasteWithSeveralRefusedCharactersIsToldOnce",
                 {Click(601), Type(603, "ow"), Paste(603, "\xe4\xb8\xad\xe6\x96\x87" "abc")},
                 "user='' owner='ow' method=1 print=0 flags=0000000", false, true, kOwnerNoPrinting, "", "ow", 3, 1},
        RuleCase{"EachRefusalIsToldAndClearingTellsNothing",
                 {Click(600), Type(602, "p\xc3\xa9"), Paste(602, "x\xe2\x82\xacy"), Click(600)},
                 "user='' owner='' method=1 print=0 flags=0000000", false, false, kNothingInUse, "", "", 3, 2},
        // Control characters: a reader's password box cannot take them either.
        RuleCase{"APastedLineKeepsNoLineFeed",
                 {Click(600), Type(602, "ab"), Paste(602, "Secret42\n")},
                 "user='ab' owner='' method=1 print=0 flags=0000000", true, false, kUserInUse, "ab", "", 3, 1},
        RuleCase{"ATypedTabIsTakenBack",
                 {Click(601), Type(603, "ow"), Type(603, "\t")},
                 "user='' owner='ow' method=1 print=0 flags=0000000", false, true, kOwnerNoPrinting, "", "ow", 3, 1},
        RuleCase{"APastedControlCharacterIsTakenBack",
                 {Click(600), Type(602, "ab"), Paste(602, "x\x01y")},
                 "user='ab' owner='' method=1 print=0 flags=0000000", true, false, kUserInUse, "ab", "", 3, 1},
        RuleCase{"ATypedDeleteCharacterIsTakenBack",
                 {Click(600), Type(602, "ab"), Type(602, "\x7f")},
                 "user='ab' owner='' method=1 print=0 flags=0000000", true, false, kUserInUse, "ab", "", 3, 1},
        RuleCase{"PrintableAsciiFromSpaceToTildeIsTaken",
                 {Click(600), Paste(602, " !09AZaz~")},
                 "user=' !09AZaz~' owner='' method=1 print=0 flags=0000000", true, false, kUserInUse, " !09AZaz~", "",
                 2},
        RuleCase{"OwnerWithoutPrinting", {Click(601)}, "user='' owner='' method=1 print=0 flags=0000000", false, true,
                 kOwnerNoPrinting, "", "", 1},
        RuleCase{"PrintingTakesTheSelectedHighResolution",
                 {Click(601), Click(607)},
                 "user='' owner='' method=1 print=2 flags=0000000", false, true, kOwnerPrinting, "", "", 2},
        RuleCase{"LowResolution",
                 {Click(601), Click(607), Click(609)},
                 "user='' owner='' method=1 print=3 flags=0000000", false, true, kOwnerPrinting, "", "", 3},
        RuleCase{"PrintingOffAgain",
                 {Click(601), Click(607), Click(609), Click(607)},
                 "user='' owner='' method=1 print=0 flags=0000000", false, true, kOwnerNoPrinting, "", "", 4},
        RuleCase{"ResolutionIgnoredWithoutPrinting",
                 {Click(601), Click(609)},
                 "user='' owner='' method=1 print=0 flags=0000000", false, true, kOwnerNoPrinting, "", "", 1},
        RuleCase{"FortyBitHidesFiveAndKeepsTheirFlags",
                 {Click(601), Click(607), Click(610), Click(613), Click(606)},
                 "user='' owner='' method=0 print=1 flags=1001000", false, true, kOwnerFortyBit, "", "", 5},
        RuleCase{"BackToAesWithTheOwnerBox",
                 {Click(601), Click(607), Click(610), Click(613), Click(606), Click(604)},
                 "user='' owner='' method=2 print=2 flags=1001000", false, true, kOwnerPrinting, "", "", 6},
        RuleCase{"BackToAesKeepsLowResolution",
                 {Click(601), Click(607), Click(609), Click(606), Click(604)},
                 "user='' owner='' method=2 print=3 flags=0000000", false, true, kOwnerPrinting, "", "", 5},
        RuleCase{"BackToAesWithoutTheOwnerBoxKeepsLevelOne",
                 {Click(601), Click(607), Click(606), Click(601), Click(604)},
                 "user='' owner='' method=2 print=1 flags=0000000", false, false, kNothingInUse, "", "", 5},
        RuleCase{"OwnerBoxBackOnRetakesTheLevelFromTheRadios",
                 {Click(601), Click(607), Click(609), Click(606), Click(601), Click(604), Click(601)},
                 "user='' owner='' method=2 print=3 flags=0000000", false, true, kOwnerPrinting, "", "", 7},
        RuleCase{"OwnerBoxBackOnUnderFortyBit",
                 {Click(601), Click(607), Click(609), Click(601), Click(606), Click(601)},
                 "user='' owner='' method=0 print=1 flags=0000000", false, true, kOwnerFortyBit, "", "", 6},
        RuleCase{"PrintingUnderFortyBit",
                 {Click(606), Click(601), Click(607)},
                 "user='' owner='' method=0 print=1 flags=0000000", false, true, kOwnerFortyBit, "", "", 3},
        RuleCase{"UncheckingOwnerKeepsPrintingAndFlags",
                 {Click(601), Type(603, "o"), Click(607), Click(611), Click(601)},
                 "user='' owner='' method=1 print=2 flags=0100000", false, false, kNothingInUse, "", "", 5},
        RuleCase{"DisabledControlsIgnoreClicks",
                 {Click(607), Click(610), Click(609), Click(615)},
                 "user='' owner='' method=1 print=0 flags=0000000", false, false, kNothingInUse, "", "", 0},
        RuleCase{"EverySixFlagAndNeverTheSeventh",
                 {Click(601), Click(610), Click(611), Click(612), Click(613), Click(614), Click(615)},
                 "user='' owner='' method=1 print=0 flags=1111110", false, true, kOwnerNoPrinting, "", "", 7},
        RuleCase{"ClickOnTheSelectedMethodChangesNothing", {Click(605)},
                 "user='' owner='' method=1 print=0 flags=0000000", false, false, kNothingInUse, "", "", 0},
        RuleCase{"FortyBitOvertakenByAesBeforeHandling",
                 {Click(601), Click(607), ClickUnhandled(606), Click(604)},
                 "user='' owner='' method=2 print=2 flags=0000000", false, true, kOwnerPrinting, "", "", 4},
        RuleCase{"AesOvertakenByFortyBitBeforeHandling",
                 {Click(601), Click(607), ClickUnhandled(604), Click(606)},
                 "user='' owner='' method=0 print=1 flags=0000000", false, true, kOwnerFortyBit, "", "", 4}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ layout

WzStaticText* NoteWithText(wxWindow* pane, const wxString& text) {
    for (wxWindow* child : pane->GetChildren())
        if (auto* note = wxDynamicCast(child, WzStaticText); note && note->getText() == text) return note;
    return nullptr;
}

TEST_F(SettingsPaneTest, ColumnsFollowTheBackgroundWidthAndNotesSitAtTheRightEdges) {
    MakePane(600);  // columns at (600 - 60) / 2 = 270 and (600 - 60) / 3 = 180
    const std::vector<std::pair<int, wxPoint>> places = {
        {600, {30, 12}},   {601, {30, 42}},   {604, {30, 102}},  {605, {270, 102}}, {606, {30, 132}},
        {607, {30, 192}},  {608, {180, 192}}, {609, {360, 192}}, {610, {30, 212}},  {614, {270, 212}},
        {611, {30, 232}},  {613, {270, 232}}, {612, {30, 252}},  {615, {270, 252}}};
    for (const auto& [id, at] : places) EXPECT_EQ(Control(id)->GetPosition(), at) << "control " << id;

    const int fieldX = 32 + std::max(Control(600)->GetSize().x, Control(601)->GetSize().x);
    EXPECT_EQ(Control(602)->GetPosition(), wxPoint(fieldX, 12));
    EXPECT_EQ(Control(603)->GetPosition(), wxPoint(fieldX, 42));
    EXPECT_EQ(Control(602)->GetSize().x, 175);

    const wxRect field = Control(602)->GetRect();
    const int noteX = field.GetRight() + 1;
    struct NotePlace {
        const char* text;
        wxRect rect;
    };
    auto rightOf = [&](int id, int right) {
        const wxRect r = Control(id)->GetRect();
        return wxRect(r.GetRight() + 1, r.y, right - r.GetRight() - 1, Control(604)->GetSize().y);
    };
    const NotePlace notes[] = {
        {"(Password to open PDF file)", wxRect(noteX, 12, 600 - noteX, field.height)},
        {"(Password to change permission settings)", wxRect(noteX, 42, 600 - noteX, field.height)},
        {"(Acrobat 7.X or above)", rightOf(604, 270)},
        {"(Acrobat 5.X or above)", rightOf(605, 600)},
        {"(Acrobat 4.X,5.X)", rightOf(606, 270)}};
    for (const NotePlace& n : notes) {
        WzStaticText* note = NoteWithText(pane_, n.text);
        ASSERT_TRUE(note) << n.text;
        EXPECT_EQ(note->GetRect(), n.rect) << n.text;
    }
}

TEST_F(SettingsPaneTest, EveryControlPaintsTheBackgroundUnderItsOwnPlace) {
    // Each pixel of the background tells where it lies, so the first pixel
    // a control paints tells where its piece was cut.
    for (int id : {600, 601, 604, 609, 615}) {
        wxWindow* control = Control(id);
        const wxBitmap painted = panetest::Render(control->GetSize(), [&](wxDC& dc) {
            if (auto* box = wxDynamicCast(control, WzCheckBox)) box->PaintBackground(dc);
            if (auto* radio = wxDynamicCast(control, WzRadioButton)) radio->PaintBackground(dc);
        });
        const wxPoint at = control->GetPosition();
        EXPECT_EQ(panetest::PixelAt(painted, 0, 0), panetest::PixelAt(*pane_->GetBackground(), at.x, at.y))
            << "control " << id;
    }
    WzStaticText* note = NoteWithText(pane_, "(Acrobat 5.X or above)");
    const wxBitmap painted = panetest::Render(note->GetSize(), [&](wxDC& dc) { note->PaintBackground(dc); });
    EXPECT_EQ(panetest::PixelAt(painted, 0, 0),
              panetest::PixelAt(*pane_->GetBackground(), note->GetPosition().x, note->GetPosition().y));
}

// The notes' colour and size come from the face map: the drawn text is in
// that colour and grows with the point size; without an entry the map
// stays as it was.
TEST_F(SettingsPaneTest, NotesTakeTheirColourAndSizeFromTheFaceMap) {
    FaceConfigMap faces;
    FaceConfigMap* previous = gFaceConfigMap;
    gFaceConfigMap = &faces;
    struct Drawn {
        int strongestRed = 0;
        int rightmost = 0;
        bool otherChannels = false;
    };
    auto drawNote = [&](int pointSize) {
        faces.clear();
        // Only the low 8 bits count: red 231, green 0, blue 0.
        faces["/face/panewindow/annotatefont"] = wxRect(0x1E7, 0x100, 0x200, pointSize);
        MakePane(760);
        WzStaticText* note = NoteWithText(pane_, "(Acrobat 7.X or above)");
        const wxImage image =
            panetest::Render(note->GetSize(), [&](wxDC& dc) { note->PaintText(dc); }).ConvertToImage();
        Drawn drawn;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x) {
                drawn.otherChannels |= image.GetGreen(x, y) != 0 || image.GetBlue(x, y) != 0;
                if (image.GetRed(x, y) > 0) drawn.rightmost = std::max(drawn.rightmost, x);
                drawn.strongestRed = std::max(drawn.strongestRed, int(image.GetRed(x, y)));
            }
        return drawn;
    };
    const Drawn small = drawNote(7);
    const Drawn large = drawNote(12);
    EXPECT_EQ(large.strongestRed, 231);
    EXPECT_FALSE(large.otherChannels);
    EXPECT_GT(large.rightmost, small.rightmost + 20) << "the point size follows the entry's height";

    faces.clear();
    MakePane(760);
    EXPECT_TRUE(faces.empty());
    gFaceConfigMap = previous;
}

// -------------------------------------------------- from the pane to a file

struct EngineCase {
    const char* name;
    std::vector<Step> steps;
    const char* readPassword;
    // What qpdf reports, line by line, for the lines that concern the pane.
    std::vector<std::string> report;
    friend void PrintTo(const EngineCase& c, std::ostream* os) { *os << c.name; }
};

class SettingsPaneToFile : public SettingsPaneTest, public ::testing::WithParamInterface<EngineCase> {
protected:
    void SetUp() override {
        SettingsPaneTest::SetUp();
        _GetProductOutputFilePostfix = FENWISTLE_GetProductOutputFilePostfix;
        work_ = std::make_unique<fixtures::TempDir>();
    }
    void TearDown() override {
        _GetProductOutputFilePostfix = nullptr;
        SettingsPaneTest::TearDown();
    }

    // The run input as the file list takes it from the pane, run as the
    // worker runs it; the path of the written file.
    std::string RunFromPane() {
        const std::string source = work_->File("report.pdf");
        fixtures::WritePlainPdf(source, 2);
        ConvertRunInput input;
        ConvertRunItem item;
        item.row = 0;
        item.sourcePath = wxString::FromUTF8(source);
        item.fileName = "report.pdf";
        input.items.push_back(item);
        input.outputDir = wxString::FromUTF8(work_->path());
        input.permitInfo = pane_->GetPdfPermitInfo();
        input.userPasswordChecked = pane_->GetUserPasswordCheckBoxStatus();
        input.ownerPasswordChecked = pane_->GetOwnerPasswordCheckBoxStatus();
        kConvertStatus.store(kConvertRunning);
        EXPECT_TRUE(ConvertFlow(&input));
        kConvertStatus.store(kConvertFinished);
        return work_->File("report_encryption.pdf");
    }

    std::unique_ptr<fixtures::TempDir> work_;
};

TEST_P(SettingsPaneToFile, QpdfReportsWhatThePaneShowed) {
    const EngineCase& c = GetParam();
    for (const Step& step : c.steps) Do(step);
    const std::string output = RunFromPane();
    ASSERT_TRUE(std::filesystem::exists(output));

    const reader::CommandResult shown =
        reader::RunCommand({"qpdf", "--show-encryption", std::string("--password=") + c.readPassword, output});
    ASSERT_EQ(shown.exitCode, 0);
    EXPECT_EQ(shown.output.find("Incorrect password"), std::string::npos);
    for (const std::string& line : c.report)
        EXPECT_NE(shown.output.find(line + "\n"), std::string::npos) << line << "\nin:\n" << shown.output;
}

std::vector<std::string> Permissions(const char* printLow, const char* printHigh, const char* extract,
                                     const char* accessibility, const char* assembly, const char* forms,
                                     const char* annotations, const char* other) {
    auto line = [](const char* what, const char* how) { return std::string(what) + ": " + how; };
    return {line("print low resolution", printLow),      line("print high resolution", printHigh),
            line("extract for any purpose", extract),    line("extract for accessibility", accessibility),
            line("modify document assembly", assembly),  line("modify forms", forms),
            line("modify annotations", annotations),     line("modify other", other)};
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const char kYes[] = "allowed";
const char kNo[] = "not allowed";

INSTANTIATE_TEST_SUITE_P(
    MethodsAndPermissions, SettingsPaneToFile,
    ::testing::Values(
        EngineCase{"AesLowPrintingFormsAssembly",
                   {Click(600), Type(602, "u-7"), Click(601), Type(603, "o-9"), Click(604), Click(607), Click(609),
                    Click(613), Click(615)},
                   "o-9",
                   Join({"R = 4", "User password = u-7", "stream encryption method: AESv2"},
                        Permissions(kYes, kNo, kNo, kNo, kYes, kYes, kNo, kNo))},
        EngineCase{"Rc4HighPrintingCopyAccessibilityModifyAnnotate",
                   {Click(601), Type(603, "o-9"), Click(607), Click(610), Click(611), Click(612), Click(614)},
                   "o-9",
                   Join({"R = 3", "User password = "},
                        Permissions(kYes, kYes, kYes, kYes, kNo, kNo, kYes, kYes))},
        EngineCase{"FortyBitPrintingAndCopyWithAHiddenFormFlag",
                   {Click(600), Type(602, "u"), Click(601), Type(603, "o"), Click(613), Click(606), Click(607),
                    Click(610)},
                   "o",
                   Join({"R = 2", "User password = u"}, Permissions(kYes, kYes, kYes, kYes, kNo, kNo, kNo, kNo))},
        EngineCase{"UserPasswordOnlyGrantsNothing",
                   {Click(600), Type(602, "u-only"), Click(601), Click(607), Click(610), Click(601)},
                   "u-only",
                   Join({"R = 3", "User password = u-only"}, Permissions(kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo))},
        EngineCase{"LowResolutionShownAfterLeavingFortyBitWithTheOwnerBoxOff",
                   {Click(601), Click(607), Click(609), Click(606), Click(601), Click(604), Click(601),
                    Type(603, "o-2")},
                   "o-2",
                   Join({"R = 4"}, Permissions(kYes, kNo, kNo, kNo, kNo, kNo, kNo, kNo))}),
    [](const ::testing::TestParamInfo<EngineCase>& info) { return std::string(info.param.name); });

}  // namespace
