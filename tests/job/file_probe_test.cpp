// The file probe on real files through the real engine.
#include "job/file_probe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <future>

#include <gtest/gtest.h>

#include "app/product.h"
#include "app/product_hooks.h"
#include "job_test_support.h"
#include "support/odd_names.h"

namespace {

namespace fs = std::filesystem;

// Indexes into the six-entry row the probe returns, in the order path, name, size, folder, pages,
// status.
enum RowField { kPath, kName, kSize, kFolder, kPages, kStatus };

// One real-file case. make writes the file at the given path, and status and pages are the exact
// texts the row must carry for that file.
struct ProbeCase {
    std::string name;
    std::function<void(const std::string& path)> make;
    std::string status;
    std::string pages;
};

// gtest finds this PrintTo by argument lookup and prints a case by its name instead of dumping the
// bytes of the std::function.
void PrintTo(const ProbeCase& c, std::ostream* os) { *os << c.name; }

class FileProbeTest : public jobtest::JobTest, public ::testing::WithParamInterface<ProbeCase> {
protected:
    // Holds the files each case writes; every test gets its own.
    fixtures::TempDir dir_;
};

TEST_P(FileProbeTest, RowDescribesTheFile) {
    const ProbeCase& c = GetParam();
    // The writers get only a file path, so the folder "in" is created before make runs. The file
    // is always called doc.pdf, so the name and folder checks are the same for every case.
    const std::string path = dir_.File("in/doc.pdf");
    fs::create_directories(dir_.File("in"));
    c.make(path);

    const wxArrayString row = VERANTH_FileFilter(wxString::FromUTF8(path));

    ASSERT_EQ(row.size(), 6u);
    EXPECT_EQ(row[kPath], wxString::FromUTF8(path));
    EXPECT_EQ(row[kName], "doc.pdf");
    // The size is compared with QKGetFormatSizeFromBytes applied to the real size on disk, so the
    // test does not depend on how each writer lays out its bytes.
    EXPECT_EQ(row[kSize], QKGetFormatSizeFromBytes(fs::file_size(path)));
    // The folder entry is the parent path without a trailing slash.
    EXPECT_EQ(row[kFolder], wxString::FromUTF8(dir_.File("in")));
    EXPECT_EQ(row[kPages], c.pages);
    EXPECT_EQ(row[kStatus], c.status);
}

// Plain PDFs give status "0" and their page count. A user password and an owner-only password both
// give "4" with pages "unknown". Text and an empty file named .pdf give "5" and "unknown". Each
// case name becomes the test name, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Files, FileProbeTest,
    ::testing::Values(
        ProbeCase{"OnePage", [](const std::string& p) { fixtures::WritePlainPdf(p, 1); }, "0", "1"},
        ProbeCase{"ManyPages", [](const std::string& p) { fixtures::WritePlainPdf(p, 42); }, "0", "42"},
        ProbeCase{"UserPassword", [](const std::string& p) { fixtures::WriteProtectedPdf(p, "u", "o"); }, "4",
                  "unknown"},
        ProbeCase{"OwnerPasswordOnly", [](const std::string& p) { fixtures::WriteProtectedPdf(p, "", "o"); }, "4",
                  "unknown"},
        ProbeCase{"TextNamedPdf", [](const std::string& p) { fixtures::WriteTextFile(p, "hello, not a pdf\n"); },
                  "5", "unknown"},
        ProbeCase{"ZeroBytes", [](const std::string& p) { fixtures::WriteTextFile(p, ""); }, "5", "unknown"}),
    [](const ::testing::TestParamInfo<ProbeCase>& info) { return info.param.name; });

class FileProbeRowTest : public jobtest::JobTest {
protected:
    fixtures::TempDir dir_;
};

TEST_F(FileProbeRowTest, PathWithoutSlashIsItsOwnNameWithAnEmptyFolder) {
    fixtures::WritePlainPdf(dir_.File("a.pdf"), 2);
    // The relative path "a.pdf" only resolves while the working folder is dir_, so the previous
    // folder is saved first.
    char previous[PATH_MAX];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(dir_.path().c_str()), 0);

    const wxArrayString row = VERANTH_FileFilter("a.pdf");

    // The working folder is restored before any check on the row, so a failed EXPECT does not
    // leave the process in the temporary folder.
    ASSERT_EQ(chdir(previous), 0);
    ASSERT_EQ(row.size(), 6u);
    EXPECT_EQ(row[kName], "a.pdf");
    // A path without a slash is its own name, and the folder entry is the empty string.
    EXPECT_EQ(row[kFolder], "");
    EXPECT_EQ(row[kPages], "2");
    EXPECT_EQ(row[kStatus], "0");
}

TEST_F(FileProbeRowTest, AFileInAFolderWhoseNameIsNoUtf8IsProbedLikeAnyOther) {
    const std::string folder = dir_.File(fixtures::kLatin1Name);
    fs::create_directory(folder);
    fixtures::WritePlainPdf(folder + "/good.pdf", 3);
    // The folder's name is not valid UTF-8, so the wxString path is built with
    // fixtures::ToolkitPath from the raw bytes. The row must give back that same wxString, while
    // the size is read through the byte path.
    const wxString path = fixtures::ToolkitPath(folder + "/good.pdf");

    const wxArrayString row = VERANTH_FileFilter(path);

    ASSERT_EQ(row.size(), 6u);
    EXPECT_EQ(row[kPath], path);
    EXPECT_EQ(row[kName], "good.pdf");
    EXPECT_EQ(row[kSize], QKGetFormatSizeFromBytes(fs::file_size(folder + "/good.pdf")));
    EXPECT_EQ(row[kPages], "3");
    EXPECT_EQ(row[kStatus], "0");
}

TEST_F(FileProbeRowTest, WithoutAnEngineTheFileIsRefused) {
    fixtures::WriteTextFile(dir_.File("a.pdf"), "12345");

    // With a null engine the file is still measured, so five bytes show as "5.0B". Pages stay
    // "unknown" and the status is "5".
    const wxArrayString row = ProbePdfFile(wxString::FromUTF8(dir_.File("a.pdf")), nullptr);

    ASSERT_EQ(row.size(), 6u);
    EXPECT_EQ(row[kSize], "5.0B");
    EXPECT_EQ(row[kPages], "unknown");
    EXPECT_EQ(row[kStatus], "5");
}

TEST_F(FileProbeRowTest, FileFilterAsksTheInstalledProbe) {
    fixtures::WritePlainPdf(dir_.File("a.pdf"), 3);
    // JobTest::SetUp leaves _FileFilter null, so the probe is installed before FileFilter
    // dispatches through the hook.
    _FileFilter = VERANTH_FileFilter;

    const wxArrayString row = FileFilter(wxString::FromUTF8(dir_.File("a.pdf")));

    ASSERT_EQ(row.size(), 6u);
    EXPECT_EQ(row[kPages], "3");
    EXPECT_EQ(row[kStatus], "0");
}

// What is no regular file is refused before anything opens it (a FIFO
// would wait for a writer and freeze the window), and shows no size.
struct SpecialCase {
    // name labels the test, and make turns the path into something other than a regular file.
    const char* name;
    std::function<void(const std::string& path)> make;
};

void PrintTo(const SpecialCase& c, std::ostream* os) { *os << c.name; }

class SpecialFileProbeTest : public jobtest::JobTest, public ::testing::WithParamInterface<SpecialCase> {
protected:
    fixtures::TempDir dir_;
};

TEST_P(SpecialFileProbeTest, IsRefusedAsDamagedWithoutASize) {
    const std::string path = dir_.File("x.pdf");
    GetParam().make(path);

    // The probe runs on its own thread, so a probe stuck opening a FIFO cannot hang the whole
    // suite.
    auto probe = std::async(std::launch::async, [&] { return VERANTH_FileFilter(wxString::FromUTF8(path)); });
    if (probe.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the probe waits on the file";
        while (probe.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
            // Opening the FIFO's write end releases a reader blocked in open, and closing it gives
            // that reader end of file. While no reader is waiting, a non-blocking write open
            // fails, so the loop retries every 50 ms until the probe returns.
            int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) close(fd);
        }
    }
    // The future is always waited on and read here; a std::async future would block in its
    // destructor anyway.
    const wxArrayString row = probe.get();

    ASSERT_EQ(row.size(), 6u);
    // A non-regular file shows an empty size, not "0.0B".
    EXPECT_EQ(row[kSize], "");
    EXPECT_EQ(row[kPages], "unknown");
    EXPECT_EQ(row[kStatus], "5");
}

// The cases are a FIFO, a symlink to a FIFO and a symlink to /dev/zero, so the type check has to
// follow links, plus a folder. An ASSERT inside a make lambda only leaves the lambda, but its
// failure is still recorded.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SpecialFileProbeTest,
    ::testing::Values(SpecialCase{"Fifo", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
                      SpecialCase{"LinkToFifo",
                                  [](const std::string& p) {
                                      ASSERT_EQ(mkfifo((p + ".fifo").c_str(), 0600), 0);
                                      ASSERT_EQ(symlink((p + ".fifo").c_str(), p.c_str()), 0);
                                  }},
                      SpecialCase{"LinkToDevice",
                                  [](const std::string& p) { ASSERT_EQ(symlink("/dev/zero", p.c_str()), 0); }},
                      SpecialCase{"Folder", [](const std::string& p) { ASSERT_TRUE(fs::create_directory(p)); }}),
    [](const ::testing::TestParamInfo<SpecialCase>& info) { return std::string(info.param.name); });

// An engine table with scripted answers, for the results real files never
// give (a usable file that is also encrypted, codes outside 0 to 5).
struct EngineScript {
    // check is returned by CheckPdfFile, encrypted by IsPdfEncrypted and pages by GetPdfPageCount.
    int check;
    int encrypted;
    int pages;
};
// The service takes plain function pointers, which cannot capture anything, so the script and the
// call trace live in globals that each test sets.
EngineScript gScript{};
std::string gCalls;

// Each scripted answer appends its own name to gCalls, so the order of the engine calls can be
// compared as a single string.
int32_t ScriptedCheck(const char*) { gCalls += "check "; return gScript.check; }
int32_t ScriptedEncrypted(const char*) { gCalls += "encrypted "; return gScript.encrypted; }
int32_t ScriptedPages(const char*) { gCalls += "pages "; return gScript.pages; }

struct ScriptedCase {
    const char* name;
    EngineScript script;
    const char* status;
    const char* pages;
    const char* calls;
};

void PrintTo(const ScriptedCase& c, std::ostream* os) { *os << c.name; }

class ScriptedProbeTest : public jobtest::JobTest, public ::testing::WithParamInterface<ScriptedCase> {
protected:
    fixtures::TempDir dir_;
};

TEST_P(ScriptedProbeTest, StatusAndPagesFollowTheEnginesAnswers) {
    const ScriptedCase& c = GetParam();
    // The globals outlive each test, so both are set again before the service is built.
    gScript = c.script;
    gCalls.clear();
    // Value-initialised, so any member not assigned below is null.
    PdfMSService service{};
    service.CheckPdfFile = ScriptedCheck;
    service.IsPdfEncrypted = ScriptedEncrypted;
    service.GetPdfPageCount = ScriptedPages;
    // Five bytes give the size "5.0B" whatever the script answers.
    fixtures::WriteTextFile(dir_.File("a.pdf"), "12345");

    const wxArrayString row = ProbePdfFile(wxString::FromUTF8(dir_.File("a.pdf")), &service);

    ASSERT_EQ(row.size(), 6u);
    EXPECT_EQ(row[kStatus], c.status);
    EXPECT_EQ(row[kPages], c.pages);
    EXPECT_EQ(row[kSize], "5.0B");
    EXPECT_EQ(gCalls, c.calls);
}

// IsPdfEncrypted is asked after every check code, even 7 and -1, and the pages are asked only for
// codes 0 and 2 when the file is not encrypted. Encryption turns a usable 0 into status "4", codes
// outside 0 to 5 show as "6", and a page count of 0 leaves pages empty rather than "unknown".
INSTANTIATE_TEST_SUITE_P(
    Answers, ScriptedProbeTest,
    ::testing::Values(
        ScriptedCase{"UsableButEncrypted", {0, 1, 5}, "4", "unknown", "check encrypted "},
        ScriptedCase{"CodeAboveFive", {7, 0, 5}, "6", "unknown", "check encrypted "},
        ScriptedCase{"NegativeCode", {-1, 0, 5}, "6", "unknown", "check encrypted "},
        ScriptedCase{"RepairedWithoutPageCount", {2, 0, 0}, "2", "", "check encrypted pages "},
        ScriptedCase{"Unsupported", {1, 0, 5}, "1", "unknown", "check encrypted "},
        ScriptedCase{"Usable", {0, 0, 9}, "0", "9", "check encrypted pages "}),
    [](const ::testing::TestParamInfo<ScriptedCase>& info) { return std::string(info.param.name); });

}  // namespace
