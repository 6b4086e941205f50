// The whole program, end to end: started as its own process on the display
// and used only through X input events (xdotool) the way a user would: the
// File menu and the file dialog, the password box and field, the start and
// stop buttons, the window's close box.  Outputs are read back with qpdf and
// poppler.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "e2e/x_session.h"
#include "support/child_process.h"
#include "support/external_reader.h"
#include "support/open_files.h"
#include "support/pdf_fixtures.h"

namespace {

namespace fs = std::filesystem;
using xsession::Xdotool;

const char kTitle[] = "Maroquil PDF Vantelix";
const char kFileDialogTitle[] = "Select One or More Files";
const char kIdentifierFolder[] = "com.maroquil.VERANTH_KELD";
const std::string kPassword = "e2e-Secret-7";
const int kBigFilePages = 15000;

// Places on the background panel (panel coordinates), from the layout.
const int kUserPasswordBoxX = 38, kUserPasswordBoxY = 210 + 12 + 9;
const int kUserPasswordFieldX = 250, kUserPasswordFieldY = 210 + 12 + 11;
const int kStartStopX = 618 + 20, kStartStopY = 580 - 55 + 12;

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool PollFor(const std::function<bool()>& done, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        Sleep(50);
    }
    return true;
}

std::string ProgramPath() { return fs::read_symlink("/proc/self/exe").parent_path() / "vantelix"; }

std::set<std::string> FolderEntries(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

bool HasTemporaryFile(const std::string& folder) {
    for (const std::string& name : FolderEntries(folder))
        if (name[0] == '.') return true;
    return false;
}

// The background image as rows of 0xRRGGBB, read through ImageMagick.
std::vector<unsigned> ReadBackground(int* width, int* height) {
    const reader::CommandResult ppm =
        reader::RunCommand({"convert", std::string(VANTELIX_THEME_STAGE) + "/image/base/background.png",
                            "-depth", "8", "ppm:-"});
    std::vector<unsigned> pixels;
    int maxValue = 0, consumed = 0;
    if (std::sscanf(ppm.output.c_str(), "P6 %d %d %d%n", width, height, &maxValue, &consumed) != 3) return pixels;
    const unsigned char* data = reinterpret_cast<const unsigned char*>(ppm.output.data()) + consumed + 1;
    if (ppm.output.size() < consumed + 1 + 3u * *width * *height) return pixels;
    for (int i = 0; i < *width * *height; ++i)
        pixels.push_back((data[3 * i] << 16) | (data[3 * i + 1] << 8) | data[3 * i + 2]);
    return pixels;
}

long RowDifference(const std::vector<unsigned>& a, int aWidth, int aRow, const std::vector<unsigned>& b,
                   int bWidth, int bRow, int width) {
    long sum = 0;
    for (int x = 0; x < width; ++x) {
        const unsigned p = a[aRow * aWidth + x], q = b[bRow * bWidth + x];
        for (int shift : {0, 8, 16}) sum += std::abs(static_cast<int>((p >> shift) & 255) - static_cast<int>((q >> shift) & 255));
    }
    return sum;
}

// The program's per-user folder, settings and input files, and the program
// itself with its main window.
class ProgramTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        files_ = new fixtures::TempDir;
        fixtures::WritePlainPdf(files_->File("alpha.pdf"), 3);
        fixtures::WritePlainPdf(files_->File("bravo.pdf"), 2);
        for (const char* name : {"big1.pdf", "big2.pdf", "big3.pdf"})
            fixtures::WritePlainPdf(files_->File(name), kBigFilePages);
    }
    static void TearDownTestSuite() {
        delete files_;
        files_ = nullptr;
    }

    void SetUp() override {
        outDir_ = home_.File("out");
        fs::create_directories(outDir_);
        userDir_ = home_.File("data/") + kIdentifierFolder;
        fs::create_directories(userDir_);
        // The remembered output folder, as an earlier session left it.
        fixtures::WriteTextFile(userDir_ + "/VERANTH_KELD.cfg",
                                "<setting><last-convert-dir>" + files_->path() + "</last-convert-dir><last-output-dir>" +
                                    outDir_ + "</last-output-dir></setting>");
    }

    void StartProgram() {
        ASSERT_TRUE(program_.Start(ProgramPath(), home_.path(), {{"XDG_DATA_HOME", home_.File("data")}},
                                   home_.File("stderr")));
        frame_ = xsession::WaitForWindow(program_.pid(), kTitle, 30000);
        ASSERT_NE(frame_, 0u) << Errors();
        Sleep(300);  // the first paint
        FindPanel();
    }

    // Where the background panel starts inside the frame window: below the
    // menu bar, whose height depends on the desktop's theme.  Found by
    // matching the band between the list and the settings pane, where only
    // the background shows.
    void FindPanel() {
        int bgWidth = 0, bgHeight = 0, width = 0, height = 0;
        const std::vector<unsigned> background = ReadBackground(&bgWidth, &bgHeight);
        ASSERT_FALSE(background.empty()) << "cannot read the background image";
        ASSERT_TRUE(PollFor(
            [&] {
                const std::vector<unsigned> shot = xsession::Capture(frame_, &width, &height);
                if (shot.empty() || width < bgWidth || height < bgHeight) return false;
                long best = -1;
                for (int top = 0; top + bgHeight <= height; ++top) {
                    long difference = 0;
                    for (int row = 176; row < 209; ++row)
                        difference += RowDifference(shot, width, top + row, background, bgWidth, row, bgWidth);
                    if (best < 0 || difference < best) {
                        best = difference;
                        panelTop_ = top;
                    }
                }
                // Nearly equal pixel for pixel: the window is painted.
                return best >= 0 && best < 33L * bgWidth * 3 * 4;
            },
            10000))
            << "the window does not show the background";
    }

    // The pointer comes from outside the control first, as a hand would:
    // the image buttons react to a press only after the pointer entered.
    void ClickPanel(int x, int y) {
        const xsession::WindowInfo frame = xsession::Geometry(frame_);
        const int screenX = frame.x + x, screenY = frame.y + panelTop_ + y;
        ASSERT_TRUE(Xdotool({"mousemove", "--sync", std::to_string(frame.x + 2), std::to_string(screenY)}));
        Sleep(100);
        ASSERT_TRUE(Xdotool({"mousemove", "--sync", std::to_string(screenX), std::to_string(screenY)}));
        Sleep(100);
        ASSERT_TRUE(Xdotool({"click", "1"}));
        Sleep(150);
    }

    void Focus(unsigned long window) {
        Xdotool({"windowfocus", "--sync", std::to_string(window)});
        Sleep(100);
    }

    // File > "Add File(s)...", then the path typed into the file dialog.
    void AddFileThroughMenu(const std::string& path) {
        Focus(frame_);
        ASSERT_TRUE(Xdotool({"key", "alt+f"}));
        Sleep(300);
        ASSERT_TRUE(Xdotool({"key", "Return"}));
        const unsigned long dialog = xsession::WaitForWindow(program_.pid(), kFileDialogTitle, 15000);
        ASSERT_NE(dialog, 0u) << "no file dialog";
        Sleep(300);
        Focus(dialog);
        ASSERT_TRUE(Xdotool({"key", "ctrl+l"}));
        Sleep(200);
        ASSERT_TRUE(Xdotool({"type", "--delay", "20", path}));
        Sleep(200);
        ASSERT_TRUE(Xdotool({"key", "Return"}));
        ASSERT_TRUE(xsession::WaitForWindowGone(program_.pid(), dialog, 15000)) << "the file dialog stays";
        Sleep(300);
    }

    void SetUserPassword(const std::string& password) {
        ClickPanel(kUserPasswordBoxX, kUserPasswordBoxY);
        ClickPanel(kUserPasswordFieldX, kUserPasswordFieldY);
        // Typed as a user types: every key a change of its own, so a field
        // that lost what was typed before would show in the outputs.
        ASSERT_TRUE(Xdotool({"type", password}));
        Sleep(200);
    }

    void ClickStartOrStop() { ClickPanel(kStartStopX, kStartStopY); }

    // The output in work may have no name yet: look at what the program holds open.
    bool WritingOutput() const { return fixtures::HoldsFileOpenIn(program_.pid(), outDir_); }
    bool WaitForOutputInWork() { return PollFor([&] { return WritingOutput(); }, 30000); }

    void CloseAndExpectExit() {
        ASSERT_TRUE(xsession::SendDeleteWindow(frame_));
        int status = -1;
        ASSERT_TRUE(program_.WaitExit(30000, &status)) << "the program did not end";
        EXPECT_EQ(status, 0) << Errors();
    }

    std::string Errors() const { return fixtures::ReadFileBytes(home_.File("stderr")); }
    std::string Log() const {
        std::string all;
        if (!fs::exists(userDir_ + "/Log")) return all;
        for (const auto& entry : fs::directory_iterator(userDir_ + "/Log"))
            all += fixtures::ReadFileBytes(entry.path().string());
        return all;
    }
    std::string Out(const std::string& name) const { return outDir_ + "/" + name; }

    static fixtures::TempDir* files_;
    fixtures::TempDir home_;
    std::string outDir_, userDir_;
    fixtures::ChildProcess program_;
    unsigned long frame_ = 0;
    int panelTop_ = 0;
};

fixtures::TempDir* ProgramTest::files_ = nullptr;

TEST_F(ProgramTest, ProtectsTheAddedFilesWithTheTypedPassword) {
    StartProgram();
    AddFileThroughMenu(files_->File("alpha.pdf"));
    AddFileThroughMenu(files_->File("bravo.pdf"));
    SetUserPassword(kPassword);
    ClickStartOrStop();

    const std::set<std::string> expected{"alpha_encryption.pdf", "bravo_encryption.pdf"};
    ASSERT_TRUE(PollFor([&] { return FolderEntries(outDir_) == expected; }, 30000))
        << "in the output folder: " << FolderEntries(outDir_).size() << " entries\n"
        << Errors();
    for (const std::string& name : expected) {
        SCOPED_TRACE(name);
        EXPECT_EQ(reader::PdfinfoWithUserPassword(Out(name), kPassword), 0);
        EXPECT_EQ(reader::QpdfCheck(Out(name), kPassword), 0);
        EXPECT_NE(reader::PdfinfoWithUserPassword(Out(name), ""), 0);
        EXPECT_NE(reader::PdfinfoWithUserPassword(Out(name), "wrong"), 0);
        EXPECT_EQ(reader::QpdfRequiresPassword(Out(name)), 0);
    }
    // The password is nowhere but in the files.
    EXPECT_EQ(Log().find(kPassword), std::string::npos);
    CloseAndExpectExit();
    EXPECT_EQ(fixtures::ReadFileBytes(userDir_ + "/VERANTH_KELD.cfg").find(kPassword), std::string::npos);
}

TEST_F(ProgramTest, StopInMidRunLeavesNoOutputOfTheStoppedFile) {
    StartProgram();
    for (const char* name : {"big1.pdf", "big2.pdf", "big3.pdf"}) AddFileThroughMenu(files_->File(name));
    SetUserPassword(kPassword);
    ClickStartOrStop();
    ASSERT_TRUE(WaitForOutputInWork()) << Errors();
    ClickStartOrStop();  // the stop button now stands there

    // The run ends and nothing starts after the stop.  A file is either
    // finished whole (a fast machine may finish one before, or just as, the
    // click arrives: past its last progress report a write is not broken
    // off) or leaves no output at all.
    ASSERT_TRUE(PollFor([&] { return !WritingOutput(); }, 30000));
    Sleep(1500);
    const std::string log = Log();
    const size_t stop = log.find(" Stop [] [0]");
    ASSERT_NE(stop, std::string::npos) << log;
    std::set<std::string> finished;
    for (const char* name : {"big1", "big2", "big3"}) {
        const size_t converting = log.find("Converting [" + files_->File(std::string(name) + ".pdf") + "]");
        if (converting == std::string::npos) continue;
        const size_t done = log.find("Finished", converting);
        if (done == std::string::npos || log.find("Converting", converting + 1) < done) continue;
        EXPECT_LT(converting, stop) << name << " was finished although it started after the stop\n" << log;
        finished.insert(std::string(name) + "_encryption.pdf");
    }
    EXPECT_LT(finished.size(), 3u) << log;
    EXPECT_EQ(FolderEntries(outDir_), finished) << log;
    for (const std::string& name : finished) EXPECT_EQ(reader::QpdfCheck(Out(name), kPassword), 0) << name;
    CloseAndExpectExit();
}

TEST_F(ProgramTest, ClosingDuringARunWithOkEndsTheProgramWithoutHalfWrittenFiles) {
    StartProgram();
    for (const char* name : {"big1.pdf", "big2.pdf"}) AddFileThroughMenu(files_->File(name));
    SetUserPassword(kPassword);
    ClickStartOrStop();
    ASSERT_TRUE(WaitForOutputInWork()) << Errors();

    ASSERT_TRUE(xsession::SendDeleteWindow(frame_));
    const unsigned long question = xsession::WaitForWindow(program_.pid(), kTitle, 15000, frame_);
    ASSERT_NE(question, 0u) << "no question";
    Sleep(300);
    Focus(question);
    ASSERT_TRUE(Xdotool({"key", "alt+o"}));  // OK; Cancel is the default

    int status = -1;
    ASSERT_TRUE(program_.WaitExit(30000, &status)) << "the program did not end";
    EXPECT_EQ(status, 0) << Errors();
    EXPECT_FALSE(HasTemporaryFile(outDir_));
    // Every output is a whole file: a fast machine may finish both files
    // while the question is open, or the one in work just as the close
    // lands; one broken off leaves nothing.
    for (const std::string& name : FolderEntries(outDir_)) {
        SCOPED_TRACE(name);
        EXPECT_EQ(reader::QpdfCheck(Out(name), kPassword), 0);
    }
}

}  // namespace
