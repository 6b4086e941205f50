// Files the user adds by their names: PDFs in a folder whose name is no
// UTF-8 (Linux names are bytes), dropped from outside through the X
// drag-and-drop protocol, and PDFs whose extension is written in capitals,
// chosen in the add-files dialog.  Each is added and encrypted like any
// other; the outputs are read back with qpdf and poppler.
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
using xsession::Xdotool;
namespace fs = std::filesystem;

// "café" written in Latin-1: its "é" is the byte 0xE9, which is no UTF-8.
const char kLatin1Folder[] = "caf\xe9";

class FileNamesProgramTest : public ProgramTest {
protected:
    // Types the password, starts the run and waits for exactly these outputs,
    // each of which opens with the password only.
    void EncryptAndExpect(const std::set<std::string>& outputs) {
        SetUserPassword(kPassword);
        ClickStartOrStop();
        ASSERT_TRUE(PollFor([&] { return FolderEntries(outDir_) == outputs; }, 30000))
            << "in the output folder: " << FolderEntries(outDir_).size() << " entries\n"
            << Errors();
        for (const std::string& name : outputs) {
            SCOPED_TRACE(name);
            EXPECT_EQ(reader::QpdfCheck(Out(name), kPassword), 0);
            EXPECT_EQ(reader::PdfinfoWithUserPassword(Out(name), kPassword), 0);
            EXPECT_NE(reader::PdfinfoWithUserPassword(Out(name), ""), 0);
        }
        ASSERT_NO_FATAL_FAILURE(ExpectOnlyTheMainWindow());
    }
};

struct DroppedEntry {
    const char* name;
    bool folder;  // the folder is dropped, else the file in it
};

void PrintTo(const DroppedEntry& entry, std::ostream* out) { *out << entry.name; }

class Latin1FolderDropTest : public FileNamesProgramTest, public ::testing::WithParamInterface<DroppedEntry> {};

TEST_P(Latin1FolderDropTest, ThePdfIsAddedWithoutARefusalAndEncrypted) {
    const std::string folder = home_.File(kLatin1Folder);
    fs::create_directory(folder);
    fixtures::WritePlainPdf(folder + "/good.pdf", 2);
    StartProgram();

    ASSERT_NO_FATAL_FAILURE(DropOnList({GetParam().folder ? folder : folder + "/good.pdf"}));
    ASSERT_NO_FATAL_FAILURE(ExpectOnlyTheMainWindow());

    ASSERT_NO_FATAL_FAILURE(EncryptAndExpect({"good_encryption.pdf"}));
    CloseAndExpectExit();
}

INSTANTIATE_TEST_SUITE_P(Drops, Latin1FolderDropTest,
                         ::testing::Values(DroppedEntry{"File", false}, DroppedEntry{"Folder", true}),
                         [](const ::testing::TestParamInfo<DroppedEntry>& info) { return info.param.name; });

// Scanners and other systems write ".PDF": the add-files dialog lists those
// too, as a drop of the folder takes them.
TEST_F(FileNamesProgramTest, TheAddFilesDialogListsPdfsWhateverTheCaseOfTheirExtension) {
    const std::string folder = home_.File("scans");
    fs::create_directory(folder);
    for (const char* name : {"UPPER.PDF", "SCAN0001.PDF", "FILE.Pdf", "lower.pdf"})
        fixtures::WritePlainPdf(folder + "/" + name, 1);
    StartProgram();

    Focus(frame_);
    ASSERT_TRUE(Xdotool({"key", "alt+f"}));
    Sleep(300);
    ASSERT_TRUE(Xdotool({"key", "Return"}));
    const unsigned long dialog = xsession::WaitForWindow(program_.pid(), kFileDialogTitle, 15000);
    ASSERT_NE(dialog, 0u) << "no add-files dialog";
    Sleep(300);
    TypeIntoLocation(dialog, folder + "/");
    Sleep(800);
    // Into the dialog's file list, then every file it lists chosen.
    const xsession::WindowInfo box = xsession::Geometry(dialog);
    ASSERT_TRUE(Xdotool({"mousemove", "--sync", std::to_string(box.x + box.width * 2 / 3),
                         std::to_string(box.y + box.height * 2 / 3)}));
    ASSERT_TRUE(Xdotool({"click", "1"}));
    Sleep(300);
    ASSERT_TRUE(Xdotool({"key", "ctrl+a"}));
    Sleep(300);
    ASSERT_TRUE(Xdotool({"key", "Return"}));
    ASSERT_TRUE(xsession::WaitForWindowGone(program_.pid(), dialog, 15000)) << "the dialog stays";
    Sleep(500);
    ASSERT_NO_FATAL_FAILURE(ExpectOnlyTheMainWindow());

    ASSERT_NO_FATAL_FAILURE(EncryptAndExpect({"UPPER_encryption.pdf", "SCAN0001_encryption.pdf", "FILE_encryption.pdf",
                      "lower_encryption.pdf"}));
    CloseAndExpectExit();
}

}  // namespace
