// The password field and the start button as a user meets them in the real
// program: a character the engine cannot take is refused and the user is
// told once, and a double-click on start starts a run that is not stopped
// by its own second click.  Outputs are read back with qpdf and poppler.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/program_fixture.h"
#include "e2e/x_session.h"
#include "support/external_reader.h"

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
};

TEST_F(PasswordAndStartTest, ARefusedCharacterIsToldOnceAndTheFieldKeepsTheStoredPassword) {
    StartProgram();
    AddFileThroughMenu(files_->File("alpha.pdf"));
    ClickPanel(kUserPasswordBoxX, kUserPasswordBoxY);
    ClickPanel(kUserPasswordFieldX, kUserPasswordFieldY);
    ASSERT_TRUE(Xdotool({"type", "Stra\xc3\x9f" "e1"}));

    const unsigned long box = xsession::WaitForWindow(program_.pid(), kTitle, 15000, frame_);
    ASSERT_NE(box, 0u) << "nothing tells that a character was refused\n" << Errors();
    Sleep(500);
    EXPECT_EQ(MessageBoxesShown(), 1);
    Focus(box);
    ASSERT_TRUE(Xdotool({"key", "alt+o"}));  // OK
    ASSERT_TRUE(xsession::WaitForWindowGone(program_.pid(), box, 15000)) << "the message stays";
    Sleep(500);
    EXPECT_EQ(MessageBoxesShown(), 0) << "one message per refusal";

    // The field holds what was stored before the refused character; the
    // user types on, and the output opens with exactly what the field holds.
    Focus(frame_);
    ClickPanel(kUserPasswordFieldX, kUserPasswordFieldY);
    ASSERT_TRUE(Xdotool({"type", "x9"}));
    Sleep(200);
    ClickStartOrStop();

    const std::string out = Out("alpha_encryption.pdf");
    ASSERT_TRUE(PollFor([&] { return FolderEntries(outDir_) == std::set<std::string>{"alpha_encryption.pdf"}; },
                        30000))
        << Errors();
    ASSERT_TRUE(PollFor([&] { return !WritingOutput(); }, 30000));
    EXPECT_EQ(reader::PdfinfoWithUserPassword(out, "Strax9"), 0);
    for (const char* other : {"Strae1x9", "Stra\xc3\x9f" "e1x9", "Stra"})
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
