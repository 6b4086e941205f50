// Another output folder after a run, chosen the way a user chooses it: the
// output pane's browse button, the folder's path typed into the directory
// dialog, then Start.  The files already encrypted into the old folder are
// encrypted again into the new one.
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/program_fixture.h"
#include "e2e/x_session.h"
#include "support/external_reader.h"

namespace {

using namespace e2e;

const char kFolderDialogTitle[] = "Select a output folder";

class OutputFolderTest : public ProgramTest {
protected:
    // Finds the browse button by its normal image in the bottom strip of
    // the window, where the output pane lies; its centre in panel
    // coordinates.  Its place follows the label's width, which depends on
    // the fonts at hand, so it is looked for rather than computed.
    bool FindBrowseButton(int* x, int* y) {
        int imageWidth = 0, imageHeight = 0, width = 0, height = 0;
        const std::vector<unsigned> image = ReadThemeImage("image/output/browse-normal.png", &imageWidth, &imageHeight);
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

    // The browse button, then the folder's path typed into the dialog's
    // location field.
    void ChooseOutputFolder(const std::string& folder) {
        int x = 0, y = 0;
        ASSERT_TRUE(PollFor([&] { return FindBrowseButton(&x, &y); }, 10000)) << "no browse button in sight";
        ClickPanel(x, y);
        TypePathIntoDialog(kFolderDialogTitle, folder);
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

}  // namespace
