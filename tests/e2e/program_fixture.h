// The real program as its own process on the display, with its own per-user
// folder, settings and input files, and the means to use it as a user does:
// X input events through xdotool on the main window's controls, the File
// menu and the file dialog, the window's close box.
#ifndef TESTS_E2E_PROGRAM_FIXTURE_H
#define TESTS_E2E_PROGRAM_FIXTURE_H

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/pdf_fixtures.h"

namespace e2e {

extern const char kTitle[];
extern const char kFileDialogTitle[];
extern const char kIdentifierFolder[];
extern const std::string kPassword;

// Places on the background panel (panel coordinates), from the layout.
const int kUserPasswordBoxX = 38, kUserPasswordBoxY = 210 + 12 + 9;
const int kUserPasswordFieldX = 250, kUserPasswordFieldY = 210 + 12 + 11;
const int kStartStopX = 618 + 20, kStartStopY = 580 - 55 + 12;
const int kFileListX = 200, kFileListY = 60;

void Sleep(int ms);
bool PollFor(const std::function<bool()>& done, int timeoutMs);
std::string ProgramPath();
std::set<std::string> FolderEntries(const std::string& folder);
bool HasTemporaryFile(const std::string& folder);
// An image of the built theme as rows of 0xRRGGBB, read through ImageMagick;
// empty when it cannot be read.
std::vector<unsigned> ReadThemeImage(const std::string& name, int* width, int* height);
// The sum of the differences of the three colour channels of two pixels.
long PixelDifference(unsigned p, unsigned q);

class ProgramTest : public ::testing::Test {
protected:
    // Small input files shared by the suite: alpha.pdf (3 pages) and
    // bravo.pdf (2 pages).
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    // A file of many pages, long enough to be caught in work; made on first use.
    static std::string BigFile(const std::string& name);

    // The remembered output folder is out/, as an earlier session left it.
    void SetUp() override;

    // The built program, or a copy of it installed elsewhere, with these
    // variables added to its environment (XDG_DATA_HOME is the test's own
    // data/ unless given).
    void StartProgram(const std::string& program = ProgramPath(),
                      const std::map<std::string, std::string>& env = {});
    // The pointer comes from outside the control first, as a hand would:
    // the image buttons react to a press only after the pointer entered.
    // `clicks` 2 is a double-click at the desktop tool's usual pace.
    void ClickPanel(int x, int y, int clicks = 1);
    void Focus(unsigned long window);
    // The File menu's item at this place (0 "Add File(s)...", 1 "Open log
    // file directory"), chosen with the keyboard.
    void ChooseFromFileMenu(int item);
    // File > "Add File(s)...", then the path typed into the file dialog.
    void AddFileThroughMenu(const std::string& path);
    // File > "Add File(s)...", the folder typed into the dialog, then every
    // file the dialog lists there chosen at once.
    void AddEveryListedFileThroughMenu(const std::string& folder);
    // The path typed into the location field of the open file or folder
    // dialog with this title, then Return; waits until the dialog is gone.
    void TypePathIntoDialog(const std::string& title, const std::string& path);
    // The pointer into the file list of this file or folder dialog, and a
    // click there on no row, so that keys go to the list.
    void ClickIntoDialogList(unsigned long dialog);
    // The text typed into the location field of this dialog, then Return.
    void TypeIntoLocation(unsigned long dialog, const std::string& text);
    // The files (or folders) dragged from outside and dropped on the list,
    // with the pointer over it; fails naming what held the drop back.
    void DropOnList(const std::vector<std::string>& paths);
    // Fails at once (a fatal failure) when the program shows any window
    // beside its main window.
    void ExpectOnlyTheMainWindow();
    void SetUserPassword(const std::string& password);
    void ClickStartOrStop() { ClickPanel(kStartStopX, kStartStopY); }

    // The output in work may have no name yet: look at what the program holds open.
    bool WritingOutput() const;
    bool WaitForOutputInWork() { return PollFor([&] { return WritingOutput(); }, 30000); }

    void CloseAndExpectExit();

    std::string Errors() const;
    std::string Log() const;
    std::string Out(const std::string& name) const { return outDir_ + "/" + name; }

    static fixtures::TempDir* files_;
    fixtures::TempDir home_;
    std::string outDir_, userDir_;
    fixtures::ChildProcess program_;
    unsigned long frame_ = 0;
    int panelTop_ = 0;

private:
    // Where the background panel starts inside the frame window: below the
    // menu bar, whose height depends on the desktop's theme.
    void FindPanel();
};

}  // namespace e2e

#endif
