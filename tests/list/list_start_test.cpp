// The start of a run from the list: the checks in their order, each with
// its message and nothing started; and a real run over real PDFs, read back
// with qpdf and pdfinfo, with its log, its retry and the settings refresh.
#include <chrono>
#include <filesystem>
#include <regex>
#include <thread>

#include <wx/textctrl.h>

#include "app/app_events.h"
#include "app/domain_config.h"
#include "app/product.h"
#include "job/convert_task.h"
#include "list/list_test_support.h"
#include "support/external_reader.h"
#include "window/main/start_window.h"
#include "window/main/wz_competence_pane.h"

namespace listtest {
namespace {

// The settings pane's own controls: the two password boxes and fields.
enum { kUserBox = 600, kOwnerBox = 601, kUserField = 602, kOwnerField = 603 };

// Exactly 32 characters (26 letters and six digits). k32+"A" and k32+"B" match in their first 32
// characters and are refused as the same password, while k32.substr(0, 31)+"A" and +"B" differ at
// the 32nd character and are accepted.
const std::string k32 = "abcdefghijklmnopqrstuvwxyz012345";
// Expected for an empty list, for a start with every row done, and for "Encrypt Selected" over
// done rows.
const char kNothingToDo[] = "There is no file to encrypt.";

// Adds the main frame's handlers for the run's two window events, and helpers that tick boxes,
// type passwords, start a run and wait for its worker.
class StartTest : public ListTest {
protected:
    void SetUp() override {
        ListTest::SetUp();
        // What the main frame does with the run's two window events.
        frame_->Bind(wxEVT_DISABLE_CONVERT, [this](wxCommandEvent&) {
            // Counts started runs: each real run sends one disable event, so a refused or empty
            // start leaves this at 0.
            ++disableEvents_;
            list_->DisableMenuItem();
        });
        // After a run this sets the list's transform mark, which is why GetTransform is true once
        // the worker is done.
        frame_->Bind(wxEVT_ENABLE_CONVERT, [this](wxCommandEvent&) {
            list_->SetTransform(true);
            list_->EnableMenuItem();
        });
    }
    // Waits for any worker the test started before the base TearDown destroys the frame and the
    // list it reports to. The wait gives up after its timeout instead of failing.
    void TearDown() override {
        WaitForWorker();
        ListTest::TearDown();
    }

    // Sends a left down and then a left up at (2, 2) inside the box, straight to its handler. Pump
    // then runs whatever the click posted. The ASSERT only returns from this helper, not from the
    // test.
    void ClickBox(int id) {
        wxWindow* box = settings_->FindWindow(id);
        ASSERT_NE(box, nullptr);
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
            wxMouseEvent event(type);
            event.SetEventObject(box);
            event.SetId(id);
            event.SetPosition(wxPoint(2, 2));
            event.SetLeftDown(type == wxEVT_LEFT_DOWN);
            box->GetEventHandler()->ProcessEvent(event);
        }
        guitest::Pump();
    }
    // Appends to the field rather than replacing its text: typing "2" into an owner field holding
    // "owner-pw" leaves "owner-pw2". The pane sees the append as a change.
    void Type(int id, const std::string& text) {
        auto* field = wxDynamicCast(settings_->FindWindow(id), wxTextCtrl);
        ASSERT_NE(field, nullptr);
        field->AppendText(wxString::FromUTF8(text));
        guitest::Pump();
    }
    // An empty password leaves its box unticked, so ("", "") ticks neither box; that is the
    // NeitherBox case.
    void SetPasswords(const std::string& user, const std::string& owner) {
        if (!user.empty()) {
            ClickBox(kUserBox);
            Type(kUserField, user);
        }
        if (!owner.empty()) {
            ClickBox(kOwnerBox);
            Type(kOwnerField, owner);
        }
    }
    // The event is processed synchronously, so a refusal dialog has already been recorded by the
    // time Start returns.
    void Start() {
        wxCommandEvent start(wxEVT_START_CLICKED, kIdFileList);
        start.SetInt(1);
        list_->GetEventHandler()->ProcessEvent(start);
    }
    // Polls up to 1500 times, 10 ms apart (about 15 s), until kThreadFinished reads 1, the value
    // it holds when no worker is running. Each round handles pending events so the worker's queued
    // reports reach the cells. Returns whether the worker finished.
    bool WaitForWorker() {
        for (int i = 0; i < 1500 && kThreadFinished.load() != 1; ++i) {
            guitest::ProcessPendingEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        guitest::Pump();
        return kThreadFinished.load() == 1;
    }
    // One entry per row, read from its status renderer; a row nobody reported on gives "".
    std::vector<std::string> StatusTexts() {
        std::vector<std::string> texts;
        for (int row = 0; row < list_->GetItemCount(); ++row) texts.push_back(Utf8(StatusRenderer(row)->GetDrawStr()));
        return texts;
    }
    // Writes a two-page PDF for each name in the files folder and joins the paths, each followed
    // by "|", as AddFiles takes them. For {"a.pdf", "b.pdf"} that is ".../a.pdf|.../b.pdf|". The
    // count check fails the test if the list dropped a file.
    void AddPdfs(const std::vector<std::string>& names) {
        wxString pathList;
        for (const auto& name : names) {
            fixtures::WritePlainPdf(Path(name), 2);
            pathList += wxString::FromUTF8(Path(name)) + "|";
        }
        list_->AddFiles(pathList);
        ASSERT_EQ(list_->GetItemCount(), static_cast<int>(names.size()));
    }
    // The run's log lines without their times.
    std::vector<std::string> LogEntries() {
        // Strips only a leading "# HH:MM:SS " from a line. The separator line "# ....." has no
        // time, so it keeps its "# ".
        std::vector<std::string> entries;
        const std::regex time("^# \\d\\d:\\d\\d:\\d\\d ");
        for (const auto& line : LogLines()) entries.push_back(std::regex_replace(line, time, ""));
        return entries;
    }

    // Number of wxEVT_DISABLE_CONVERT events seen, one per run that actually started.
    int disableEvents_ = 0;
};

// One start check that refuses. The flags add a step after the passwords are set, so a case can
// break the output folder or tick the user box without typing.
struct RefusalCase {
    const char* name;
    std::string user;  // typed after its box was ticked; "" leaves the box alone
    std::string owner;
    const char* message;
    // Clears the folder in the settings after the output pane was made with it.
    bool forgetOutputFolder = false;
    // Deletes the folder on disk while the settings still name it.
    bool removeOutputFolder = false;
    // Ticks the user box without typing; owner is still typed, so only the user check can fail.
    bool tickUserBoxOnly = false;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class StartRefusalTest : public StartTest, public ::testing::WithParamInterface<RefusalCase> {};

// Every refusal must show exactly one dialog with the product caption, and leave the run idle, no
// worker, no disable event, an empty log and a blank status cell.
TEST_P(StartRefusalTest, ShowsItsMessageAndStartsNothing) {
    const RefusalCase& c = GetParam();
    AddPdfs({"a.pdf"});
    SetPasswords(c.user, c.owner);
    if (c.tickUserBoxOnly) ClickBox(kUserBox);
    // Reached only with valid passwords ("u1"/"o1"), so the folder is the only thing wrong.
    if (c.forgetOutputFolder) kConfig->SetLastOutputDir(wxEmptyString);
    if (c.removeOutputFolder) std::filesystem::remove_all(output_->path());

    guitest::DialogRecorder dialogs;
    Start();
    guitest::Pump();

    EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{c.message}));
    ASSERT_EQ(dialogs.Dialogs().size(), 1u);
    EXPECT_EQ(dialogs.Dialogs()[0].caption, Utf8(GetWholeProductAlias()));
    EXPECT_EQ(kConvertStatus.load(), kConvertIdle);
    EXPECT_EQ(kThreadFinished.load(), 1) << "no worker was made";
    EXPECT_EQ(disableEvents_, 0);
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(StatusTexts(), (std::vector<std::string>{""}));
}

// Builds a case with all three flags false; the named builders below set the one they need.
RefusalCase Case(const char* name, std::string user, std::string owner, const char* message) {
    RefusalCase c;
    c.name = name;
    c.user = std::move(user);
    c.owner = std::move(owner);
    c.message = message;
    return c;
}

RefusalCase Forgotten() {
    RefusalCase c = Case("NoOutputFolderRemembered", "u1", "o1", "Output folder is empty.");
    c.forgetOutputFolder = true;
    return c;
}

RefusalCase Removed() {
    RefusalCase c = Case("OutputFolderRemoved", "u1", "o1", "Output directory doesn't exist.");
    c.removeOutputFolder = true;
    return c;
}

RefusalCase UserBoxEmpty() {
    RefusalCase c = Case("UserBoxWithoutPassword", "", "o1", "No user password provided.");
    c.tickUserBoxOnly = true;
    return c;
}

// In SameInTheFirst32Characters the passwords are 33 characters long and differ only in the last
// one, so they are refused as the same.
INSTANTIATE_TEST_SUITE_P(
    Checks, StartRefusalTest,
    ::testing::Values(Forgotten(), UserBoxEmpty(),
                      Case("NeitherBox", "", "", "Please provide password to encrypt pdf file(s)."),
                      Case("SamePasswords", "same", "same", "The User and Owner Passwords cannot be the same."),
                      Case("SameInTheFirst32Characters", k32 + "A", k32 + "B",
                           "The User and Owner Passwords cannot be the same."),
                      Removed()),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// Only the owner box is ticked and nothing is typed. The owner message is shown, not the one for
// neither box.
TEST_F(StartTest, AnOwnerBoxWithoutItsPasswordIsRefusedFirst) {
    AddPdfs({"a.pdf"});
    ClickBox(kOwnerBox);
    guitest::DialogRecorder dialogs;
    Start();
    EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{"No owner password provided."}));
    EXPECT_EQ(kConvertStatus.load(), kConvertIdle);
}

// The two passwords share their first 31 characters and differ in the 32nd, so no dialog appears.
// A one-row run can already be done when Start returns, so either running or finished is accepted.
TEST_F(StartTest, PasswordsThatDifferWithinTheirFirst32CharactersAreAccepted) {
    AddPdfs({"a.pdf"});
    SetPasswords(k32.substr(0, 31) + "A", k32.substr(0, 31) + "B");
    guitest::DialogRecorder dialogs;
    Start();
    EXPECT_TRUE(dialogs.Dialogs().empty());
    EXPECT_EQ(kConvertStatus.load() == kConvertRunning || kConvertStatus.load() == kConvertFinished, true);
    ASSERT_TRUE(WaitForWorker());
    EXPECT_EQ(StatusTexts(), (std::vector<std::string>{"Finished"}));
}

// With no row chosen, "Encrypt Selected" shows no dialog at all, not even the nothing-to-do one,
// and makes no worker.
TEST_F(StartTest, EncryptSelectedWithoutASelectionShowsNothing) {
    SetPasswords("u1", "o1");
    AddPdfs({"a.pdf"});
    list_->GetGrid()->ClearSelection();
    guitest::DialogRecorder dialogs;
    Command(listcmd::kEncryptSelected);
    EXPECT_TRUE(dialogs.Dialogs().empty());
    EXPECT_EQ(kConvertStatus.load(), kConvertIdle);
    EXPECT_EQ(kThreadFinished.load(), 1);
}

// Start with no row to do, in an empty list or with every row done: the
// user is told so, and no run starts or writes to the log.
TEST_F(StartTest, StartWithNothingToDoSaysSoAndStartsNoRun) {
    // Three starts are refused, one dialog each: the empty list, Start with both rows done, and
    // "Encrypt Selected" on a done row. Only the middle start actually runs, so disableEvents_
    // ends at 1.
    SetPasswords("u1", "o1");
    guitest::DialogRecorder dialogs;
    Start();  // an empty list
    EXPECT_EQ(kThreadFinished.load(), 1) << "no worker was made";

    AddPdfs({"a.pdf", "b.pdf"});
    Start();
    ASSERT_TRUE(WaitForWorker());
    ASSERT_EQ(Flags(), (std::vector<int>{1, 1}));
    // Taken after the one real run, so the later refusals can be shown to add no log lines.
    const size_t logLines = LogLines().size();
    Start();  // every row done
    SelectRows({1});
    Command(listcmd::kEncryptSelected);  // the selected row is done

    ASSERT_EQ(dialogs.Dialogs().size(), 3u);
    for (const auto& dialog : dialogs.Dialogs()) {
        EXPECT_EQ(dialog.message, kNothingToDo);
        EXPECT_EQ(dialog.caption, Utf8(GetWholeProductAlias()));
        EXPECT_TRUE(dialog.style & wxICON_INFORMATION);
    }
    EXPECT_EQ(kConvertStatus.load(), kConvertFinished) << "as the one run left it";
    EXPECT_EQ(kThreadFinished.load(), 1);
    EXPECT_EQ(disableEvents_, 1);
    EXPECT_EQ(LogLines().size(), logLines);
}

// Only the chosen rows count: done rows chosen with "Encrypt Selected" have
// nothing to do, even while a row that was not chosen is still due.
TEST_F(StartTest, EncryptSelectedOverDoneRowsSaysSoWhileAnotherRowIsStillDue) {
    // The two-page a.pdf and b.pdf are run and marked done; then a one-page c.pdf is added, still
    // due.
    SetPasswords("u1", "o1");
    AddPdfs({"a.pdf", "b.pdf"});
    Start();
    ASSERT_TRUE(WaitForWorker());
    fixtures::WritePlainPdf(Path("c.pdf"), 1);
    list_->AddFiles(wxString::FromUTF8(Path("c.pdf") + "|"));
    ASSERT_EQ(Flags(), (std::vector<int>{1, 1, 0}));
    const size_t logLines = LogLines().size();

    guitest::DialogRecorder dialogs;
    SelectRows({0, 1});
    Command(listcmd::kEncryptSelected);

    EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{kNothingToDo}));
    EXPECT_EQ(kThreadFinished.load(), 1) << "no worker was made";
    EXPECT_EQ(LogLines().size(), logLines);
    EXPECT_EQ(Flags(), (std::vector<int>{1, 1, 0}));
    // Outputs are named after the source with "_encryption.pdf" appended, so c.pdf would have
    // produced c_encryption.pdf.
    EXPECT_FALSE(std::filesystem::exists(output_->File("c_encryption.pdf")));
}

// Two files of one name in two folders: the first is written, the second
// refused.  A later run skips the done first row, chosen or not, but still
// keeps its output: the second row is refused again.
TEST_F(StartTest, ASecondStartKeepsTheOutputOfADoneRowOfTheSameName) {
    // The sources differ in page count (3 and 1), so the page count of x_encryption.pdf tells
    // which source wrote it.
    std::filesystem::create_directories(Path("one"));
    std::filesystem::create_directories(Path("two"));
    fixtures::WritePlainPdf(Path("one/x.pdf"), 3);
    fixtures::WritePlainPdf(Path("two/x.pdf"), 1);
    list_->AddFiles(wxString::FromUTF8(Path("one/x.pdf") + "|" + Path("two/x.pdf") + "|"));
    ASSERT_EQ(list_->GetItemCount(), 2);
    SetPasswords("user-pw", "owner-pw");
    const std::string out = output_->File("x_encryption.pdf");
    // The second row's lines in each run: its Converting line, then a Fail with code -3.
    const std::vector<std::string> secondRowRefused = {"Converting [" + Path("two/x.pdf") + "] [0]", "Fail [] [-3]"};

    Start();
    ASSERT_TRUE(WaitForWorker());
    EXPECT_EQ(StatusTexts(), (std::vector<std::string>{"Finished", "Fail"}));
    EXPECT_EQ(Flags(), (std::vector<int>{1, 0}));
    const std::string firstOutput = fixtures::ReadFileBytes(out);

    // Start again, then "Encrypt Selected" with only the second row chosen.
    for (bool selectedOnly : {false, true}) {
        // Labels any failure with the path taken: Start, then "Encrypt Selected".
        SCOPED_TRACE(selectedOnly ? "encrypt selected" : "start");
        if (selectedOnly) {
            SelectRows({1});
            Command(listcmd::kEncryptSelected);
        } else {
            Start();
        }
        ASSERT_TRUE(WaitForWorker());
        const std::vector<std::string> log = LogEntries();
        ASSERT_GE(log.size(), 2u);
        // The log grows across runs, so only its last two entries belong to this run.
        EXPECT_EQ(std::vector<std::string>(log.end() - 2, log.end()), secondRowRefused);
        EXPECT_EQ(StatusTexts(), (std::vector<std::string>{"Finished", "Fail"}));
        EXPECT_EQ(Flags(), (std::vector<int>{1, 0}));
        EXPECT_TRUE(fixtures::ReadFileBytes(out) == firstOutput) << "the first row's output was replaced";
        // qpdf opens the output with the user password and prints its page count. "3" shows it
        // still comes from one/x.pdf.
        const reader::CommandResult pages = reader::RunCommand({"qpdf", "--show-npages", "--password=user-pw", out});
        EXPECT_EQ(pages.exitCode, 0);
        EXPECT_EQ(pages.output, "3\n") << "the first file's pages";
    }
}

TEST_F(StartTest, ARealRunEncryptsEachRowOnceRetriesOnlyTheFailedOneAndASettingsChangeClearsTheMarks) {
    // gone.pdf becomes a row and then loses its source file, so the run fails on it while the
    // other three succeed.
    AddPdfs({"a.pdf", "gone.pdf", "b.pdf", "c.pdf"});
    std::filesystem::remove(Path("gone.pdf"));
    SetPasswords("user-pw", "owner-pw");

    guitest::DialogRecorder dialogs;
    Start();
    EXPECT_EQ(kConvertStatus.load() == kConvertRunning || kConvertStatus.load() == kConvertFinished, true);
    ASSERT_TRUE(WaitForWorker());
    EXPECT_TRUE(dialogs.Dialogs().empty());
    // One run, one disable event; the enable handler then set the transform mark checked below.
    EXPECT_EQ(disableEvents_, 1);
    EXPECT_EQ(kConvertStatus.load(), kConvertFinished);
    EXPECT_TRUE(list_->GetTransform());

    EXPECT_EQ(StatusTexts(), (std::vector<std::string>{"Finished", "Fail", "Finished", "Finished"}));
    // The failed row keeps flag 0, which is what lets a later start retry it.
    EXPECT_EQ(Flags(), (std::vector<int>{1, 0, 1, 1}));
    // Each output must open with the user password and be refused without one, in both pdfinfo and
    // qpdf.
    for (const char* name : {"a", "b", "c"}) {
        const std::string out = output_->File(std::string(name) + "_encryption.pdf");
        SCOPED_TRACE(out);
        EXPECT_EQ(reader::PdfinfoWithUserPassword(out, "user-pw"), 0);
        EXPECT_EQ(reader::QpdfCheck(out, "user-pw"), 0);
        EXPECT_NE(reader::PdfinfoWithUserPassword(out, ""), 0);
        EXPECT_NE(reader::QpdfCheck(out, ""), 0);
    }
    const std::string outDir = output_->path();
    // A run logs a separator and the output folder, then Converting and Finished for each row. The
    // missing source logs only "Fail [] [-1]", with no Converting line before it.
    const std::vector<std::string> firstRun = {
        "# " + std::string(45, '.'),
        "Output Dir  [" + outDir + "] [0]",
        "Converting [" + Path("a.pdf") + "] [0]",
        "Finished [] [0]",
        "Fail [] [-1]",
        "Converting [" + Path("b.pdf") + "] [0]",
        "Finished [] [0]",
        "Converting [" + Path("c.pdf") + "] [0]",
        "Finished [] [0]",
    };
    EXPECT_EQ(LogEntries(), firstRun);

    // The source is back: a second start takes only the row that failed.
    fixtures::WritePlainPdf(Path("gone.pdf"), 1);
    // Only the failed row is due, so the second run adds a new separator, the output folder and a
    // single conversion.
    Start();
    ASSERT_TRUE(WaitForWorker());
    std::vector<std::string> bothRuns = firstRun;
    for (const std::string& line : {"# " + std::string(45, '.'), "Output Dir  [" + outDir + "] [0]",
                                    "Converting [" + Path("gone.pdf") + "] [0]", std::string("Finished [] [0]")})
        bothRuns.push_back(line);
    EXPECT_EQ(LogEntries(), bothRuns);
    EXPECT_EQ(StatusTexts(), (std::vector<std::string>{"Finished", "Finished", "Finished", "Finished"}));
    EXPECT_EQ(reader::PdfinfoWithUserPassword(output_->File("gone_encryption.pdf"), "user-pw"), 0);

    // The first change in the settings pane makes every row eligible again.
    Type(kOwnerField, "2");
    // The owner field now reads "owner-pw2"; that change blanks every status text and flag and
    // clears the transform mark.
    EXPECT_EQ(StatusTexts(), (std::vector<std::string>(4, "")));
    EXPECT_EQ(Flags(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FALSE(list_->GetTransform());
    // Marks row 2 done again so the next change can be seen to leave it.
    Report(2, kRenderFinished);
    // Clearing happens only on the first change after a run, so the flag put back on row 2
    // survives this edit.
    Type(kOwnerField, "3");
    EXPECT_EQ(Flags(), (std::vector<int>{0, 0, 1, 0})) << "a second change does nothing";
    // No dialog appeared at any point in this test, including the retry and both settings changes.
    EXPECT_TRUE(dialogs.Dialogs().empty());
}

}  // namespace
}  // namespace listtest
