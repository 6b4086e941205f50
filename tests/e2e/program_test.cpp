// The whole program, end to end: started as its own process on the display
// and used only through X input events (xdotool) the way a user would: the
// File menu and the file dialog, the password box and field, the start and
// stop buttons, the window's close box.  Outputs are read back with qpdf and
// poppler.
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "e2e/program_fixture.h"
#include "e2e/x_session.h"
#include "support/external_reader.h"
#include "support/recording_opener.h"

namespace {

using namespace e2e;
using xsession::Xdotool;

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
    for (const char* name : {"big1.pdf", "big2.pdf", "big3.pdf"}) AddFileThroughMenu(BigFile(name));
    SetUserPassword(kPassword);
    ClickStartOrStop();
    // The stop button ignores clicks in the double-click time after it
    // appeared (at most 400 ms here); the next click lands at least 200 ms
    // after the pointer starts moving.
    const auto clickable = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
    ASSERT_TRUE(WaitForOutputInWork()) << Errors();
    std::this_thread::sleep_until(clickable);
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
    for (const char* name : {"big1.pdf", "big2.pdf"}) AddFileThroughMenu(BigFile(name));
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

// The per-user folder below a folder named "café" in Latin-1 (the byte
// 0xE9, no UTF-8): the desktop's opener gets the log folder's own bytes.
TEST_F(ProgramTest, OpenLogFileDirectoryHandsTheOpenerTheFoldersBytes) {
    const std::string dataHome = home_.File("caf\xe9") + "/data";
    const std::string logFolder = dataHome + "/" + kIdentifierFolder + "/Log";
    fixtures::RecordingOpener opener;
    StartProgram(ProgramPath(), {{"XDG_DATA_HOME", dataHome}});

    ASSERT_NO_FATAL_FAILURE(ChooseFromFileMenu(1));
    EXPECT_EQ(opener.FirstStart(), "1\n" + logFolder + "\n");
    EXPECT_TRUE(std::filesystem::is_directory(logFolder));
    ASSERT_NO_FATAL_FAILURE(ExpectOnlyTheMainWindow());
    CloseAndExpectExit();
}

}  // namespace
