// Files reach the list as a path list: each usable PDF becomes a row, every
// other file gets its own message, in order, and the folder of every path is
// remembered.
#include <filesystem>

#include <wx/filedlg.h>

#include "app/domain_config.h"
#include "app/product.h"
#include "app/run_state.h"
#include "job/file_probe.h"
#include "list/list_test_support.h"
#include "support/odd_names.h"

namespace listtest {
namespace {

std::vector<std::string> gProbedFolders;

// The product's probe, except that files named "odd.pdf" and "two.pdf" are
// answered with the codes 6 and 2, which real files do not give.  Records
// the remembered folder at each call.
wxArrayString ScriptedProbe(const wxString& path) {
    gProbedFolders.push_back(Utf8(kConfig->GetLastConvertDir()));
    wxArrayString row = VERANTH_FileFilter(path);
    if (path.EndsWith("/odd.pdf")) row[5] = "6";
    if (path.EndsWith("/two.pdf")) row[5] = "2";
    return row;
}

wxString PathList(const std::vector<std::string>& paths) {
    wxString list;
    for (const auto& p : paths) list += wxString::FromUTF8(p) + "|";
    return list;
}

class AddFilesTest : public ListTest {};

TEST_F(AddFilesTest, UsableFilesBecomeRowsAndEveryOtherFileGetsItsMessageInOrder) {
    std::filesystem::create_directory(Path("zero"));
    fixtures::WritePlainPdf(Path("good.pdf"), 3);
    fixtures::WriteProtectedPdf(Path("locked.pdf"), "u", "o");
    fixtures::WriteTextFile(Path("broken.pdf"), "%PDF-1.4 not really a pdf\n");
    fixtures::WritePlainPdf(Path("odd.pdf"), 1);
    fixtures::WritePlainPdf(Path("two.pdf"), 2);
    fixtures::WriteTextFile(Path("zero/empty.pdf"), "");
    list_->SetFileProcessCallback(ScriptedProbe);
    gProbedFolders.clear();

    guitest::DialogRecorder dialogs;
    list_->AddFiles(PathList({Path("good.pdf"), Path("locked.pdf"), Path("broken.pdf"), Path("odd.pdf"),
                              Path("two.pdf"), Path("zero/empty.pdf")}));

    const std::vector<std::string> expected = {
        "locked.pdf is already encrypted!",
        " Fail to open broken.pdf, it may be destroyed!",
        "odd.pdf can't support!",
        " It's not a valid file,file size is 0KB.  \n" + Path("zero/empty.pdf"),
    };
    EXPECT_EQ(dialogs.Messages(), expected);
    for (const auto& d : dialogs.Dialogs()) {
        EXPECT_EQ(d.caption, Utf8(GetDialogTitle()));
        EXPECT_TRUE(d.hasParent);
        EXPECT_EQ(d.style & (wxOK | wxCANCEL | wxICON_INFORMATION), wxOK | wxICON_INFORMATION);
    }

    ASSERT_EQ(Names(), (std::vector<std::string>{"good.pdf", "two.pdf"}));
    EXPECT_EQ(Cell(0, kSizeColumn), Utf8(QKGetFormatSizeFromBytes(std::filesystem::file_size(Path("good.pdf")))));
    EXPECT_EQ(Cell(0, kPagesColumn), "3");
    EXPECT_EQ(Cell(0, kPathColumn), Path("good.pdf"));
    EXPECT_EQ(Cell(0, kPasswordColumn), "");
    EXPECT_EQ(Cell(0, kCodeColumn), "0");
    EXPECT_EQ(Cell(1, kCodeColumn), "2");
    EXPECT_EQ(Cell(0, kStatusColumn), "");
    ASSERT_NE(StatusRenderer(0), nullptr);
    EXPECT_EQ(Utf8(StatusRenderer(0)->GetDrawStr()), "");
    EXPECT_EQ(StatusRenderer(0)->progressPercent, 0);
    EXPECT_TRUE(list_->GetGrid()->IsReadOnly(0, kNameColumn));
    EXPECT_EQ(Flags(), (std::vector<int>{0, 0}));

    // Each probed file's folder was remembered before the probe ran, and
    // the refused last file's folder is the one left.
    EXPECT_EQ(gProbedFolders, std::vector<std::string>(5, files_->path()));
    EXPECT_EQ(Utf8(kConfig->GetLastConvertDir()), Path("zero"));
}

// Linux names are bytes: a PDF in a folder named in Latin-1 becomes a row like
// any other, and that folder is the one remembered, byte for byte.
TEST_F(AddFilesTest, AFileInAFolderWhoseNameIsNoUtf8BecomesARow) {
    const std::string folder = Path(fixtures::kLatin1Name);
    std::filesystem::create_directory(folder);
    fixtures::WritePlainPdf(folder + "/good.pdf", 2);
    guitest::DialogRecorder dialogs;

    list_->AddFiles(fixtures::ToolkitPath(folder + "/good.pdf") + "|");

    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{});
    ASSERT_EQ(Names(), (std::vector<std::string>{"good.pdf"}));
    EXPECT_EQ(Cell(0, kPagesColumn), "2");
    EXPECT_EQ(Cell(0, kSizeColumn), Utf8(QKGetFormatSizeFromBytes(std::filesystem::file_size(folder + "/good.pdf"))));
    EXPECT_EQ(fixtures::PathBytes(kConfig->GetLastConvertDir()), folder);
}

TEST_F(AddFilesTest, TheSameFileTwiceGivesTwoRowsWithTheirOwnDoneFlags) {
    fixtures::WritePlainPdf(Path("a.pdf"), 1);
    guitest::DialogRecorder dialogs;
    list_->AddFiles(PathList({Path("a.pdf"), Path("a.pdf")}));
    EXPECT_TRUE(dialogs.Dialogs().empty());
    ASSERT_EQ(Names(), (std::vector<std::string>{"a.pdf", "a.pdf"}));

    Report(1, kRenderFinished);
    EXPECT_EQ(Flags(), (std::vector<int>{0, 1}));
}

TEST_F(AddFilesTest, NothingIsAddedFromAnEmptyListOrWithoutAProbe) {
    fixtures::WritePlainPdf(Path("a.pdf"), 1);
    guitest::DialogRecorder dialogs;
    list_->AddFiles("");
    list_->SetFileProcessCallback(nullptr);
    list_->AddFiles(PathList({Path("a.pdf")}));
    EXPECT_EQ(list_->GetItemCount(), 0);
    EXPECT_TRUE(Flags().empty());
    EXPECT_TRUE(dialogs.Dialogs().empty());
}

TEST_F(AddFilesTest, TheAddCommandOpensTheDialogAtTheRememberedFolderAndACancelAddsNothing) {
    kConfig->SetLastConvertDir(wxString::FromUTF8(files_->path()));
    guitest::DialogRecorder dialogs(wxID_CANCEL);
    wxString startFolder;
    dialogs.OnDialog([&](wxDialog* dialog) {
        if (auto* files = dynamic_cast<wxFileDialog*>(dialog)) startFolder = files->GetDirectory();
    });
    Command(listcmd::kAddFiles);
    ASSERT_EQ(dialogs.Dialogs().size(), 1u);
    EXPECT_EQ(Utf8(startFolder), files_->path());
    EXPECT_EQ(list_->GetItemCount(), 0);
}

}  // namespace
}  // namespace listtest
