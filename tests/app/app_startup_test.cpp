/*
 * Tests start-up and shut-down of the application core inside this process, and of the built
 * program run as a child process. The in-process tests use RAII helpers to point XDG_DATA_HOME at
 * a temporary folder and call StartApplicationCore. They then check the globals it fills and
 * restore those globals after StopApplicationCore, because later tests in the same process read
 * them. The child-process tests start the executable found beside the test binary and wait for its
 * main window through the X session helpers. They close that window the way a window manager
 * would, then check the exit status, standard error and the settings file. A parameterised suite
 * checks the information box shown for each kind of broken theme archive.
 */
#include "app/app_startup.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>
#include <wx/strconv.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include "app/app_util.h"
#include "app/domain_config.h"
#include "app/domain_option.h"
#include "app/image_util.h"
#include "app/main_app.h"
#include "app/product.h"
#include "app_test_support.h"
#include "e2e/x_session.h"
#include "support/built_theme.h"
#include "support/child_process.h"
#include "support/dialog_recorder.h"
#include "support/gui_test.h"
#include "window/main/main_frame_veranth.h"

namespace fs = std::filesystem;

namespace {

// Sets (or, with no value, removes) an environment variable for the life of
// the object.
class ScopedVariable {
public:
    // Records whether the variable existed at all, not only its value, so the destructor can unset
    // a variable that was absent instead of setting it to an empty string.
    ScopedVariable(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        hadOld_ = old != nullptr;
        if (old) old_ = old;
        Set(value);
    }
    ~ScopedVariable() { Set(hadOld_ ? old_.c_str() : nullptr); }

private:
    // A null value unsets the variable. The last argument 1 tells setenv to overwrite any existing
    // value.
    void Set(const char* value) {
        if (value)
            setenv(name_.c_str(), value, 1);
        else
            unsetenv(name_.c_str());
    }
    std::string name_;
    bool hadOld_ = false;
    std::string old_;
};

class ScopedDataHome : public ScopedVariable {
public:
    explicit ScopedDataHome(const std::string& dir) : ScopedVariable("XDG_DATA_HOME", dir.c_str()) {}
};

// The file-name conversion of a legacy multibyte locale (EUC-JP), for the
// life of the object: a name in Latin-1 does not convert there.
class ScopedLegacyFileNames {
public:
    // wxConvFileName is a process-wide pointer, and each object restores the one it found. Nested
    // objects must therefore be destroyed in the reverse order of their creation.
    ScopedLegacyFileNames() : previous_(wxConvFileName) { wxConvFileName = &legacy_; }
    ~ScopedLegacyFileNames() { wxConvFileName = previous_; }

private:
    wxCSConv legacy_{"EUC-JP"};
    wxMBConv* previous_;
};

// The per-user folder that start-up must create under the data home, and must print after
// "bundleID" on standard error.
const std::string kIdentifierFolder = "com.maroquil.VERANTH_KELD";

TEST(StartupTest, PreparesEverythingTheWindowsRelyOn) {
    fixtures::TempDir home;
    const std::string dataHome = home.File("deep/data");
    ScopedDataHome env(dataHome);
    // Saved because StartApplicationCore overwrites the global kAppSupportDir, which later tests
    // in this process read.
    const wxString previousDir = kAppSupportDir;

    // Standard error is captured so the bundleID line can be searched for after start-up.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(StartApplicationCore());
    const std::string diagnostics = testing::internal::GetCapturedStderr();

    const std::string userDir = dataHome + "/" + kIdentifierFolder;
    EXPECT_TRUE(fs::is_directory(userDir));
    EXPECT_EQ(kAppSupportDir, wxString::FromUTF8(userDir));
    EXPECT_NE(diagnostics.find("bundleID " + kIdentifierFolder), std::string::npos);
    EXPECT_TRUE(fs::exists(userDir + "/VERANTH_KELD.cfg"));
    ASSERT_TRUE(kOption);
    EXPECT_TRUE(kOption->GetHelpUrl().StartsWith("http://"));
    EXPECT_TRUE(kOption->GetUpdateUrl().EndsWith("-update.xml"));
    ASSERT_TRUE(gFaceConfigMap);
    EXPECT_EQ(gFaceConfigMap->count("/face/panewindow/annotatefont"), 1u);
    // The caller owns the returned bitmap, so the unique_ptr frees it at the end of the test.
    std::unique_ptr<wxBitmap> background(ImageUtil::GetBitmapResourceP("image/base/background.png", wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(background);
    EXPECT_EQ(background->GetSize(), wxSize(760, 580));

    const std::string output = home.File("out");
    fs::create_directory(output);
    // The setters chain, so both folders are set in one expression. Both must survive
    // StopApplicationCore and reach the file.
    kConfig->SetLastConvertDir("/from/here").SetLastOutputDir(wxString::FromUTF8(output));
    // Stopping writes the settings file and sets kConfig and kOption back to null, which the next
    // two checks confirm.
    StopApplicationCore();
    EXPECT_EQ(kConfig, nullptr);
    EXPECT_EQ(kOption, nullptr);
    const std::string settings = fixtures::ReadFileBytes(userDir + "/VERANTH_KELD.cfg");
    EXPECT_NE(settings.find("<last-convert-dir>/from/here</last-convert-dir>"), std::string::npos) << settings;
    EXPECT_NE(settings.find("<last-output-dir>" + output + "</last-output-dir>"), std::string::npos);

    // The face map is deleted and nulled here and kAppSupportDir restored, so the next test starts
    // from the state before start-up.
    delete gFaceConfigMap;
    gFaceConfigMap = nullptr;
    kAppSupportDir = previousDir;
}

TEST(StartupTest, RelativeDataHomeFallsBackToHome) {
    // A relative XDG_DATA_HOME is ignored, so the base falls back to $HOME/.local/share.
    ScopedDataHome env("relative/path");
    const char* home = std::getenv("HOME");
    ASSERT_TRUE(home);
    EXPECT_EQ(GetUserDataBaseDir(), wxString::FromUTF8(home) + "/.local/share");
}

// A name from the environment that does not convert never becomes a folder
// at the root of the file system: it counts as missing.
TEST(StartupTest, ANameFromTheEnvironmentThatDoesNotConvertIsNoFolder) {
    // An unconvertible data home gives an empty base, not a fall-back to HOME. Only the third
    // case, where every name converts, yields a real folder.
    const struct {
        const char* dataHome;
        const char* home;
        const char* base;
    } cases[] = {
        {nullptr, "/home/caf\xe9", ""},
        {"/data/caf\xe9", "/home/user", ""},
        {nullptr, "/home/user", "/home/user/.local/share"},
    };
    // Installed once for all cases, so each name is read through EUC-JP, where the Latin-1 é byte
    // does not convert.
    ScopedLegacyFileNames legacy;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.home);
        // A null value removes the variable, so the first and third cases run with XDG_DATA_HOME
        // unset.
        ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
        ScopedVariable home("HOME", c.home);
        EXPECT_EQ(GetUserDataBaseDir().utf8_string(), c.base);
    }
}

struct RunResult {
    // -1 stays when the child could not start or did not end in time.
    int status = -1;
    std::string errors;
};

// Runs a program from `cwd` with `program` as typed, XDG_DATA_HOME set, and
// waits for its end; one still running after a minute is killed (status -1).
RunResult RunProgram(const std::string& cwd, const std::string& program, const std::string& dataHome) {
    fixtures::TempDir scratch;
    RunResult result;
    {
        fixtures::ChildProcess child;
        // A failed start returns status -1 with empty errors.
        if (!child.Start(program, cwd, {{"XDG_DATA_HOME", dataHome}}, scratch.File("stderr"))) return result;
        // 60000 ms is the one-minute limit; on timeout the status is forced back to -1.
        if (!child.WaitExit(60000, &result.status)) result.status = -1;
    }
    result.errors = fixtures::ReadFileBytes(scratch.File("stderr"));
    return result;
}

std::string ProgramPath() {
    // The program under test is the file of this name in the test binary's own folder.
    return fs::path(std::string(wxStandardPaths::Get().GetExecutablePath().utf8_str())).parent_path() / "vantelix";
}

// Starts the program from `cwd` as typed, waits for its main window and
// closes it as a window manager would; the program must then end by itself.
struct ShownRun {
    bool windowShown = false;
    int shownWindows = 0;
    bool exited = false;
    int status = -1;
    std::string errors;
};

ShownRun RunAndClose(const std::string& cwd, const std::string& program, const std::string& dataHome,
                     const std::function<void()>& whileShown = [] {}) {
    fixtures::TempDir scratch;
    fixtures::ChildProcess child;
    ShownRun run;
    if (!child.Start(program, cwd, {{"XDG_DATA_HOME", dataHome}}, scratch.File("stderr"))) return run;
    // Waits up to 20 seconds for a window of that process with the main window's title; 0 means
    // none appeared.
    const unsigned long window = xsession::WaitForWindow(child.pid(), "Maroquil PDF Vantelix", 20000);
    run.windowShown = window != 0;
    // Counted just after the main window is found, so any other window shown at start-up raises
    // the count above 1.
    run.shownWindows = static_cast<int>(xsession::ShownWindows(child.pid()).size());
    // whileShown runs before the close request, which lets a test change files while the program
    // is still running.
    if (window) {
        whileShown();
        xsession::SendDeleteWindow(window);
    }
    // Waited for even when no window appeared, so a program that ended early still reports its
    // status and errors.
    run.exited = child.WaitExit(20000, &run.status);
    run.errors = fixtures::ReadFileBytes(scratch.File("stderr"));
    return run;
}

TEST(ProgramStartTest, StartedThroughARelativePathShowsTheMainWindow) {
    fixtures::TempDir elsewhere;
    // The path from the temporary folder to the program must begin with "..", so the start really
    // goes through a parent reference.
    const std::string relative = fs::relative(ProgramPath(), elsewhere.path()).string();
    ASSERT_EQ(relative.rfind("..", 0), 0u) << relative;
    ShownRun run = RunAndClose(elsewhere.path(), relative, elsewhere.File("data"));
    EXPECT_TRUE(run.windowShown) << run.errors;
    EXPECT_EQ(run.shownWindows, 1);
    // The settings file appears under the data home that was passed, so a relative start does not
    // move where user data goes.
    EXPECT_TRUE(fs::exists(elsewhere.File("data/" + kIdentifierFolder + "/VERANTH_KELD.cfg")));
    EXPECT_EQ(run.errors.find("Cannot open the face file"), std::string::npos) << run.errors;
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0) << run.errors;
}

TEST(ProgramStartTest, ClosingTheWindowEndsTheProgramAndWritesTheSettings) {
    fixtures::TempDir home;
    // Both folders exist, so the directories stored in the seeded settings are valid ones the
    // program can keep.
    const std::string userDir = home.File("data/" + kIdentifierFolder);
    fs::create_directories(userDir);
    fs::create_directory(home.File("out"));
    const std::string settingsFile = userDir + "/VERANTH_KELD.cfg";
    fixtures::WriteTextFile(settingsFile, "<setting><last-convert-dir>" + home.path() +
                                              "</last-convert-dir><last-output-dir>" + home.File("out") +
                                              "</last-output-dir></setting>");
    // Gone while the program runs: only its exit can bring it back.
    ShownRun run = RunAndClose(home.path(), ProgramPath(), home.File("data"), [&] { fs::remove(settingsFile); });
    ASSERT_TRUE(run.windowShown) << run.errors;
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0) << run.errors;
    // The file was removed while the program ran, so finding the values proves they were written
    // again at exit.
    const std::string settings = fixtures::ReadFileBytes(settingsFile);
    EXPECT_NE(settings.find("<last-convert-dir>" + home.path() + "</last-convert-dir>"), std::string::npos)
        << settings;
    EXPECT_NE(settings.find("<last-output-dir>" + home.File("out") + "</last-output-dir>"), std::string::npos)
        << settings;
}

// Files that the toolkit's reader cannot take: 200,000 nested levels
// overflow the stack when the tree is freed, and a 10 MB value takes minutes
// to read.  Either is replaced as a damaged file would be, and the window
// shows.
TEST(ProgramStartTest, ASettingsFilePastTheLimitsIsReplacedAndTheWindowShows) {
    std::string deep;
    // 200,000 opening tags followed by as many closing tags: well-formed, but far past any depth
    // limit.
    for (int i = 0; i < 200000; ++i) deep += "<d>";
    for (int i = 0; i < 200000; ++i) deep += "</d>";
    const struct {
        const char* name;
        std::string xml;
    } cases[] = {
        {"200,000 levels", "<setting><a/><b/>" + deep + "</setting>"},
        {"a 10 MB value", "<setting><last-convert-dir>" + std::string(10 << 20, 'a') +
                              "</last-convert-dir><last-output-dir/></setting>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::TempDir home;
        const std::string userDir = home.File("data/" + kIdentifierFolder);
        fs::create_directories(userDir);
        fixtures::WriteTextFile(userDir + "/VERANTH_KELD.cfg", c.xml);
        ShownRun run = RunAndClose(home.path(), ProgramPath(), home.File("data"));
        EXPECT_TRUE(run.windowShown) << run.errors;
        EXPECT_TRUE(run.exited);
        EXPECT_EQ(run.status, 0) << run.errors;
        const std::string settings = fixtures::ReadFileBytes(userDir + "/VERANTH_KELD.cfg");
        // A short file, under 200 bytes, that still holds last-convert-dir shows the content was
        // replaced with fresh settings rather than kept.
        EXPECT_NE(settings.find("<last-convert-dir"), std::string::npos) << settings.substr(0, 200);
        EXPECT_LT(settings.size(), 200u);
    }
}

// Start-up's last step in this process, on the real frame class.
TEST(StartupTest, CreatesTheProductFrameByItsClassNameAndShowsIt) {
    fixtures::TempDir home;
    ScopedDataHome env(home.File("data"));
    const wxString previousDir = kAppSupportDir;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(StartApplicationCore());
    // The captured start-up output is only drained here, not checked.
    testing::internal::GetCapturedStderr();

    ASSERT_TRUE(CreateProductMainFrame());
    wxWindow* top = wxTheApp->GetTopWindow();
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->IsKindOf(ProductFrameClass()));
    EXPECT_STREQ(top->GetClassInfo()->GetClassName(), L"MainFrameVERANTH");
    // 2000 is the id the main frame must carry, and the test checks its title as well.
    EXPECT_EQ(top->GetId(), 2000);
    EXPECT_EQ(top->GetLabel(), "Maroquil PDF Vantelix");
    EXPECT_TRUE(top->IsShown());
    EXPECT_EQ(wxTopLevelWindows.GetCount(), 1u);

    wxTheApp->SetTopWindow(nullptr);
    top->Close();
    // Close only schedules the frame's destruction, so events are pumped until it is gone and the
    // count of top-level windows can drop to 0.
    guitest::Pump();
    EXPECT_EQ(wxTopLevelWindows.GetCount(), 0u);
    StopApplicationCore();
    delete gFaceConfigMap;
    gFaceConfigMap = nullptr;
    kAppSupportDir = previousDir;
}

TEST(ProgramStartTest, MissingFaceFileEndsStartUpWithAnError) {
    fixtures::TempDir install;
    // Only the program and its shared libraries are copied, leaving out the Themes folder, so the
    // face file cannot be found in the new install.
    for (const auto& entry : fs::directory_iterator(fs::path(ProgramPath()).parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name == "vantelix" || name.find(".so") != std::string::npos) fs::copy(entry.path(), install.File(name));
    }
    RunResult run = RunProgram(install.path(), install.File("vantelix"), install.File("data"));
    // The message must name the face file's path under the copied install, proving start-up looked
    // beside the program it ran from.
    EXPECT_NE(run.errors.find("Cannot open the face file " + install.File("Themes/face.xml")), std::string::npos)
        << run.errors;
    EXPECT_NE(run.status, 0);
}

// The theme archive as an install may leave it, written at `path`.
struct ThemeArchiveCase {
    const char* name;
    void (*make)(const std::string& path);
    // The value ReportUnreadableTheme is expected to return for this archive.
    bool unreadable;
    // Lets gtest show the case name instead of raw bytes when a case fails.
    friend void PrintTo(const ThemeArchiveCase& c, std::ostream* os) { *os << c.name; }
};

void NoArchive(const std::string&) {}
void EmptyArchive(const std::string& path) { fixtures::WriteTextFile(path, ""); }
void DamagedArchive(const std::string& path) { fixtures::WriteNoiseFile(path); }
// A sound zip file that holds other entries, not the theme's images.
void ArchiveWithoutTheImages(const std::string& path) {
    wxFFileOutputStream file(wxString::FromUTF8(path));
    wxZipOutputStream zip(file);
    zip.PutNextEntry("readme.txt");
    // 12 is the byte length of "not a theme\n".
    zip.Write("not a theme\n", 12);
    zip.Close();
}
void TheBuiltArchive(const std::string& path) {
    // The archive built with the program, which must be read without complaint.
    fs::copy_file(fs::path(ProgramPath()).parent_path() / "Themes" / "default.zip", path);
}

class UnreadableThemeTest : public ::testing::TestWithParam<ThemeArchiveCase> {
protected:
    // The override is cleared after every case, so later tests find the real install folder.
    void TearDown() override { AppUtil::SetInstallDirectoryOverride(wxEmptyString); }
};

TEST_P(UnreadableThemeTest, TheUserIsToldInAnInformationBoxOverTheWindow) {
    const ThemeArchiveCase& c = GetParam();
    fixtures::TempDir install;
    fs::create_directory(install.File("Themes"));
    c.make(install.File("Themes/default.zip"));
    // Points theme lookup at the temporary install that holds this case's archive.
    AppUtil::SetInstallDirectoryOverride(wxString::FromUTF8(install.path()));
    guitest::EnableThemeReading();  // what start-up has done before
    auto* window = new wxFrame(nullptr, wxID_ANY, "window");
    window->Show();  // only a shown window can be a box's parent

    guitest::DialogRecorder dialogs;
    // The return value must match the case's flag. The recorder catches any box shown, without
    // blocking on it.
    EXPECT_EQ(ReportUnreadableTheme(window), c.unreadable);
    window->Destroy();
    // Pumping lets the deferred destruction of the frame finish, so no window is left for later
    // tests.
    guitest::Pump();
    if (!c.unreadable) {
        EXPECT_TRUE(dialogs.Dialogs().empty());
        return;
    }
    ASSERT_EQ(dialogs.Dialogs().size(), 1u);
    const guitest::RecordedDialog& box = dialogs.Dialogs()[0];
    EXPECT_EQ(box.message, "The program's theme images cannot be read. Please reinstall the program.");
    EXPECT_EQ(box.caption, "Maroquil PDF Vantelix");
    // Of the three flags, only OK and the information icon may be set, so the box offers no
    // Cancel.
    EXPECT_EQ(box.style & (wxOK | wxCANCEL | wxICON_INFORMATION), wxOK | wxICON_INFORMATION);
    EXPECT_TRUE(box.hasParent);
}

// The last argument names each instance by its case name, as in
// Archives/UnreadableThemeTest.TheUserIsToldInAnInformationBoxOverTheWindow/Damaged.
INSTANTIATE_TEST_SUITE_P(
    Archives, UnreadableThemeTest,
    ::testing::Values(ThemeArchiveCase{"Missing", NoArchive, true}, ThemeArchiveCase{"Empty", EmptyArchive, true},
                      ThemeArchiveCase{"Damaged", DamagedArchive, true},
                      ThemeArchiveCase{"WithoutTheImages", ArchiveWithoutTheImages, true},
                      ThemeArchiveCase{"Sound", TheBuiltArchive, false}),
    [](const ::testing::TestParamInfo<ThemeArchiveCase>& info) { return std::string(info.param.name); });

}  // namespace
