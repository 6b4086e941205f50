/*
 * Runs the real program as a child process with its own XDG data folder and a settings file, then
 * drives it as a user would: moving the pointer and pressing keys through xdotool, and reading
 * back its windows, output folder, Log folder and captured stderr. Controls are addressed in panel
 * coordinates, turned into screen coordinates through the frame's geometry plus panelTop_, so
 * StartProgram must have found the frame and the panel before any ClickPanel or DropOnList. The
 * input PDFs are made once per suite in the static files_ and shared by every test of that suite.
 */
#include "e2e/program_fixture.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "e2e/x_session.h"
#include "e2e/xdnd_drag.h"
#include "support/external_reader.h"
#include "support/open_files.h"

namespace e2e {

namespace fs = std::filesystem;
using xsession::Xdotool;

const char kTitle[] = "Maroquil PDF Vantelix";
const char kFileDialogTitle[] = "Select One or More Files";
// The per-user folder under XDG_DATA_HOME that holds the settings file and the Log folder; SetUp
// and Log both build their paths from it.
const char kIdentifierFolder[] = "com.maroquil.VERANTH_KELD";
const std::string kPassword = "e2e-Secret-7";

namespace {

// The page count BigFile writes.
const int kBigFilePages = 15000;

// Sums PixelDifference over `width` pixels of row aRow of a and row bRow of b, both from column 0;
// the caller keeps the rows and the width inside both images.
long RowDifference(const std::vector<unsigned>& a, int aWidth, int aRow, const std::vector<unsigned>& b,
                   int bWidth, int bRow, int width) {
    long sum = 0;
    for (int x = 0; x < width; ++x) sum += PixelDifference(a[aRow * aWidth + x], b[bRow * bWidth + x]);
    return sum;
}

}  // namespace

// ImageMagick's convert writes the image as binary PPM with 8-bit channels to stdout, parsed here
// from the captured output.
std::vector<unsigned> ReadThemeImage(const std::string& name, int* width, int* height) {
    const reader::CommandResult ppm =
        reader::RunCommand({"convert", std::string(VANTELIX_THEME_STAGE) + "/" + name, "-depth", "8", "ppm:-"});
    std::vector<unsigned> pixels;
    int maxValue = 0, consumed = 0;
    // %n stores the header's length, so the pixel bytes start one byte later, past the single
    // whitespace after the maximum value.
    if (std::sscanf(ppm.output.c_str(), "P6 %d %d %d%n", width, height, &maxValue, &consumed) != 3) return pixels;
    const unsigned char* data = reinterpret_cast<const unsigned char*>(ppm.output.data()) + consumed + 1;
    // The data must hold 3 bytes per pixel after the header; a 2 x 1 image needs consumed + 1 + 6
    // bytes, else the result is empty.
    if (ppm.output.size() < consumed + 1 + 3u * *width * *height) return pixels;
    for (int i = 0; i < *width * *height; ++i)
        pixels.push_back((data[3 * i] << 16) | (data[3 * i + 1] << 8) | data[3 * i + 2]);
    return pixels;
}

// Each channel's absolute difference is added: 0x102030 against 0x0F2234 gives 1 + 2 + 4 = 7, and
// the largest possible sum is 765.
long PixelDifference(unsigned p, unsigned q) {
    long sum = 0;
    for (int shift : {0, 8, 16}) sum += std::abs(static_cast<int>((p >> shift) & 255) - static_cast<int>((q >> shift) & 255));
    return sum;
}

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// done is checked first, so a condition already true returns at once; otherwise it is checked
// again after each 50 ms sleep, and false is returned only when a check made after the deadline
// still fails.
bool PollFor(const std::function<bool()>& done, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        Sleep(50);
    }
    return true;
}

// The program binary named vantelix beside the test executable, found through Linux's
// /proc/self/exe.
std::string ProgramPath() { return fs::read_symlink("/proc/self/exe").parent_path() / "vantelix"; }

// Bare file names, not recursive; std::filesystem::directory_iterator throws when the folder does
// not exist.
std::set<std::string> FolderEntries(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Any entry whose name starts with a dot counts.
bool HasTemporaryFile(const std::string& folder) {
    for (const std::string& name : FolderEntries(folder))
        if (name[0] == '.') return true;
    return false;
}

// Lives from SetUpTestSuite to TearDownTestSuite, so each test of a suite sees the same alpha.pdf,
// bravo.pdf and any BigFile already made.
fixtures::TempDir* ProgramTest::files_ = nullptr;

void ProgramTest::SetUpTestSuite() {
    files_ = new fixtures::TempDir;
    fixtures::WritePlainPdf(files_->File("alpha.pdf"), 3);
    fixtures::WritePlainPdf(files_->File("bravo.pdf"), 2);
}

void ProgramTest::TearDownTestSuite() {
    delete files_;
    files_ = nullptr;
}

// Written only when missing, so only the first test of a suite that asks for this name pays for
// writing it.
std::string ProgramTest::BigFile(const std::string& name) {
    const std::string path = files_->File(name);
    if (!fs::exists(path)) fixtures::WritePlainPdf(path, kBigFilePages);
    return path;
}

void ProgramTest::SetUp() {
    outDir_ = home_.File("out");
    fs::create_directories(outDir_);
    userDir_ = home_.File("data/") + kIdentifierFolder;
    fs::create_directories(userDir_);
    // The remembered input folder is the suite's files and the remembered output folder is out/,
    // so a run writes into outDir_ unless a test overwrites this file before StartProgram.
    fixtures::WriteTextFile(userDir_ + "/VERANTH_KELD.cfg",
                            "<setting><last-convert-dir>" + files_->path() + "</last-convert-dir><last-output-dir>" +
                                outDir_ + "</last-output-dir></setting>");
}

void ProgramTest::StartProgram(const std::string& program, const std::map<std::string, std::string>& env) {
    std::map<std::string, std::string> environment = env;
    // emplace leaves a caller's XDG_DATA_HOME in place.
    environment.emplace("XDG_DATA_HOME", home_.File("data"));
    ASSERT_TRUE(program_.Start(program, home_.path(), environment, home_.File("stderr")));
    // frame_ stays 0 when no window with the product's title appears within 30 s.
    frame_ = xsession::WaitForWindow(program_.pid(), kTitle, 30000);
    ASSERT_NE(frame_, 0u) << Errors();
    Sleep(300);  // the first paint
    FindPanel();
}

// Found by matching the band between the list and the settings pane, where
// only the background shows.
void ProgramTest::FindPanel() {
    int bgWidth = 0, bgHeight = 0, width = 0, height = 0;
    const std::vector<unsigned> background = ReadThemeImage("image/base/background.png", &bgWidth, &bgHeight);
    ASSERT_FALSE(background.empty()) << "cannot read the background image";
    ASSERT_TRUE(PollFor(
        [&] {
            const std::vector<unsigned> shot = xsession::Capture(frame_, &width, &height);
            if (shot.empty() || width < bgWidth || height < bgHeight) return false;
            long best = -1;
            for (int top = 0; top + bgHeight <= height; ++top) {
                long difference = 0;
                // Rows 176 to 208 of the background image, 33 rows, are compared at every vertical
                // offset, and the offset with the smallest sum becomes panelTop_.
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

void ProgramTest::ClickPanel(int x, int y, int clicks) {
    const xsession::WindowInfo frame = xsession::Geometry(frame_);
    const int screenX = frame.x + x, screenY = frame.y + panelTop_ + y;
    // The pointer first enters at the frame's left edge on the target's row, then moves onto the
    // target.
    ASSERT_TRUE(Xdotool({"mousemove", "--sync", std::to_string(frame.x + 2), std::to_string(screenY)}));
    Sleep(100);
    ASSERT_TRUE(Xdotool({"mousemove", "--sync", std::to_string(screenX), std::to_string(screenY)}));
    Sleep(100);
    ASSERT_TRUE(Xdotool({"click", "--repeat", std::to_string(clicks), "1"}));
    Sleep(150);
}

void ProgramTest::Focus(unsigned long window) {
    Xdotool({"windowfocus", "--sync", std::to_string(window)});
    Sleep(100);
}

void ProgramTest::ChooseFromFileMenu(int item) {
    Focus(frame_);
    // alt+f opens the File menu; item 1 means one Down press, which reaches "Open log file
    // directory".
    ASSERT_TRUE(Xdotool({"key", "alt+f"}));
    Sleep(300);
    for (int i = 0; i < item; ++i) ASSERT_TRUE(Xdotool({"key", "Down"}));
    ASSERT_TRUE(Xdotool({"key", "Return"}));
}

void ProgramTest::AddFileThroughMenu(const std::string& path) {
    ASSERT_NO_FATAL_FAILURE(ChooseFromFileMenu(0));
    TypePathIntoDialog(kFileDialogTitle, path);
}

void ProgramTest::AddEveryListedFileThroughMenu(const std::string& folder) {
    ASSERT_NO_FATAL_FAILURE(ChooseFromFileMenu(0));
    const unsigned long dialog = xsession::WaitForWindow(program_.pid(), kFileDialogTitle, 15000);
    ASSERT_NE(dialog, 0u) << "no add-files dialog";
    Sleep(300);
    // The folder is typed with a trailing slash so the dialog shows its contents, and the wait
    // lets the list fill before ctrl+a selects everything.
    TypeIntoLocation(dialog, folder + "/");
    Sleep(800);
    // Into the dialog's file list, then every file it lists chosen.
    ASSERT_NO_FATAL_FAILURE(ClickIntoDialogList(dialog));
    ASSERT_TRUE(Xdotool({"key", "ctrl+a"}));
    Sleep(300);
    ASSERT_TRUE(Xdotool({"key", "Return"}));
    ASSERT_TRUE(xsession::WaitForWindowGone(program_.pid(), dialog, 15000)) << "the dialog stays";
    Sleep(500);
}

void ProgramTest::TypePathIntoDialog(const std::string& title, const std::string& path) {
    const unsigned long dialog = xsession::WaitForWindow(program_.pid(), title, 15000);
    ASSERT_NE(dialog, 0u) << "no dialog \"" << title << "\"";
    Sleep(300);
    TypeIntoLocation(dialog, path);
    ASSERT_TRUE(xsession::WaitForWindowGone(program_.pid(), dialog, 15000)) << "the dialog stays";
    Sleep(300);
}

void ProgramTest::ClickIntoDialogList(unsigned long dialog) {
    Focus(dialog);
    const xsession::WindowInfo box = xsession::Geometry(dialog);
    // Two thirds across and down the dialog, a point inside its file list.
    ASSERT_TRUE(Xdotool({"mousemove", "--sync", std::to_string(box.x + box.width * 2 / 3),
                         std::to_string(box.y + box.height * 2 / 3)}));
    ASSERT_TRUE(Xdotool({"click", "1"}));
    Sleep(300);
}

void ProgramTest::TypeIntoLocation(unsigned long dialog, const std::string& text) {
    Focus(dialog);
    // ctrl+l brings up the location field; the keys are then typed 20 ms apart.
    ASSERT_TRUE(Xdotool({"key", "ctrl+l"}));
    Sleep(200);
    ASSERT_TRUE(Xdotool({"type", "--delay", "20", text}));
    Sleep(200);
    ASSERT_TRUE(Xdotool({"key", "Return"}));
}

void ProgramTest::DropOnList(const std::vector<std::string>& paths) {
    const xsession::WindowInfo frame = xsession::Geometry(frame_);
    const int x = frame.x + kFileListX, y = frame.y + panelTop_ + kFileListY;
    ASSERT_TRUE(Xdotool({"mousemove", "--sync", std::to_string(x), std::to_string(y)}));
    Sleep(100);
    // Gives DropFiles a reason to stop as soon as any window wider than 1 pixel other than the
    // frame appears, and names that window in the error.
    const auto boxShown = [this]() -> std::string {
        for (const xsession::WindowInfo& w : xsession::ShownWindows(program_.pid()))
            if (w.id != frame_ && w.width > 1) return "the drop opened a window \"" + w.title + "\"";
        return std::string();
    };
    std::string error;
    ASSERT_TRUE(xdnd::DropFiles(paths, x, y, 15000, boxShown, &error)) << error;
    Sleep(300);
}

void ProgramTest::ExpectOnlyTheMainWindow() {
    // The toolkit's own 1 x 1 helper windows are no boxes.
    for (const xsession::WindowInfo& w : xsession::ShownWindows(program_.pid())) {
        if (w.width <= 1) continue;
        ASSERT_EQ(w.id, frame_) << "an unexpected window \"" << w.title << "\" (" << w.width << "x" << w.height
                                << ") is shown";
    }
}

void ProgramTest::SetUserPassword(const std::string& password) {
    ClickPanel(kUserPasswordBoxX, kUserPasswordBoxY);
    ClickPanel(kUserPasswordFieldX, kUserPasswordFieldY);
    // Typed as a user types: every key a change of its own, so a field
    // that lost what was typed before would show in the outputs.
    ASSERT_TRUE(Xdotool({"type", password}));
    Sleep(200);
}

// True while the program holds any file open in outDir_.
bool ProgramTest::WritingOutput() const { return fixtures::HoldsFileOpenIn(program_.pid(), outDir_); }

void ProgramTest::CloseAndExpectExit() {
    // Closes the main window the way the window manager's close box does; the program must then
    // exit with status 0 within 30 s.
    ASSERT_TRUE(xsession::SendDeleteWindow(frame_));
    int status = -1;
    ASSERT_TRUE(program_.WaitExit(30000, &status)) << "the program did not end";
    EXPECT_EQ(status, 0) << Errors();
}

std::string ProgramTest::Errors() const { return fixtures::ReadFileBytes(home_.File("stderr")); }

// Every file in the Log folder is concatenated in directory order, which is unspecified, so
// callers only search for or count substrings; the result is empty before the program has made the
// folder.
std::string ProgramTest::Log() const {
    std::string all;
    if (!fs::exists(userDir_ + "/Log")) return all;
    for (const auto& entry : fs::directory_iterator(userDir_ + "/Log"))
        all += fixtures::ReadFileBytes(entry.path().string());
    return all;
}

}  // namespace e2e
