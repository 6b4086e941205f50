// The encryption run on real files through the real engine: what it logs,
// what it queues to the windows, and what it writes.
#include "job/convert_flow.h"

#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <regex>

#include <gtest/gtest.h>

#include "app/app_events.h"
#include "app/run_state.h"
#include "job/run_fail_codes.h"
#include "job_test_support.h"
#include "support/external_reader.h"
#include "support/odd_names.h"

namespace {

using jobtest::RecordedEvent;
namespace fs = std::filesystem;

// Distinct passwords, so the tests can open each output with either one and check that neither
// text appears anywhere in the log.
const char kUserPassword[] = "u-secret-7";
const char kOwnerPassword[] = "o-secret-9";

// The run's events as short words, progress cells left out.
std::vector<std::string> Story(const std::vector<RecordedEvent>& events) {
    std::vector<std::string> story;
    // Each event adds at most one word. wxEVT_CHANGE_CELL_VALUE is read as the start of a row, and
    // refreshes are matched by render kind. Progress refreshes and every other event type add
    // nothing.
    for (const auto& e : events) {
        if (e.type == wxEVT_DISABLE_BUTTON) story.push_back("disable-button");
        if (e.type == wxEVT_ENABLE_BUTTON) story.push_back("enable-button");
        if (e.type == wxEVT_ENABLE_CONVERT) story.push_back("end");
        if (e.type == wxEVT_CHANGE_CELL_VALUE) story.push_back("start " + std::to_string(e.row));
        if (jobtest::IsCell(e, kRenderStop)) story.push_back("stop " + std::to_string(e.row));
        if (jobtest::IsCell(e, kRenderFail)) story.push_back("fail " + std::to_string(e.row));
        if (jobtest::IsCell(e, kRenderFinished)) story.push_back("finished " + std::to_string(e.row));
    }
    return story;
}

// Asks qpdf for the page count while opening the file with the given password. Any nonzero exit,
// such as from a wrong password, gives -1, so an expected count above zero also proves that the
// password opened the file.
int PageCount(const std::string& path, const std::string& password) {
    const reader::CommandResult pages = reader::RunCommand({"qpdf", "--show-npages", "--password=" + password, path});
    if (pages.exitCode != 0) return -1;
    // std::stoi reads only the leading digits, so a trailing newline in qpdf's output is ignored.
    return std::stoi(pages.output);
}

class ConvertFlowTest : public jobtest::JobTest {
protected:
    void SetUp() override {
        JobTest::SetUp();
        work_ = std::make_unique<fixtures::TempDir>();
        outDir_ = work_->File("out");
        fs::create_directories(outDir_);
        // The status is process-wide and some tests set it to a stop request. Storing running here
        // keeps one test's stop from reaching the next test's run.
        kConvertStatus.store(kConvertRunning);
        input_.outputDir = wxString::FromUTF8(outDir_);
        input_.permitInfo.userPassword = kUserPassword;
        input_.permitInfo.ownerPassword = kOwnerPassword;
        // Method 2 is the default here. PasswordGatingTest varies it, and its cases expect methods
        // 0, 1 and 2 to give revisions R 2, 3 and 4.
        input_.permitInfo.encryptMethod = 2;
        input_.userPasswordChecked = true;
        input_.ownerPasswordChecked = true;
        // One recorder stands in for all three windows, so Events() gives a single order across
        // them.
        input_.listHandler = &recorder_;
        input_.outputPaneHandler = &recorder_;
        input_.topWindowHandler = &recorder_;
        input_.topWindowId = 2000;
    }

    // A plain PDF at a path under the work folder, its folders made.
    std::string Pdf(const std::string& relative, int pages = 1) {
        const std::string path = work_->File(relative);
        // The parent folders are made first, so nested paths such as in/<folder>/good.pdf work.
        fs::create_directories(fs::path(path).parent_path());
        fixtures::WritePlainPdf(path, pages);
        return path;
    }

    void AddItem(const std::string& path) {
        ConvertRunItem item;
        // Rows are numbered by position, starting at 0. This matches the row numbers in Story and
        // in the expected logs.
        item.row = static_cast<int>(input_.items.size());
        // Every item path goes through fixtures::ToolkitPath, the same conversion the Latin-1 test
        // uses for its output folder.
        item.sourcePath = fixtures::ToolkitPath(path);
        item.fileName = fixtures::ToolkitPath(fs::path(path).filename().string());
        input_.items.push_back(item);
    }

    // Built from outDir_ at call time, so a test that moves outDir_ gets paths in the new folder.
    std::string Output(const std::string& name) const { return outDir_ + "/" + name; }

    // The log lines of the run with their time prefix checked and removed;
    // the separator line reads "SEP".
    std::vector<std::string> RunLog() const {
        // Hours are accepted from 00 to 29, and minutes and seconds from 00 to 59. Only the text
        // after the time and its space is kept.
        static const std::regex kTimed("# [0-2][0-9]:[0-5][0-9]:[0-5][0-9] (.*)");
        std::vector<std::string> lines;
        for (const auto& line : LogLines()) {
            std::smatch match;
            // The separator is "# " followed by 45 dots. It carries no time, so it is tested
            // before the timed pattern.
            if (line == "# " + std::string(45, '.')) {
                lines.push_back("SEP");
            } else if (std::regex_match(line, match, kTimed)) {
                lines.push_back(match[1]);
            } else {
                // A bad line fails the test but parsing goes on, so the remaining lines are still
                // compared.
                ADD_FAILURE() << "malformed log line: " << line;
            }
        }
        return lines;
    }

    // The second line of every run. The last brackets of each line hold a code, which is 0 on
    // success lines. Note the two spaces after Dir.
    std::string OutDirLine() const { return "Output Dir  [" + outDir_ + "] [0]"; }
    static std::string Converting(const std::string& path) { return "Converting [" + path + "] [0]"; }
    static std::string Fail(int code) { return "Fail [] [" + std::to_string(code) + "]"; }

    // React once, synchronously, to the first progress report of a row.
    void OnFirstProgressOf(int row, std::function<void()> action) {
        // The flag is shared through a pointer, so every copy of the lambda held in onEvent sees
        // one flag.
        auto fired = std::make_shared<bool>(false);
        recorder_.onEvent = [=](const RecordedEvent& e) {
            // Only progress refreshes of the given row count, and only the first of them.
            if (*fired || !jobtest::IsCell(e, kRenderProgress) || e.row != row) return;
            *fired = true;
            // The action runs inside the hook before the event call returns, so the run meets the
            // changed state at its next check.
            action();
        };
    }

    // Made fresh in SetUp, so each test writes into its own temporary folder.
    std::unique_ptr<fixtures::TempDir> work_;
    std::string outDir_;
    ConvertRunInput input_;
    jobtest::RecordingHandler recorder_;
};

TEST_F(ConvertFlowTest, EmptyRunLogsItsStartAndTogglesTheBrowseButton) {
    EXPECT_TRUE(ConvertFlow(&input_));

    // With no items, the log holds only the separator and the output folder line.
    EXPECT_EQ(RunLog(), (std::vector<std::string>{"SEP", OutDirLine()}));
    const auto events = recorder_.Events();
    // ConvertFlow itself queues no wxEVT_ENABLE_CONVERT. The task tests expect that end event from
    // the task's teardown instead.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, wxEVT_DISABLE_BUTTON);
    EXPECT_EQ(events[0].id, 2037);
    EXPECT_EQ(events[1].type, wxEVT_ENABLE_BUTTON);
    EXPECT_EQ(events[1].id, 2038);
}

TEST_F(ConvertFlowTest, EachFileIsLoggedReportedAndWrittenInOrder) {
    // Row 0 does not exist. It fails at once, with no start event and no Converting line.
    AddItem(work_->File("in/missing.pdf"));
    const std::string first = Pdf("in/first.pdf", 3);
    const std::string second = Pdf("in/second.pdf");
    AddItem(first);
    AddItem(second);

    EXPECT_TRUE(ConvertFlow(&input_));

    // A missing source logs only a Fail line, and its path brackets are empty.
    EXPECT_EQ(RunLog(), (std::vector<std::string>{"SEP", OutDirLine(), Fail(kFailSourceMissing), Converting(first),
                                                  "Finished [] [0]", Converting(second), "Finished [] [0]"}));
    const auto events = recorder_.Events();
    EXPECT_EQ(Story(events), (std::vector<std::string>{"disable-button", "fail 0", "start 1", "finished 1", "start 2",
                                                       "finished 2", "enable-button"}));
    // row is the row whose start came last. last holds that row's previous progress value and is
    // reset at each start.
    int row = -1, last = -1;
    for (const auto& e : events) {
        if (e.type == wxEVT_CHANGE_CELL_VALUE) {
            EXPECT_EQ(e.id, 2007);
            row = e.row;
            last = -1;
        }
        if (e.type != wxEVT_REFRESH_CELL) continue;
        EXPECT_EQ(e.id, 2007);
        EXPECT_EQ(e.column, 4);
        if (e.renderType != kRenderProgress) continue;
        EXPECT_EQ(e.row, row) << "progress belongs to the row in work";
        // Within a row, progress never goes back and never passes 100.
        EXPECT_GE(e.value, last);
        EXPECT_LE(e.value, 100);
        last = e.value;
    }
    // first.pdf becomes first_encryption.pdf, and its 3 pages open with the user password.
    EXPECT_EQ(PageCount(Output("first_encryption.pdf"), kUserPassword), 3);
    EXPECT_EQ(reader::QpdfCheck(Output("second_encryption.pdf"), kUserPassword), 0);
    const std::string log = LogText();
    // The passwords are searched in the raw log text, not just in the parsed lines.
    EXPECT_EQ(log.find(kUserPassword), std::string::npos);
    EXPECT_EQ(log.find(kOwnerPassword), std::string::npos);
}

// A file name with a line feed must not write a line of its own.
TEST_F(ConvertFlowTest, FileNameCannotForgeALogLine) {
    // The name holds two line feeds around a timed Finished line. Written raw, it would add an
    // extra Finished entry to RunLog.
    const std::string forged = Pdf("in/x\n# 12:00:00 Finished [] [0]\n.pdf");
    AddItem(forged);

    EXPECT_TRUE(ConvertFlow(&input_));

    // The test expects each line feed logged as a backslash and n, so the whole path stays on one
    // Converting line.
    const std::string shown = work_->File("in/x\\n# 12:00:00 Finished [] [0]\\n.pdf");
    EXPECT_EQ(RunLog(), (std::vector<std::string>{"SEP", OutDirLine(), Converting(shown), "Finished [] [0]"}));
}

// Linux names are bytes: a folder named in Latin-1 holds documents like any other.
TEST_F(ConvertFlowTest, AFileInAFolderWhoseNameIsNoUtf8IsEncryptedThere) {
    // The source sits in a folder named with the Latin-1 name, and the output folder below uses
    // the same name.
    const std::string source = Pdf(std::string("in/") + fixtures::kLatin1Name + "/good.pdf", 2);
    AddItem(source);
    // outDir_ moves too, so Output() points into the Latin-1 output folder.
    outDir_ = work_->File(std::string("out-") + fixtures::kLatin1Name);
    fs::create_directories(outDir_);
    // Here the output folder text comes from ToolkitPath, not from FromUTF8 as in SetUp.
    input_.outputDir = fixtures::ToolkitPath(outDir_);

    EXPECT_TRUE(ConvertFlow(&input_));

    EXPECT_EQ(Story(recorder_.Events()),
              (std::vector<std::string>{"disable-button", "start 0", "finished 0", "enable-button"}));
    EXPECT_EQ(PageCount(Output("good_encryption.pdf"), kUserPassword), 2);
    EXPECT_EQ(reader::QpdfCheck(Output("good_encryption.pdf"), kUserPassword), 0);
    // Three separate readers are used: qpdf's page count, qpdf's check, and pdfinfo with the user
    // password. Each must succeed.
    EXPECT_EQ(reader::PdfinfoWithUserPassword(Output("good_encryption.pdf"), kUserPassword), 0);
}

TEST_F(ConvertFlowTest, StopBeforeTheFirstRowMarksTheFirstExistingFileStop) {
    AddItem(work_->File("in/missing.pdf"));
    const std::string first = Pdf("in/first.pdf");
    AddItem(first);
    AddItem(Pdf("in/second.pdf"));
    // The stop is requested before the run begins.
    kConvertStatus.store(kConvertStopRequested);

    EXPECT_TRUE(ConvertFlow(&input_));

    // Row 0 still fails as missing. Row 1 is logged as Converting and marked stop, and row 2 gets
    // neither a log line nor an event.
    EXPECT_EQ(RunLog(), (std::vector<std::string>{"SEP", OutDirLine(), Fail(kFailSourceMissing), Converting(first)}));
    EXPECT_EQ(Story(recorder_.Events()),
              (std::vector<std::string>{"disable-button", "fail 0", "stop 1", "enable-button"}));
    // No output and no other file is left in the output folder.
    EXPECT_TRUE(jobtest::FolderNames(outDir_).empty());
}

TEST_F(ConvertFlowTest, StopDuringTheLastFileAbortsItAndKeepsTheEarlierOutput) {
    const std::string first = Pdf("in/first.pdf");
    // 300 pages keep the last file in work until its first progress report, which is where the
    // stop is requested.
    const std::string last = Pdf("in/last.pdf", 300);
    AddItem(first);
    AddItem(last);
    // An older file already sits at the last row's output name. The aborted row must leave its
    // bytes as they were.
    fs::copy_file(Pdf("earlier.pdf", 2), Output("last_encryption.pdf"));
    const std::string earlier = fixtures::ReadFileBytes(Output("last_encryption.pdf"));
    OnFirstProgressOf(1, [] { kConvertStatus.store(kConvertStopRequested); });

    EXPECT_TRUE(ConvertFlow(&input_));

    EXPECT_EQ(RunLog(), (std::vector<std::string>{"SEP", OutDirLine(), Converting(first), "Finished [] [0]",
                                                  Converting(last), Fail(kPdfErrAborted)}));
    EXPECT_EQ(Story(recorder_.Events()), (std::vector<std::string>{"disable-button", "start 0", "finished 0",
                                                                   "start 1", "fail 1", "enable-button"}));
    // Exactly these two names, so the aborted row leaves no temporary file behind.
    EXPECT_EQ(jobtest::FolderNames(outDir_),
              (std::vector<std::string>{"first_encryption.pdf", "last_encryption.pdf"}));
    EXPECT_EQ(fixtures::ReadFileBytes(Output("last_encryption.pdf")), earlier);
}

TEST_F(ConvertFlowTest, StopInMidRunAbortsTheFileAndMarksTheNextExistingFileStop) {
    const std::string first = Pdf("in/first.pdf", 300);
    const std::string third = Pdf("in/third.pdf");
    AddItem(first);
    AddItem(work_->File("in/missing.pdf"));
    AddItem(third);
    AddItem(Pdf("in/fourth.pdf"));
    // The stop arrives at row 0's first progress report.
    OnFirstProgressOf(0, [] { kConvertStatus.store(kConvertStopRequested); });

    EXPECT_TRUE(ConvertFlow(&input_));

    // After the abort, missing row 1 still gets its fail. Existing row 2 is logged as Converting
    // and marked stop, and row 3 gets nothing.
    EXPECT_EQ(RunLog(), (std::vector<std::string>{"SEP", OutDirLine(), Converting(first), Fail(kPdfErrAborted),
                                                  Fail(kFailSourceMissing), Converting(third)}));
    EXPECT_EQ(Story(recorder_.Events()), (std::vector<std::string>{"disable-button", "start 0", "fail 0", "fail 1",
                                                                   "stop 2", "enable-button"}));
    EXPECT_TRUE(jobtest::FolderNames(outDir_).empty()) << "no output and no temporary file";
}

TEST_F(ConvertFlowTest, CloseInMidFileEndsTheRunWithoutAnotherWordToTheWindows) {
    const std::string first = Pdf("in/first.pdf", 300);
    AddItem(first);
    AddItem(Pdf("in/second.pdf"));
    // Here the close flag is set, not the status, and the run then returns false.
    OnFirstProgressOf(0, [] { kConvertBreakForClose.store(true); });

    EXPECT_FALSE(ConvertFlow(&input_));

    EXPECT_EQ(RunLog(), (std::vector<std::string>{"SEP", OutDirLine(), Converting(first)}));
    const auto events = recorder_.Events();
    // Only the disable and the start are reported; no fail, stop or button enable follows.
    EXPECT_EQ(Story(events), (std::vector<std::string>{"disable-button", "start 0"}));
    ASSERT_FALSE(events.empty());
    // The last event is the progress report whose hook set the close flag.
    EXPECT_TRUE(jobtest::IsCell(events.back(), kRenderProgress)) << "nothing after the close";
    EXPECT_TRUE(jobtest::FolderNames(outDir_).empty());
}

TEST_F(ConvertFlowTest, WithoutAnEngineEveryExistingFileFails) {
    AddItem(work_->File("in/missing.pdf"));
    const std::string present = Pdf("in/present.pdf");
    AddItem(present);

    // The engine factory returns null.
    EXPECT_TRUE(ConvertFlow(&input_, []() -> PdfMSService* { return nullptr; }));

    // The missing row still fails with kFailSourceMissing. The existing row is logged as
    // Converting before failing with kFailNoEngine.
    EXPECT_EQ(RunLog(), (std::vector<std::string>{"SEP", OutDirLine(), Fail(kFailSourceMissing), Converting(present),
                                                  Fail(kFailNoEngine)}));
    EXPECT_EQ(Story(recorder_.Events()),
              (std::vector<std::string>{"disable-button", "fail 0", "start 1", "fail 1", "enable-button"}));
}

// --- which settings reach the engine -------------------------------------

struct GatingCase {
    std::string name;
    bool userBox;
    bool ownerBox;
    int method;
    int printLevel;
    bool allowCopy;
    bool allowModify;
    int expectedCode;  // 0: the file is written
    // Whether the output opens with no password, with the user password, and with the owner
    // password.
    bool opensWithoutPassword;
    bool opensWithUserPassword;
    bool opensWithOwnerPassword;
    // Fields of the encryption as seen with `viewPassword`.
    std::string viewPassword;
    // Expected values from jobtest::ReadEncryption. Fields not listed here are not checked.
    std::map<std::string, std::string> seen;
};

// gtest prints each case by its name through this overload.
void PrintTo(const GatingCase& c, std::ostream* os) { *os << c.name; }

class PasswordGatingTest : public ConvertFlowTest, public ::testing::WithParamInterface<GatingCase> {};

TEST_P(PasswordGatingTest, OnlyCheckedBoxesReachTheOutput) {
    const GatingCase& c = GetParam();
    // The boxes decide which passwords are used. Print level and flags are set in every case, even
    // where the owner box is off.
    input_.userPasswordChecked = c.userBox;
    input_.ownerPasswordChecked = c.ownerBox;
    input_.permitInfo.encryptMethod = c.method;
    input_.permitInfo.printLevel = c.printLevel;
    input_.permitInfo.allowCopy = c.allowCopy;
    input_.permitInfo.allowModify = c.allowModify;
    const std::string source = Pdf("in/doc.pdf");
    AddItem(source);

    EXPECT_TRUE(ConvertFlow(&input_));

    const std::string out = Output("doc_encryption.pdf");
    const std::string outcome = c.expectedCode == 0 ? "Finished [] [0]" : Fail(c.expectedCode);
    EXPECT_EQ(RunLog(), (std::vector<std::string>{"SEP", OutDirLine(), Converting(source), outcome}));
    const std::string log = LogText();
    EXPECT_EQ(log.find(kUserPassword), std::string::npos);
    EXPECT_EQ(log.find(kOwnerPassword), std::string::npos);
    if (c.expectedCode != 0) {
        // A refused file must leave no output behind.
        EXPECT_FALSE(fs::exists(out));
        return;
    }
    // An empty password tests whether the file opens without any password.
    EXPECT_EQ(jobtest::ReadEncryption(out, "").opened, c.opensWithoutPassword);
    EXPECT_EQ(jobtest::ReadEncryption(out, kUserPassword).opened, c.opensWithUserPassword);
    EXPECT_EQ(jobtest::ReadEncryption(out, kOwnerPassword).opened, c.opensWithOwnerPassword);
    const jobtest::EncryptInfo info = jobtest::ReadEncryption(out, c.viewPassword);
    // If the view password did not open the file, the field checks below would mean nothing.
    ASSERT_TRUE(info.opened);
    for (const auto& [key, value] : c.seen) EXPECT_EQ(info.Get(key), value) << key;
}

// Field order: name, user box, owner box, method, print level, copy, modify, expected code, opens
// with no password, with the user password, with the owner password, view password, fields seen.
INSTANTIATE_TEST_SUITE_P(
    BoxStates, PasswordGatingTest,
    ::testing::Values(
        // Without the owner box the owner password, print level and flags stay out.
        GatingCase{"UserBoxOnly", true, false, 2, 2, true, true, 0, false, true, false, kUserPassword,
                   {{"R", "4"}, {"userpasswordmatched", "true"}, {"printhigh", "false"}, {"extract", "false"},
                    {"modifyother", "false"}}},
        // Without the user box the document opens freely, restricted.
        GatingCase{"OwnerBoxOnly", false, true, 2, 2, true, false, 0, true, false, true, kOwnerPassword,
                   {{"R", "4"}, {"ownerpasswordmatched", "true"}, {"printhigh", "true"}, {"extract", "true"},
                    {"modifyother", "false"}}},
        GatingCase{"BothBoxesRc4With128Bits", true, true, 1, 3, false, true, 0, false, true, true, kUserPassword,
                   {{"R", "3"}, {"userpasswordmatched", "true"}, {"ownerpasswordmatched", "false"},
                    {"printlow", "true"}, {"printhigh", "false"}, {"extract", "false"}, {"modifyother", "true"}}},
        GatingCase{"BothBoxesRc4With40Bits", true, true, 0, 1, true, false, 0, false, true, true, kOwnerPassword,
                   {{"R", "2"}, {"ownerpasswordmatched", "true"}, {"printhigh", "true"}, {"extract", "true"},
                    {"modifyother", "false"}}},
        // Both boxes off: no password reaches the engine, which refuses.
        GatingCase{"NoBox", false, false, 2, 2, true, true, kPdfErrNoPassword, false, false, false, "", {}}),
    [](const ::testing::TestParamInfo<GatingCase>& info) { return info.param.name; });

// --- output names -----------------------------------------------------------

struct NameCase {
    std::string name;
    std::string fileName;
    std::string dirSuffix;  // appended to the output folder text
    std::string expectedOutput;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class OutputNameTest : public ConvertFlowTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(OutputNameTest, OutputIsTheNameBeforeItsLastDotWithThePostfix) {
    const NameCase& c = GetParam();
    // Only the folder text gets the suffix; outDir_ itself is left unchanged. The folder on disk
    // is made from outDir_ plus the suffix.
    input_.outputDir += wxString::FromUTF8(c.dirSuffix);
    fs::create_directories(outDir_ + c.dirSuffix);
    AddItem(Pdf("in/" + c.fileName));

    EXPECT_TRUE(ConvertFlow(&input_));

    // The logged folder is the text as given, so in FolderEndingInSlash the trailing slash appears
    // in the log.
    EXPECT_EQ(RunLog()[1], "Output Dir  [" + outDir_ + c.dirSuffix + "] [0]");
    // Exactly one file is written, and it lands in the suffixed folder.
    EXPECT_EQ(jobtest::FolderNames(outDir_ + c.dirSuffix), (std::vector<std::string>{c.expectedOutput}));
}

// Example: report.final.pdf cuts at its last dot and gives report.final_encryption.pdf. The name
// report has no dot, so its base is empty and it gives _encryption.pdf.
INSTANTIATE_TEST_SUITE_P(
    Names, OutputNameTest,
    ::testing::Values(NameCase{"SeveralDots", "report.final.pdf", "", "report.final_encryption.pdf"},
                      NameCase{"NoDot", "report", "", "_encryption.pdf"},
                      NameCase{"FolderEndingInSlash", "a.pdf", "/", "a_encryption.pdf"},
                      // On this system a backslash is part of a folder's name.
                      NameCase{"BackslashInFolder", "a.pdf", "/x\\y", "a_encryption.pdf"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return info.param.name; });

// --- outputs that would destroy a source or an earlier output -------------

struct CollisionCase {
    std::string name;
    // Under the work folder; "link/" reaches the output folder through a link.
    std::vector<std::string> sources;
    std::vector<int> expected;  // per row: 0 written, else the failure code
};

void PrintTo(const CollisionCase& c, std::ostream* os) { *os << c.name; }

class OutputCollisionTest : public ConvertFlowTest, public ::testing::WithParamInterface<CollisionCase> {};

TEST_P(OutputCollisionTest, LaterRowFailsInsteadOfOverwriting) {
    const CollisionCase& c = GetParam();
    // work/link points at the output folder, so a source under link/ is an output-folder file
    // reached by another path.
    fs::create_directory_symlink(outDir_, work_->File("link"));
    std::vector<std::string> paths, before;
    for (size_t i = 0; i < c.sources.size(); ++i) {
        // Row i gets i+1 pages, so each output's page count shows which source it came from.
        paths.push_back(Pdf(c.sources[i], static_cast<int>(i) + 1));
        AddItem(paths.back());
    }
    // The source bytes are saved before the run, to prove afterwards that no source was changed.
    for (const auto& path : paths) before.push_back(fixtures::ReadFileBytes(path));

    EXPECT_TRUE(ConvertFlow(&input_));

    std::vector<std::string> expectedLog = {"SEP", OutDirLine()};
    std::vector<std::string> expectedStory = {"disable-button"};
    for (size_t i = 0; i < paths.size(); ++i) {
        const std::string row = std::to_string(i);
        expectedLog.push_back(Converting(paths[i]));
        expectedLog.push_back(c.expected[i] == 0 ? "Finished [] [0]" : Fail(c.expected[i]));
        // A row that fails gets only a fail event, with no start. Each row is still logged as
        // Converting.
        if (c.expected[i] == 0) expectedStory.push_back("start " + row);
        expectedStory.push_back((c.expected[i] == 0 ? "finished " : "fail ") + row);
    }
    expectedStory.push_back("enable-button");
    EXPECT_EQ(RunLog(), expectedLog);
    EXPECT_EQ(Story(recorder_.Events()), expectedStory);
    for (size_t i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(fixtures::ReadFileBytes(paths[i]), before[i]) << "source " << i << " untouched";
        if (c.expected[i] != 0) continue;
        const std::string name = fs::path(paths[i]).filename().string();
        const size_t dot = name.rfind('.');
        // The same naming rule as in OutputNameTest: the text before the last dot, or empty when
        // there is no dot.
        const std::string base = dot == std::string::npos ? "" : name.substr(0, dot);
        EXPECT_EQ(PageCount(Output(base + "_encryption.pdf"), kUserPassword), static_cast<int>(i) + 1)
            << "row " << i << " kept its output";
    }
}

// Example: in OutputIsALaterSource, row 0 would write out/report_encryption.pdf, which is row 1's
// source, so row 0 fails. Row 1 then writes report_encryption_encryption.pdf. In NamesWithoutDot,
// both names map to _encryption.pdf, so the second row fails.
INSTANTIATE_TEST_SUITE_P(
    Rules, OutputCollisionTest,
    ::testing::Values(
        CollisionCase{"SameNameInTwoFolders", {"a/report.pdf", "b/report.pdf"}, {0, kFailOutputTaken}},
        CollisionCase{"NamesWithoutDot", {"a/alpha", "b/beta"}, {0, kFailOutputTaken}},
        CollisionCase{"OutputIsALaterSource", {"in/report.pdf", "out/report_encryption.pdf"},
                      {kFailOutputIsSource, 0}},
        CollisionCase{"OutputIsAnEarlierSource", {"out/report_encryption.pdf", "in/report.pdf"},
                      {0, kFailOutputIsSource}},
        CollisionCase{"OutputIsASourceThroughALink", {"link/report_encryption.pdf", "in/report.pdf"},
                      {0, kFailOutputIsSource}}),
    [](const ::testing::TestParamInfo<CollisionCase>& info) { return info.param.name; });

// A later run skips the rows already done; their outputs are claimed all
// the same, so a row of the same name fails instead of replacing one.
TEST_F(ConvertFlowTest, OutputsOfSkippedDoneRowsAreKept) {
    const std::string done = Pdf("a/report.pdf", 3);
    AddItem(done);
    // The first run writes report_encryption.pdf with 3 pages.
    ASSERT_TRUE(ConvertFlow(&input_));
    const std::string earlier = fixtures::ReadFileBytes(Output("report_encryption.pdf"));

    const std::string sameName = Pdf("b/report.pdf", 1);
    const std::string other = Pdf("b/other.pdf", 2);
    input_.items.clear();
    AddItem(sameName);
    AddItem(other);
    // report.pdf is named as done. b/report.pdf shares that file name, yet the log below expects
    // it to be converted and then fail with kFailOutputTaken.
    input_.doneFileNames = {wxString("report.pdf")};
    // The log holds both runs, so only the lines after the first run's are compared.
    const size_t firstRunLines = RunLog().size();

    EXPECT_TRUE(ConvertFlow(&input_));

    const std::vector<std::string> log = RunLog();
    EXPECT_EQ(std::vector<std::string>(log.begin() + firstRunLines, log.end()),
              (std::vector<std::string>{"SEP", OutDirLine(), Converting(sameName), Fail(kFailOutputTaken),
                                        Converting(other), "Finished [] [0]"}));
    EXPECT_TRUE(fixtures::ReadFileBytes(Output("report_encryption.pdf")) == earlier) << "the done row's output changed";
    EXPECT_EQ(PageCount(Output("report_encryption.pdf"), kUserPassword), 3);
    EXPECT_EQ(PageCount(Output("other_encryption.pdf"), kUserPassword), 2);
}

// --- the progress percentage ------------------------------------------------

struct PercentCase {
    int done;
    int total;
    int expected;
};

class ProgressPercentTest : public ::testing::TestWithParam<PercentCase> {};

TEST_P(ProgressPercentTest, IsTruncatedAndClamped) {
    EXPECT_EQ(ProgressPercent(GetParam().done, GetParam().total), GetParam().expected);
}

// 1 of 3 is 33.3, truncated to 33. INT_MAX-1 of INT_MAX gives 99. A total of 0, or a negative done
// or total, gives 0, and done above total caps at 100.
INSTANTIATE_TEST_SUITE_P(Values, ProgressPercentTest,
                         ::testing::Values(PercentCase{0, 0, 0}, PercentCase{5, 0, 0}, PercentCase{1, 3, 33},
                                           PercentCase{3, 3, 100}, PercentCase{INT_MAX - 1, INT_MAX, 99},
                                           PercentCase{INT_MAX, INT_MAX, 100}, PercentCase{5, 2, 100},
                                           PercentCase{-1, 3, 0}, PercentCase{1, -3, 0}));

}  // namespace
