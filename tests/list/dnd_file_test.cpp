// Dropping files and folders on the list: a folder gives its own visible
// PDF files, a dropped file of another type or a special file is named in a
// message, the files a path list cannot carry are named together in one, and
// a drop with nothing to count is refused.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "app/product.h"
#include "app/product_hooks.h"
#include "list/list_test_support.h"
#include "support/odd_names.h"
#include "window/main/dnd_file.h"

namespace listtest {
namespace {

// Fixture for drops on the list, with helpers that build the exact message texts the list is
// expected to show.
class DropTest : public ListTest {
protected:
    // Builds a drop target for the list's grid and calls OnDropFiles directly. The result tells
    // whether the drop was accepted.
    bool Drop(const std::vector<std::string>& paths) {
        wxArrayString names;
        for (const auto& p : paths) names.Add(fixtures::ToolkitPath(p));  // as a drop hands them over
        DnDFile target(list_->GetGrid());
        return target.OnDropFiles(10, 10, names);
    }
    // Sorted, so tests of dropped folders do not depend on the order in which a directory is
    // listed.
    std::vector<std::string> SortedNames() {
        std::vector<std::string> names = Names();
        std::sort(names.begin(), names.end());
        return names;
    }
    // The message for a dropped file the list will not take. The two spaces and the line break
    // belong to the expected text.
    static std::string Refusal(const std::string& path) { return "Fail to open file  \n " + path; }
    // Builds the single message for files with "|" in their names: the heading, then each path on
    // its own line in the order given.
    static std::string Untravelled(const std::vector<std::string>& paths) {
        std::string text = "These files cannot be added because their names contain \"|\":";
        for (const std::string& path : paths) text += "\n" + path;
        return text;
    }
};

// The list takes drops on its panel and on its grid, which covers the panel
// and puts its drop target on the window of its cells: a PDF dropped through
// the target the list installed on either becomes a row.
TEST_F(DropTest, APdfDroppedOnThePanelOrOnTheGridBecomesARow) {
    fixtures::WritePlainPdf(Path("dropped.pdf"), 2);
    wxArrayString names;
    names.Add(wxString::FromUTF8(Path("dropped.pdf")));
    // Both windows are tried in one test. Each round expects exactly one new row after the count
    // taken before it, so the row from the first window does not disturb the check on the second.
    const std::pair<const char*, wxWindow*> windows[] = {{"panel", list_},
                                                         {"grid cells", list_->GetGrid()->GetGridWindow()}};
    for (const auto& [name, window] : windows) {
        SCOPED_TRACE(name);
        // Uses the target already installed on the window, not a new one, so the test fails if the
        // list installed none.
        auto* target = dynamic_cast<wxFileDropTarget*>(window->GetDropTarget());
        ASSERT_NE(target, nullptr) << "the list installed no file drop target here";
        const int rowsBefore = list_->GetItemCount();
        guitest::DialogRecorder dialogs;
        EXPECT_TRUE(target->OnDropFiles(10, 10, names));
        EXPECT_TRUE(dialogs.Dialogs().empty());
        ASSERT_EQ(list_->GetItemCount(), rowsBefore + 1);
        EXPECT_EQ(Cell(rowsBefore, kNameColumn), "dropped.pdf");
        EXPECT_EQ(Cell(rowsBefore, kPagesColumn), "2");
    }
}

// Of the folder's entries, only one.pdf and two.pdf are expected. The text file, the hidden PDF
// and the PDF in the subfolder are left out. Beside the folder, readme.txt is refused by name,
// while LOUD.PDF is taken despite its upper-case extension.
TEST_F(DropTest, AFolderGivesItsOwnVisiblePdfsAndAFileBesideItIsNamedWhenRefused) {
    std::filesystem::create_directories(Path("folder/sub"));
    fixtures::WritePlainPdf(Path("folder/one.pdf"), 1);
    fixtures::WritePlainPdf(Path("folder/two.pdf"), 2);
    fixtures::WriteTextFile(Path("folder/notes.txt"), "notes\n");
    fixtures::WritePlainPdf(Path("folder/.hidden.pdf"), 1);
    fixtures::WritePlainPdf(Path("folder/sub/deep.pdf"), 1);
    fixtures::WriteTextFile(Path("readme.txt"), "read me\n");
    fixtures::WritePlainPdf(Path("LOUD.PDF"), 4);

    guitest::DialogRecorder dialogs;
    // The drop is still accepted although one of its entries is refused.
    EXPECT_TRUE(Drop({Path("folder"), Path("readme.txt"), Path("LOUD.PDF")}));

    // Only the dropped text file is named; the text file inside the folder causes no message.
    EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{Refusal(Path("readme.txt"))}));
    ASSERT_EQ(dialogs.Dialogs().size(), 1u);
    EXPECT_EQ(dialogs.Dialogs()[0].caption, Utf8(GetDialogTitle()));
    EXPECT_EQ(SortedNames(), (std::vector<std::string>{"LOUD.PDF", "one.pdf", "two.pdf"}));
    EXPECT_EQ(Cell(2, kNameColumn), "LOUD.PDF") << "the dropped file comes after the folder's files";
    EXPECT_EQ(Cell(2, kPagesColumn), "4");
}

// One entry dropped alone: how to make it, its name under the work folder, the expected result of
// the drop, and which single message it should cause.
struct DropCase {
    const char* name;
    void (*make)(const std::string& path);  // makes the dropped entry
    const char* dropped;
    bool accepted;
    enum Told { kNothingAdded, kRefusedByName, kCannotTravel } told;  // the one message shown
};

void PrintTo(const DropCase& c, std::ostream* out) { *out << c.name; }

void MakeEmptyFolder(const std::string& p) { std::filesystem::create_directory(p); }
void MakeText(const std::string& p) { fixtures::WriteTextFile(p, "text\n"); }
void MakeTextInItsFolder(const std::string& p) {
    std::filesystem::create_directories(std::filesystem::path(p).parent_path());
    MakeText(p);
}
// If the fifo cannot be made, the ASSERT fails the test and returns from this helper.
void MakeFifo(const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }
void MakePdf(const std::string& p) { fixtures::WritePlainPdf(p, 1); }
// The link carries a PDF name, but what it points to is a fifo rather than a regular file.
void MakeLinkToFifo(const std::string& p) {
    MakeFifo(p + ".target");
    std::filesystem::create_symlink(p + ".target", p);
}

class DropCaseTest : public DropTest, public ::testing::WithParamInterface<DropCase> {};

// Every case ends with exactly one message and no row. Only the empty folder makes the drop return
// false.
TEST_P(DropCaseTest, ARefusedEntryAddsNoRow) {
    const DropCase& c = GetParam();
    const std::string path = Path(c.dropped);
    c.make(path);
    guitest::DialogRecorder dialogs;
    EXPECT_EQ(Drop({path}), c.accepted);
    // Built from the product's file-type string so that it follows the product; the literal text
    // is checked in TheNoFilesMessageReadsWithTheProductsFileType.
    const std::string nothingAdded = "No " + Utf8(DomainProduct::GetStrProductProcessFileType()) + " Files Added !";
    const std::string expected = c.told == DropCase::kRefusedByName  ? Refusal(path)
                                 : c.told == DropCase::kCannotTravel ? Untravelled({path})
                                                                     : nothingAdded;
    EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{expected}));
    EXPECT_EQ(list_->GetItemCount(), 0);
}

// "v1.pdf/readme" puts the PDF-like part in the folder's name and leaves the file without an
// extension. Both the fifo and the link to one carry PDF names yet are refused by name. "a|b.pdf"
// is a readable PDF refused only for its separator.
INSTANTIATE_TEST_SUITE_P(
    Entries, DropCaseTest,
    ::testing::Values(DropCase{"EmptyFolder", MakeEmptyFolder, "empty", false, DropCase::kNothingAdded},
                      DropCase{"TextFile", MakeText, "readme.txt", true, DropCase::kRefusedByName},
                      DropCase{"DottedFolderNoExtension", MakeTextInItsFolder, "v1.pdf/readme", true,
                               DropCase::kRefusedByName},
                      DropCase{"Fifo", MakeFifo, "x.pdf", true, DropCase::kRefusedByName},
                      DropCase{"LinkToFifo", MakeLinkToFifo, "link.pdf", true, DropCase::kRefusedByName},
                      DropCase{"SeparatorInName", MakePdf, "a|b.pdf", true, DropCase::kCannotTravel}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

// Linux names are bytes: a PDF in a folder named in Latin-1 is added, whether
// the file or the folder is dropped.
TEST_F(DropTest, AFolderWhoseNameIsNoUtf8AndTheFileInItAreAdded) {
    const std::string folder = Path(fixtures::kLatin1Name);
    std::filesystem::create_directory(folder);
    fixtures::WritePlainPdf(folder + "/good.pdf", 3);
    guitest::DialogRecorder dialogs;

    // The same file is dropped first on its own and then through its folder, so two rows are
    // expected.
    EXPECT_TRUE(Drop({folder + "/good.pdf"}));
    EXPECT_TRUE(Drop({folder}));

    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{});
    ASSERT_EQ(Names(), (std::vector<std::string>{"good.pdf", "good.pdf"}));
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(Cell(row, kPagesColumn), "3");
        // The stored path must give back the folder's exact bytes, so no conversion may have
        // changed them.
        EXPECT_EQ(fixtures::PathBytes(list_->GetString(row, kPathColumn)), folder + "/good.pdf");
    }
}

// Files whose names hold "|" cannot travel in a path list: the user is told
// of all of them in one message, after the refusals, whether they were
// dropped or found in a dropped folder.
TEST_F(DropTest, FilesWithASeparatorInTheirNamesAreNamedTogetherInOneMessage) {
    std::filesystem::create_directory(Path("folder"));
    fixtures::WritePlainPdf(Path("folder/ok.pdf"), 1);
    fixtures::WritePlainPdf(Path("folder/a|b.pdf"), 1);
    fixtures::WritePlainPdf(Path("c|d.pdf"), 1);
    fixtures::WriteTextFile(Path("readme.txt"), "read me\n");
    guitest::DialogRecorder dialogs;

    EXPECT_TRUE(Drop({Path("folder"), Path("c|d.pdf"), Path("readme.txt")}));

    // The refusal of readme.txt comes first although it was dropped last. The one separator
    // message then lists a|b.pdf, found in the folder, before c|d.pdf, which was dropped directly.
    EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{Refusal(Path("readme.txt")),
                                                            Untravelled({Path("folder/a|b.pdf"), Path("c|d.pdf")})}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"ok.pdf"}));
}

// Told about its only file, a folder does not also get "No ... Files Added !".
TEST_F(DropTest, AFolderWhoseOnlyPdfCannotTravelGetsOneMessage) {
    std::filesystem::create_directory(Path("folder"));
    fixtures::WritePlainPdf(Path("folder/a|b.pdf"), 1);
    guitest::DialogRecorder dialogs;

    // Accepted even though no row is added: the file was counted, so the drop is not refused.
    EXPECT_TRUE(Drop({Path("folder")}));

    EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{Untravelled({Path("folder/a|b.pdf")})}));
    EXPECT_TRUE(Names().empty());
}

TEST_F(DropTest, TheNoFilesMessageReadsWithTheProductsFileType) {
    MakeEmptyFolder(Path("empty"));
    guitest::DialogRecorder dialogs;
    EXPECT_FALSE(Drop({Path("empty")}));
    // The full text expected for this product, with its file type written into the message.
    EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{"No PDF files(*.pdf) Files Added !"}));
}

TEST_F(DropTest, APdfBesideAFolderWithoutPdfsIsAddedSilently) {
    std::filesystem::create_directory(Path("nopdf"));
    fixtures::WriteTextFile(Path("nopdf/a.txt"), "a\n");
    fixtures::WritePlainPdf(Path("a.pdf"), 1);
    guitest::DialogRecorder dialogs;
    // A folder without PDFs next to a PDF that is added causes no message at all.
    EXPECT_TRUE(Drop({Path("a.pdf"), Path("nopdf")}));
    EXPECT_TRUE(dialogs.Dialogs().empty());
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.pdf"}));
}

TEST_F(DropTest, AFifoInsideADroppedFolderIsLeftOutWithoutBeingOpened) {
    std::filesystem::create_directory(Path("folder"));
    fixtures::WritePlainPdf(Path("folder/a.pdf"), 1);
    // Opening a fifo for reading blocks until a writer appears, so the test only finishes if the
    // fifo is never opened. Inside a folder it is left out without a message.
    ASSERT_EQ(::mkfifo(Path("folder/pipe.pdf").c_str(), 0600), 0);
    guitest::DialogRecorder dialogs;
    EXPECT_TRUE(Drop({Path("folder")}));
    EXPECT_TRUE(dialogs.Messages().empty());
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.pdf"}));
}

TEST_F(DropTest, AFifoNamedInAPathListIsRefusedWithoutBeingOpened) {
    ASSERT_EQ(::mkfifo(Path("pipe.pdf").c_str(), 0600), 0);
    guitest::DialogRecorder dialogs;
    // Goes through AddFiles with a path list ending in "|", so the drop's own checks are bypassed.
    // Here the fifo gets the "may be destroyed" message instead.
    list_->AddFiles(wxString::FromUTF8(Path("pipe.pdf")) + "|");
    EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{" Fail to open pipe.pdf, it may be destroyed!"}));
    EXPECT_TRUE(Names().empty());
}

TEST_F(DropTest, BackslashesStayInTheFileName) {
    // A backslash is an ordinary character in a Linux file name; both the path cell and the name
    // cell must keep it.
    fixtures::WritePlainPdf(Path("back\\slash.pdf"), 1);
    guitest::DialogRecorder dialogs;
    EXPECT_TRUE(Drop({Path("back\\slash.pdf")}));
    EXPECT_TRUE(dialogs.Dialogs().empty());
    EXPECT_EQ(Cell(0, kPathColumn), Path("back\\slash.pdf"));
    EXPECT_EQ(Cell(0, kNameColumn), "back\\slash.pdf");
}

}  // namespace
}  // namespace listtest
