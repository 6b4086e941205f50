// The output folder chosen the way a user chooses it: the output pane's
// browse button, then the folder's path typed into the directory dialog or
// the folder picked in its list.  After a run, the files already encrypted
// into the old folder are encrypted again into the new one; a folder whose
// name is no UTF-8 is taken, shown and remembered like any other.
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/program_fixture.h"
#include "e2e/x_session.h"
#include "support/external_reader.h"
#include "support/recording_opener.h"

namespace {

using namespace e2e;

const char kFolderDialogTitle[] = "Select a output folder";

class OutputFolderTest : public ProgramTest {
protected:
    // Finds the output pane's button ("browse" or "open") by its normal
    // image in the bottom strip of the window, where the pane lies; its
    // centre in panel coordinates.  Its place follows the label's width,
    // which depends on the fonts at hand, so it is looked for rather than
    // computed.
    bool FindButton(const std::string& name, int* x, int* y) {
        int imageWidth = 0, imageHeight = 0, width = 0, height = 0;
        const std::vector<unsigned> image =
            ReadThemeImage("image/output/" + name + "-normal.png", &imageWidth, &imageHeight);
        if (image.empty()) return false;
        const std::vector<unsigned> shot = xsession::Capture(frame_, &width, &height);
        const int row = imageHeight / 2, margin = 8;  // the middle row, clear of the rounded ends
        for (int top = std::max(0, height - 120); top + imageHeight <= height; ++top) {
            for (int left = 0; left + imageWidth <= width; ++left) {
                long difference = 0;
                for (int i = margin; i < imageWidth - margin && difference < 64L * imageWidth; ++i)
                    difference += PixelDifference(shot[(top + row) * width + left + i], image[row * imageWidth + i]);
                if (difference < 8L * imageWidth) {
                    *x = left + imageWidth / 2;
                    *y = top + imageHeight / 2 - panelTop_;
                    return true;
                }
            }
        }
        return false;
    }

    void ClickButton(const std::string& name) {
        int x = 0, y = 0;
        // A pointer left over the button shows it in another image.
        const xsession::WindowInfo frame = xsession::Geometry(frame_);
        ASSERT_TRUE(xsession::Xdotool(
            {"mousemove", "--sync", std::to_string(frame.x + 2), std::to_string(frame.y + frame.height - 2)}));
        ASSERT_TRUE(PollFor([&] { return FindButton(name, &x, &y); }, 10000)) << "no " << name << " button in sight";
        ClickPanel(x, y);
    }

    // The browse button, then the folder's path typed into the dialog's
    // location field.
    void ChooseOutputFolder(const std::string& folder) {
        ASSERT_NO_FATAL_FAILURE(ClickButton("browse"));
        TypePathIntoDialog(kFolderDialogTitle, folder);
    }

    // The browse button, then the first folder that the dialog lists where
    // it opens picked with the keyboard, and "Open".
    void PickFirstListedFolder() {
        ASSERT_NO_FATAL_FAILURE(ClickButton("browse"));
        const unsigned long dialog = xsession::WaitForWindow(program_.pid(), kFolderDialogTitle, 15000);
        ASSERT_NE(dialog, 0u) << "no folder dialog";
        Sleep(500);
        ASSERT_NO_FATAL_FAILURE(ClickIntoDialogList(dialog));
        ASSERT_TRUE(xsession::Xdotool({"key", "Down"}));
        Sleep(300);
        ASSERT_TRUE(xsession::Xdotool({"key", "alt+o"}));
        ASSERT_TRUE(xsession::WaitForWindowGone(program_.pid(), dialog, 15000)) << "the dialog stays";
        Sleep(300);
    }

    // Makes the output folder remembered from an earlier session `folder`.
    void RememberOutputFolder(const std::string& folder) {
        fixtures::WriteTextFile(userDir_ + "/VERANTH_KELD.cfg",
                                "<setting><last-convert-dir>" + files_->path() + "</last-convert-dir><last-output-dir>" +
                                    folder + "</last-output-dir></setting>");
    }

    int FinishedLines() const {
        const std::string log = Log();
        int count = 0;
        for (size_t at = log.find("Finished [] [0]"); at != std::string::npos; at = log.find("Finished [] [0]", at + 1))
            ++count;
        return count;
    }
};

TEST_F(OutputFolderTest, AfterARunANewFolderChosenInTheDialogGetsEveryFile) {
    StartProgram();
    AddFileThroughMenu(files_->File("alpha.pdf"));
    AddFileThroughMenu(files_->File("bravo.pdf"));
    SetUserPassword(kPassword);
    ClickStartOrStop();
    const std::set<std::string> expected{"alpha_encryption.pdf", "bravo_encryption.pdf"};
    ASSERT_TRUE(PollFor([&] { return FolderEntries(outDir_) == expected && FinishedLines() == 2; }, 30000))
        << Log() << Errors();
    Sleep(500);  // the run's end reaches the window

    const std::string newDir = home_.File("second out");
    std::filesystem::create_directories(newDir);
    ChooseOutputFolder(newDir);
    ClickStartOrStop();

    ASSERT_TRUE(PollFor([&] { return FolderEntries(newDir) == expected && FinishedLines() == 4; }, 20000))
        << "in the new folder: " << FolderEntries(newDir).size() << " entries\n"
        << Log() << Errors();
    for (const std::string& name : expected) {
        SCOPED_TRACE(name);
        EXPECT_EQ(reader::PdfinfoWithUserPassword(newDir + "/" + name, kPassword), 0);
        EXPECT_EQ(reader::QpdfCheck(newDir + "/" + name, kPassword), 0);
    }
    EXPECT_NE(Log().find("Output Dir  [" + newDir + "] [0]"), std::string::npos) << Log();
    EXPECT_EQ(FolderEntries(outDir_), expected);
    CloseAndExpectExit();
    const std::string settings = fixtures::ReadFileBytes(userDir_ + "/VERANTH_KELD.cfg");
    EXPECT_NE(settings.find("<last-output-dir>" + newDir + "</last-output-dir>"), std::string::npos) << settings;
}

// "café" in Latin-1, as an old archive or USB stick leaves it: its "é" is
// the byte 0xE9, which is no UTF-8.
TEST_F(OutputFolderTest, AFolderNamedInLatin1IsTakenUsedShownAndRemembered) {
    const std::string parent = home_.File("parent");
    const std::string folder = parent + "/caf\xe9";
    std::filesystem::create_directories(folder);
    RememberOutputFolder(parent);  // the dialog opens there, listing only the folder
    fixtures::RecordingOpener opener;
    StartProgram();

    ASSERT_NO_FATAL_FAILURE(PickFirstListedFolder());
    ASSERT_NO_FATAL_FAILURE(ExpectOnlyTheMainWindow());
    AddFileThroughMenu(files_->File("alpha.pdf"));
    SetUserPassword(kPassword);
    ClickStartOrStop();
    const std::string output = folder + "/alpha_encryption.pdf";
    ASSERT_TRUE(PollFor([&] { return FinishedLines() == 1; }, 30000)) << Log() << Errors();
    EXPECT_EQ(FolderEntries(folder), std::set<std::string>{"alpha_encryption.pdf"});
    EXPECT_EQ(reader::QpdfCheck(output, kPassword), 0);
    EXPECT_EQ(reader::PdfinfoWithUserPassword(output, kPassword), 0);

    ASSERT_NO_FATAL_FAILURE(ClickButton("open"));
    EXPECT_EQ(opener.FirstStart(), "1\n" + folder + "\n");
    CloseAndExpectExit();

    // The next session starts with it, and opens it.
    StartProgram();
    ASSERT_NO_FATAL_FAILURE(ClickButton("open"));
    ASSERT_TRUE(opener.WaitForArguments(2)) << opener.Arguments();
    EXPECT_EQ(opener.Arguments(), folder + "\n" + folder + "\n");
    CloseAndExpectExit();
}

}  // namespace
