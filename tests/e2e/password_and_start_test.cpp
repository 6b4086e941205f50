// The password field and the start button as a user meets them in the real
// program: a character the engine cannot take, typed or pasted from the
// clipboard, is refused and the user is told once, and a double-click on
// start starts a run that is not stopped by its own second click.  Outputs
// are read back with qpdf and poppler.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/program_fixture.h"
#include "e2e/x_session.h"
#include "support/child_process.h"
#include "support/external_reader.h"
#include "support/pdf_fixtures.h"

namespace {

using namespace e2e;
using xsession::Xdotool;

class PasswordAndStartTest : public ProgramTest {
protected:
    // Message boxes of the program: its windows with the product's title
    // other than the main window.
    int MessageBoxesShown() const {
        int boxes = 0;
        for (const xsession::WindowInfo& window : xsession::ShownWindows(program_.pid()))
            if (window.title == kTitle && window.id != frame_) ++boxes;
        return boxes;
    }

    // One box tells of the refused character; the user presses its OK.
    void AcceptTheOneRefusal() {
        const unsigned long box = xsession::WaitForWindow(program_.pid(), kTitle, 15000, frame_);
        ASSERT_NE(box, 0u) << "nothing tells that a character was refused\n" << Errors();
        Sleep(500);
        EXPECT_EQ(MessageBoxesShown(), 1);
        Focus(box);
        ASSERT_TRUE(Xdotool({"key", "alt+o"}));  // OK
        ASSERT_TRUE(xsession::WaitForWindowGone(program_.pid(), box, 15000)) << "the message stays";
        Sleep(500);
        EXPECT_EQ(MessageBoxesShown(), 0) << "one message per refusal";
        Focus(frame_);
    }

    // Start, then wait until the run has written its one output, alpha's.
    void RunAlphaToTheEnd() {
        ClickStartOrStop();
        ASSERT_TRUE(PollFor([&] { return FolderEntries(outDir_) == std::set<std::string>{"alpha_encryption.pdf"}; },
                            30000))
            << Errors();
        ASSERT_TRUE(PollFor([&] { return !WritingOutput(); }, 30000));
    }

    // The clipboard holds `text` from a real X selection owner, as after a
    // copy in another program; the owner is killed with the fixture.
    void CopyToClipboard(const std::string& text) {
        const std::string source = home_.File("copied.txt");
        fixtures::WriteTextFile(source, text);
        ASSERT_TRUE(clipboardOwner_.Start("/usr/bin/xclip", home_.path(), {}, home_.File("xclip.out"),
                                          {"-quiet", "-selection", "clipboard"}, source));
        ASSERT_TRUE(PollFor(
            [&] { return reader::RunCommand({"xclip", "-o", "-selection", "clipboard"}).output == text; }, 10000))
            << "the clipboard does not hold the copied text";
    }

    fixtures::ChildProcess clipboardOwner_;
};

TEST_F(PasswordAndStartTest, ARefusedCharacterIsToldOnceAndTheFieldKeepsTheStoredPassword) {
    StartProgram();
    AddFileThroughMenu(files_->File("alpha.pdf"));
    ClickPanel(kUserPasswordBoxX, kUserPasswordBoxY);
    ClickPanel(kUserPasswordFieldX, kUserPasswordFieldY);
    ASSERT_TRUE(Xdotool({"type", "Stra\xc3\x9f" "e1"}));
    ASSERT_NO_FATAL_FAILURE(AcceptTheOneRefusal());

    // The field holds what was stored before the refused character; the
    // user types on, and the output opens with exactly what the field holds.
    ClickPanel(kUserPasswordFieldX, kUserPasswordFieldY);
    ASSERT_TRUE(Xdotool({"type", "x9"}));
    Sleep(200);
    ASSERT_NO_FATAL_FAILURE(RunAlphaToTheEnd());

    const std::string out = Out("alpha_encryption.pdf");
    EXPECT_EQ(reader::PdfinfoWithUserPassword(out, "Strax9"), 0);
    for (const char* other : {"Strae1x9", "Stra\xc3\x9f" "e1x9", "Stra"})
        EXPECT_NE(reader::PdfinfoWithUserPassword(out, other), 0) << other;
    EXPECT_EQ(MessageBoxesShown(), 0);
    CloseAndExpectExit();
}

// A password copied with the tab that followed it (a cell of a table) and
// pasted into the masked field: no reader's password box could give that tab
// back, so the paste is refused and the file opens with what the field
// shows.  (The entry cuts a pasted text at its first line break itself, but
// lets tabs and the other control characters through.)
TEST_F(PasswordAndStartTest, APastedTabIsRefusedAndTheFieldKeepsTheStoredPassword) {
    ASSERT_NO_FATAL_FAILURE(CopyToClipboard("Secret42\t"));
    StartProgram();
    AddFileThroughMenu(files_->File("alpha.pdf"));
    SetUserPassword("Key7");
    ASSERT_TRUE(Xdotool({"key", "ctrl+v"}));
    ASSERT_NO_FATAL_FAILURE(AcceptTheOneRefusal());
    ASSERT_NO_FATAL_FAILURE(RunAlphaToTheEnd());

    const std::string out = Out("alpha_encryption.pdf");
    EXPECT_EQ(reader::PdfinfoWithUserPassword(out, "Key7"), 0);
    for (const char* other : {"Key7Secret42\t", "Key7Secret42", "Secret42\t"})
        EXPECT_NE(reader::PdfinfoWithUserPassword(out, other), 0) << other;
    EXPECT_EQ(MessageBoxesShown(), 0);
    CloseAndExpectExit();
}

// The stop button appears under the pointer as the first click starts the
// run; the second click lands on it and must not stop the run.
TEST_F(PasswordAndStartTest, ADoubleClickOnStartRunsToTheEnd) {
    StartProgram();
    AddFileThroughMenu(BigFile("big1.pdf"));
    SetUserPassword(kPassword);
    ClickPanel(kStartStopX, kStartStopY, 2);

    // The run has ended: its file is finished, or it failed.
    ASSERT_TRUE(PollFor(
        [&] {
            const std::string log = Log();
            return log.find(" Finished ") != std::string::npos || log.find(" Fail ") != std::string::npos;
        },
        120000))
        << Log() << Errors();
    ASSERT_TRUE(PollFor([&] { return !WritingOutput(); }, 30000));
    const std::string log = Log();
    EXPECT_EQ(log.find(" Stop [] [0]"), std::string::npos) << log;
    EXPECT_EQ(FolderEntries(outDir_), std::set<std::string>{"big1_encryption.pdf"}) << log;
    EXPECT_EQ(reader::PdfinfoWithUserPassword(Out("big1_encryption.pdf"), kPassword), 0);
    CloseAndExpectExit();
}

}  // namespace
