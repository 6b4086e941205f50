// The output-folder pane as the main frame sets it up: the remembered folder,
// the folder dialog and its refusals, the settings file after shut-down, the
// open button, the run's events and the read-only field.
#include "window/main/output_window.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <thread>

#include <gtest/gtest.h>
#include <wx/dirdlg.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "app/app_events.h"
#include "app/domain_config.h"
#include "app/image_util.h"
#include "app/product.h"
#include "app/run_state.h"
#include "job/run_reports.h"
#include "pane_test_support.h"
#include "support/dialog_recorder.h"
#include "support/gui_test.h"
#include "support/recording_opener.h"
#include "window/base/fj_bitmap_button.h"

namespace {

namespace fs = std::filesystem;

const char kNoFolder[] = "Output directory doesn't exist.";
const char kUnwritable[] = "The folder is unwritable, please choose another one!";

class OutputPaneTest : public panetest::PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        work_ = std::make_unique<fixtures::TempDir>();
        settingsFile_ = home_->File("VERANTH_KELD.cfg");
        kConfig = new DomainConfig(wxString::FromUTF8(settingsFile_));
    }
    void TearDown() override {
        delete kConfig;
        kConfig = nullptr;
        PaneTest::TearDown();
    }

    // Built the way the main frame builds it.
    void MakePane(const std::string& rememberedFolder) {
        kConfig->SetLastOutputDir(wxString::FromUTF8(rememberedFolder));
        pane_ = new OutputWindow;
        pane_->SetTextCtrlOffsetX(10)->SetButtonOffsetY(-2)->SetOutputDirTextBold(false);
        pane_->Create(new wxBitmap(panetest::PositionBitmap(608, 53)), frame_, 2008, wxPoint(10, 500),
                      wxSize(608, 53));
        pane_->ModifyOutputDirTextColor(*wxBLACK);
    }

    wxTextCtrl* Field() const {
        for (wxWindow* child : pane_->GetChildren())
            if (auto* field = wxDynamicCast(child, wxTextCtrl)) return field;
        return nullptr;
    }
    FjBitmapButton* Browse() const { return wxDynamicCast(pane_->FindWindow(2023), FjBitmapButton); }
    FjBitmapButton* Open() const { return wxDynamicCast(pane_->FindWindow(2024), FjBitmapButton); }

    // Shut-down deletes the settings object, which writes the file.
    std::string SettingsAfterShutDown() {
        delete kConfig;
        kConfig = nullptr;
        return fixtures::ReadFileBytes(settingsFile_);
    }

    std::unique_ptr<fixtures::TempDir> work_;
    std::string settingsFile_;
    OutputWindow* pane_ = nullptr;
};

TEST_F(OutputPaneTest, NoRememberedFolderGivesAnEmptyFieldAndOpenSaysSo) {
    MakePane("");
    EXPECT_EQ(Field()->GetValue(), "");
    EXPECT_EQ(Field()->GetToolTipText(), "");
    EXPECT_EQ(pane_->GetFolderPath(), "");

    guitest::DialogRecorder dialogs;
    panetest::Click(Open());
    ASSERT_EQ(dialogs.Dialogs().size(), 1u);
    EXPECT_EQ(dialogs.Dialogs()[0].message, kNoFolder);
    EXPECT_EQ(dialogs.Dialogs()[0].caption, std::string(GetDialogTitle().utf8_str()));
    EXPECT_TRUE(dialogs.Dialogs()[0].style & wxICON_INFORMATION);
}

TEST_F(OutputPaneTest, RememberedFolderIsShownAndOpenedInTheFileManager) {
    const std::string folder = work_->File("encrypted files");
    fs::create_directory(folder);
    MakePane(folder);
    EXPECT_EQ(Field()->GetValue(), wxString::FromUTF8(folder));
    EXPECT_EQ(Field()->GetToolTipText(), wxString::FromUTF8(folder));

    guitest::RecordingOpener opener;
    guitest::DialogRecorder dialogs;
    panetest::Click(Open());
    EXPECT_EQ(opener.FirstStart(), "1\n" + folder + "\n");
    EXPECT_TRUE(dialogs.Dialogs().empty());
}

struct ChoiceCase {
    const char* name;
    // Makes the folder the user picks, under the work folder.
    std::function<std::string(const fixtures::TempDir&)> pick;
    int answer;
    bool accepted;
    // A folder other than the one shown is a change of settings: the file
    // list hears of it (command 2036), so its done rows are done again.
    bool changesSettings;
    std::vector<std::string> messages;
    friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }
};

class OutputPaneChoice : public OutputPaneTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(OutputPaneChoice, OnlyAWritableFolderIsTakenAndRemembered) {
    const ChoiceCase& c = GetParam();
    const std::string before = work_->File("before");
    fs::create_directory(before);
    MakePane(before);
    const std::string chosen = c.pick(*work_);

    guitest::DialogRecorder dialogs;
    dialogs.Answer(c.answer).OnDialog([&](wxDialog* dialog) {
        // What the user's choice leaves in the dialog.
        if (auto* folders = wxDynamicCast(dialog, wxDirDialog)) folders->wxDirDialogBase::SetPath(chosen);
    });
    panetest::Click(Browse());

    ASSERT_FALSE(dialogs.Dialogs().empty());
    EXPECT_EQ(dialogs.Dialogs()[0].className, "wxDirDialog");
    std::vector<std::string> messages;
    for (size_t i = 1; i < dialogs.Dialogs().size(); ++i) messages.push_back(dialogs.Dialogs()[i].message);
    EXPECT_EQ(messages, c.messages);

    const std::string expected = c.accepted ? chosen : before;
    EXPECT_EQ(Field()->GetValue(), wxString::FromUTF8(expected));
    EXPECT_EQ(Field()->GetToolTipText(), wxString::FromUTF8(expected));
    EXPECT_EQ(pane_->GetFolderPath(), wxString::FromUTF8(expected));
    guitest::ProcessPendingEvents();
    EXPECT_EQ(SettingCommands(), c.changesSettings ? 1 : 0);
    const std::string settings = SettingsAfterShutDown();
    EXPECT_NE(settings.find("<last-output-dir>" + expected + "</last-output-dir>"), std::string::npos) << settings;
}

std::string NewFolder(const fixtures::TempDir& work, const std::string& name) {
    fs::create_directory(work.File(name));
    return work.File(name);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, OutputPaneChoice,
    ::testing::Values(
        ChoiceCase{"WritableFolder", [](const fixtures::TempDir& w) { return NewFolder(w, "chosen"); }, wxID_OK,
                   true, true, {}},
        ChoiceCase{"TheShownFolderAgain", [](const fixtures::TempDir& w) { return w.File("before"); }, wxID_OK,
                   true, false, {}},
        // On this platform a backslash is an ordinary character of a name.
        ChoiceCase{"FolderNameWithABackslash", [](const fixtures::TempDir& w) { return NewFolder(w, "a\\b"); },
                   wxID_OK, true, true, {}},
        ChoiceCase{"FolderThatVanished",
                   [](const fixtures::TempDir& w) {
                       const std::string gone = NewFolder(w, "gone");
                       fs::remove(gone);
                       return gone;
                   },
                   wxID_OK, false, false, {kUnwritable}},
        ChoiceCase{"FileInsteadOfAFolder",
                   [](const fixtures::TempDir& w) {
                       fixtures::WriteTextFile(w.File("plain.txt"), "x");
                       return w.File("plain.txt");
                   },
                   wxID_OK, false, false, {kUnwritable}},
        ChoiceCase{"Cancelled", [](const fixtures::TempDir& w) { return NewFolder(w, "not taken"); }, wxID_CANCEL,
                   false, false, {}}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST_F(OutputPaneTest, RunEventsSwitchOnlyTheBrowseButton) {
    MakePane("");
    ConvertRunInput run;
    run.outputPaneHandler = pane_->GetEventHandler();

    SendDisableButtonEvent(&run);
    EXPECT_TRUE(Browse()->IsEnabled()) << "queued: handled later";
    guitest::Pump();
    EXPECT_FALSE(Browse()->IsEnabled());
    EXPECT_EQ(Browse()->GetState(), FjBitmapButton::kStateDisabled);
    EXPECT_TRUE(Open()->IsEnabled());
    {
        guitest::DialogRecorder dialogs;
        panetest::Click(Open());
        EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{kNoFolder});
    }

    SendEnableButtonEvent(&run);
    guitest::Pump();
    EXPECT_TRUE(Browse()->IsEnabled());
    EXPECT_EQ(Browse()->GetState(), FjBitmapButton::kStateNormal);
    EXPECT_TRUE(Open()->IsEnabled());
}

TEST_F(OutputPaneTest, TheFieldCannotBeTypedInto) {
    const std::string folder = NewFolder(*work_, "kept");
    MakePane(folder);
    frame_->Show();
    frame_->Raise();
    guitest::Pump();
    Field()->SetFocus();
    Field()->SetInsertionPointEnd();
    guitest::Pump();

    wxUIActionSimulator keyboard;
    keyboard.Text("xyz");
    keyboard.Char(WXK_BACK);
    for (int i = 0; i < 10; ++i) {
        guitest::Pump(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(Field()->GetValue(), wxString::FromUTF8(folder));
    EXPECT_FALSE(Field()->IsEditable());
    frame_->Hide();
}

TEST_F(OutputPaneTest, LaidOutFromTheLabelAndTheThemeImages) {
    MakePane("");
    auto load = [](const char* name) {
        return std::unique_ptr<wxBitmap>(ImageUtil::GetBitmapResourceP(name, wxBITMAP_TYPE_PNG));
    };
    const auto browse = load("image/output/browse-normal.png");
    const auto open = load("image/output/open-normal.png");
    ASSERT_TRUE(browse && open);

    const wxRect label = pane_->FindWindow(2025)->GetRect();
    EXPECT_EQ(label.GetPosition(), wxPoint(16, 26));
    EXPECT_GT(label.width, 0);
    const wxRect field = Field()->GetRect();
    EXPECT_EQ(field.GetPosition(), wxPoint(16 + label.width + 10, 26));
    EXPECT_EQ(field.width, 240);
    EXPECT_EQ(Browse()->GetRect(), wxRect(wxPoint(field.x + 248, 24), browse->GetSize()));
    EXPECT_EQ(Open()->GetRect(), wxRect(wxPoint(Browse()->GetRect().GetRight() + 9, 24), open->GetSize()));
    EXPECT_LE(Open()->GetRect().GetRight(), 608) << "inside the pane";
}

// The theme's button images fit the strip they sit in.
TEST_F(OutputPaneTest, ButtonImagesFitTheStrip) {
    int totalWidth = 0;
    for (const char* button : {"browse", "open"}) {
        wxSize normal;
        for (const char* state : {"normal", "current", "pressed"}) {
            const wxString name = wxString::Format("image/output/%s-%s.png", button, state);
            std::unique_ptr<wxBitmap> image(ImageUtil::GetBitmapResourceP(name, wxBITMAP_TYPE_PNG));
            ASSERT_TRUE(image) << name;
            if (normal == wxSize()) normal = image->GetSize();
            EXPECT_EQ(image->GetSize(), normal) << name;
            EXPECT_LE(image->GetHeight(), 29) << name;
        }
        totalWidth += normal.x;
    }
    EXPECT_LE(totalWidth, 200);
}

TEST_F(OutputPaneTest, MissingButtonImagesGiveSmallButtonsWithoutImages) {
    fixtures::TempDir noTheme;
    UseInstallFolder(noTheme.path());
    MakePane("");
    for (FjBitmapButton* button : {Browse(), Open()}) {
        ASSERT_TRUE(button);
        EXPECT_GT(button->GetSize().x, 0);
        EXPECT_GT(button->GetSize().y, 0);
        panetest::Render(button->GetSize(), [&](wxDC& dc) { button->PaintFace(dc); });
    }
    EXPECT_LT(Open()->GetRect().GetRight(), 608);
    guitest::DialogRecorder dialogs;
    panetest::Click(Open());
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{kNoFolder});
}

}  // namespace
