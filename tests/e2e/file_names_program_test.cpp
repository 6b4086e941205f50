// Files the user adds by their names: PDFs in a folder whose name is no
// UTF-8 (Linux names are bytes), dropped from outside through the X
// drag-and-drop protocol, and PDFs whose extension is written in capitals
// or whose names are no UTF-8, chosen in the add-files dialog.  Each is added and encrypted like any
// other; the outputs are read back with qpdf and poppler.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/program_fixture.h"
#include "support/external_reader.h"

namespace {

using namespace e2e;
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

    ASSERT_NO_FATAL_FAILURE(AddEveryListedFileThroughMenu(folder));
    ASSERT_NO_FATAL_FAILURE(ExpectOnlyTheMainWindow());

    ASSERT_NO_FATAL_FAILURE(EncryptAndExpect({"UPPER_encryption.pdf", "SCAN0001_encryption.pdf", "FILE_encryption.pdf",
                      "lower_encryption.pdf"}));
    CloseAndExpectExit();
}

// GTK matches its patterns against the name it displays, which for a name
// that is no UTF-8 ends in " (invalid encoding)"; the dialog must still list
// these PDFs, and nothing else, and hand over their names' bytes.
TEST_F(FileNamesProgramTest, TheAddFilesDialogListsPdfsNamedInLatin1AndAddsThem) {
    const std::string folder = home_.File("old archive");
    fs::create_directory(folder);
    const std::string lower = std::string(kLatin1Folder) + ".pdf", upper = "CAF\xe9.PDF";
    fixtures::WritePlainPdf(folder + "/" + lower, 2);
    fixtures::WritePlainPdf(folder + "/" + upper, 1);
    // Chosen too if the dialog listed it, and then refused in a box.
    fixtures::WriteTextFile(folder + "/" + lower + ".txt", "not a PDF");
    StartProgram();

    ASSERT_NO_FATAL_FAILURE(AddEveryListedFileThroughMenu(folder));
    ASSERT_NO_FATAL_FAILURE(ExpectOnlyTheMainWindow());

    ASSERT_NO_FATAL_FAILURE(EncryptAndExpect({"caf\xe9_encryption.pdf", "CAF\xe9_encryption.pdf"}));
    CloseAndExpectExit();
}

}  // namespace
