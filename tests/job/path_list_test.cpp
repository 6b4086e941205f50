// Path lists from arrays, folder scans and the add-files dialog.
#include "job/path_list.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtk/gtk.h>

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/tokenzr.h>

#include "app/product.h"
#include "app/product_hooks.h"
#include "job_test_support.h"
#include "support/dialog_recorder.h"
#include "support/odd_names.h"

namespace {

namespace fs = std::filesystem;

// What a file dialog was shown with, beside what the recorder keeps of it.
struct ShownFileDialog {
    // The message, style bits, starting folder and wildcard the file dialog was built with,
    // captured when it is shown.
    wxString message;
    long style = 0;
    wxString directory;
    wxString wildcard;
};

// Hooks into the recorder so every wxFileDialog shown adds one entry to shown, and other dialog
// classes are skipped. shown is captured by reference, so it must outlive every dialog the
// recorder sees.
void RecordFileDialogs(guitest::DialogRecorder& dialogs, std::vector<ShownFileDialog>& shown) {
    dialogs.OnDialog([&shown](wxDialog* dialog) {
        auto* files = dynamic_cast<wxFileDialog*>(dialog);
        if (!files) return;
        shown.push_back({files->GetMessage(), files->GetWindowStyle(), files->GetDirectory(), files->GetWildcard()});
    });
}

// Builds the array from UTF-8 literals, keeping their order.
wxArrayString Paths(std::initializer_list<const char*> paths) {
    wxArrayString array;
    for (const char* p : paths) array.Add(wxString::FromUTF8(p));
    return array;
}

// The one message that names the files a path list cannot carry.
std::string Untravelled(std::initializer_list<std::string> paths) {
    // The heading followed by one line per path, in the order given. With an empty list it yields
    // the heading alone, which AcceptChosenFilesTest then extends itself.
    std::string text = "These files cannot be added because their names contain \"|\":";
    for (const std::string& path : paths) text += "\n" + path;
    return text;
}

std::vector<std::string> Split(const wxString& seq) {
    std::vector<std::string> parts;
    // The escape character is '\0', so wxSplit keeps backslashes as ordinary characters. A
    // trailing "|" gives a final empty part.
    for (const wxString& part : wxSplit(seq, '|', '\0')) parts.push_back(part.utf8_string());
    return parts;
}

using PathListTest = jobtest::JobTest;

TEST_F(PathListTest, AppendAddsEachPathWithItsSeparatorInOrder) {
    // The list starts with an entry, so appending must keep what is already there.
    wxString seq = "/kept.pdf|";
    guitest::DialogRecorder dialogs;

    // Five paths go in. The two containing "|" are left out and named together in a single
    // message, and the backslash path stays as it is.
    AppendFilePathSeq(Paths({"/a/b.pdf", "/c d/e\\f.pdf", "/bad|name.pdf", "/g.pdf", "/worse|one.pdf"}), seq);

    // A backslash is a file-name character here; a "|" cannot travel in a
    // list, and the paths left out are named together in one message.
    EXPECT_EQ(seq, "/kept.pdf|/a/b.pdf|/c d/e\\f.pdf|/g.pdf|");
    ASSERT_EQ(dialogs.Messages(), std::vector<std::string>{Untravelled({"/bad|name.pdf", "/worse|one.pdf"})});
    const guitest::RecordedDialog& refusal = dialogs.Dialogs()[0];
    EXPECT_EQ(refusal.caption, GetDialogTitle().utf8_string());
    // Only the button and icon bits are compared, so other style flags do not matter.
    EXPECT_EQ(refusal.style & (wxOK | wxCANCEL | wxYES_NO | wxICON_MASK), wxOK | wxICON_INFORMATION);
    EXPECT_FALSE(refusal.hasParent);
}

TEST_F(PathListTest, FolderScanTakesTheFolderOwnVisibleMatchingFiles) {
    fixtures::TempDir dir;
    // Of these, only a.pdf and B.PDF should count: the pattern matches case-insensitively, the
    // hidden file and note.txt are skipped, and odd|name.pdf is reported. sub/c.pdf shows the scan
    // does not recurse.
    for (const char* name : {"a.pdf", "B.PDF", ".hidden.pdf", "note.txt", "odd|name.pdf"})
        fixtures::WriteTextFile(dir.File(name), "x");
    fs::create_directory(dir.File("sub"));
    fixtures::WriteTextFile(dir.File("sub/c.pdf"), "x");
    wxString seq = "/kept.pdf|";
    guitest::DialogRecorder dialogs;

    const int count = CreateFilePathSeqFromFolder(Paths({"*.pdf"}), wxString::FromUTF8(dir.path()), seq);

    EXPECT_EQ(count, 2);
    // The file a path list cannot carry is not left out without a word.
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{Untravelled({dir.File("odd|name.pdf")})});
    std::vector<std::string> parts = Split(seq);
    // Four parts: the kept entry, the two files and the empty piece after the last separator.
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0], "/kept.pdf");
    EXPECT_EQ(parts[3], "") << "every path ends in a separator";
    // The scan order is not fixed, so the two new entries are sorted. "B.PDF" sorts before "a.pdf"
    // in byte order.
    std::sort(parts.begin() + 1, parts.begin() + 3);
    EXPECT_EQ(parts[1], dir.File("B.PDF"));
    EXPECT_EQ(parts[2], dir.File("a.pdf"));
}

TEST_F(PathListTest, FolderScanHandsTheFilesItCannotListToItsCaller) {
    fixtures::TempDir dir;
    for (const char* name : {"a.pdf", "b|c.pdf", "d|e.pdf"}) fixtures::WriteTextFile(dir.File(name), "x");
    wxArrayString untravelled;
    untravelled.Add("/earlier|one.pdf");
    wxString seq;
    guitest::DialogRecorder dialogs;

    // With a list passed in, the two "|" paths are appended after the existing entry instead of
    // being shown, and the return value counts only the one file listed.
    EXPECT_EQ(CreateFilePathSeqFromFolder(Paths({"*.pdf"}), wxString::FromUTF8(dir.path()), seq, &untravelled), 1);

    EXPECT_TRUE(dialogs.Dialogs().empty()) << "the caller names them with the others of its drop";
    EXPECT_EQ(seq, wxString::FromUTF8(dir.File("a.pdf") + "|"));
    ASSERT_EQ(untravelled.size(), 3u);
    EXPECT_EQ(untravelled[0], "/earlier|one.pdf");
    std::vector<std::string> added = {untravelled[1].utf8_string(), untravelled[2].utf8_string()};
    std::sort(added.begin(), added.end());
    EXPECT_EQ(added, (std::vector<std::string>{dir.File("b|c.pdf"), dir.File("d|e.pdf")}));
}

// Linux names are bytes: a folder named in Latin-1 is listed like any other,
// and its paths keep their bytes.
TEST_F(PathListTest, FolderScanListsAFolderWhoseNameIsNoUtf8) {
    fixtures::TempDir dir;
    const std::string folder = dir.File(fixtures::kLatin1Name);
    fs::create_directory(folder);
    fixtures::WriteTextFile(folder + "/good.pdf", "x");
    wxString seq;

    // The folder path goes in through ToolkitPath, and the listed path is turned back into bytes
    // with PathBytes, so the comparison is byte for byte.
    EXPECT_EQ(CreateFilePathSeqFromFolder(Paths({"*.pdf"}), fixtures::ToolkitPath(folder), seq), 1);

    const wxArrayString paths = SplitPathList(seq);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(fixtures::PathBytes(paths[0]), folder + "/good.pdf");
}

TEST_F(PathListTest, FolderScanCountsAFileOncePerMatchingPattern) {
    fixtures::TempDir dir;
    fixtures::WriteTextFile(dir.File("a.pdf"), "x");
    wxString seq;

    // Nothing is deduplicated: one file matching two patterns counts 2 and appears twice.
    EXPECT_EQ(CreateFilePathSeqFromFolder(Paths({"*.pdf", "*.pdf"}), wxString::FromUTF8(dir.path()), seq), 2);
    EXPECT_EQ(seq, wxString::FromUTF8(dir.File("a.pdf") + "|" + dir.File("a.pdf") + "|"));
}

// With no match the count is 0 and the list keeps exactly its old text.
TEST_F(PathListTest, FolderScanWithoutMatchesLeavesTheListAlone) {
    fixtures::TempDir dir;
    fixtures::WriteTextFile(dir.File("note.txt"), "x");
    wxString seq = "/kept.pdf|";

    EXPECT_EQ(CreateFilePathSeqFromFolder(Paths({"*.pdf"}), wxString::FromUTF8(dir.path()), seq), 0);
    EXPECT_EQ(seq, "/kept.pdf|");
}

TEST_F(PathListTest, FolderScanLeavesOutWhatIsNoRegularFile) {
    fixtures::TempDir dir;
    fixtures::WriteTextFile(dir.File("real.pdf"), "x");
    // A FIFO, a link to it and a link to /dev/null are all left out, while the link to the real
    // file is kept. So the regular-file check follows links, and the count is 2.
    ASSERT_EQ(mkfifo(dir.File("pipe.pdf").c_str(), 0600), 0);
    ASSERT_EQ(symlink(dir.File("pipe.pdf").c_str(), dir.File("link-to-pipe.pdf").c_str()), 0);
    ASSERT_EQ(symlink("/dev/null", dir.File("device.pdf").c_str()), 0);
    ASSERT_EQ(symlink(dir.File("real.pdf").c_str(), dir.File("link-to-real.pdf").c_str()), 0);
    wxString seq;

    EXPECT_EQ(CreateFilePathSeqFromFolder(Paths({"*.pdf"}), wxString::FromUTF8(dir.path()), seq), 2);
    std::vector<std::string> parts = Split(seq);
    // After sorting, the empty trailing part comes first.
    std::sort(parts.begin(), parts.end());
    EXPECT_EQ(parts, (std::vector<std::string>{"", dir.File("link-to-real.pdf"), dir.File("real.pdf")}));
}

struct ChoiceCase {
    std::string name;
    std::vector<const char*> chosen;
    wxString expectedList;
    // Listed in the order their message boxes appear.
    std::vector<const char*> refused;      // named in message boxes of their own, in order
    std::vector<std::string> untravelled;  // named together in one last message box
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class AcceptChosenFilesTest : public jobtest::JobTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(AcceptChosenFilesTest, RefusedFilesAreNamedAndLeftOut) {
    const ChoiceCase& c = GetParam();
    wxArrayString chosen;
    for (const char* p : c.chosen) chosen.Add(wxString::FromUTF8(p));
    // The recorder closes every dialog with OK, so one shown box per refused file does not block.
    guitest::DialogRecorder dialogs(wxID_OK);

    EXPECT_EQ(AcceptChosenFiles(chosen), c.expectedList);

    std::vector<std::string> expected;
    // The refusal text has its odd spacing on both sides of the line break, and it is matched
    // exactly.
    for (const char* path : c.refused) expected.push_back(" Fail to open file  \n " + std::string(path));
    if (!c.untravelled.empty()) {
        std::string text = Untravelled({});
        for (const std::string& path : c.untravelled) text += "\n" + path;
        expected.push_back(text);
    }
    EXPECT_EQ(dialogs.Messages(), expected);
    ASSERT_EQ(dialogs.Dialogs().size(), expected.size());
    for (const guitest::RecordedDialog& shown : dialogs.Dialogs()) {
        EXPECT_EQ(shown.className, "wxMessageDialog");
        EXPECT_EQ(shown.caption, GetDialogTitle().utf8_string());
        EXPECT_EQ(shown.style & (wxOK | wxCANCEL | wxYES_NO | wxICON_MASK), wxOK | wxICON_INFORMATION);
    }
}

// The extension check ignores case and looks at the file name only, so "/d.x/report" is refused.
// "/d/f|g.txt" lands among the refused files rather than the "|" list, which shows the extension
// is checked first.
INSTANTIATE_TEST_SUITE_P(
    Choices, AcceptChosenFilesTest,
    ::testing::Values(ChoiceCase{"UpperCaseExtension", {"/d/REPORT.PDF"}, "/d/REPORT.PDF|", {}, {}},
                      ChoiceCase{"SecondOfThreeRefused",
                                 {"/d/a.pdf", "/d/b.txt", "/d/c.pdf"},
                                 "/d/a.pdf|/d/c.pdf|",
                                 {"/d/b.txt"},
                                 {}},
                      ChoiceCase{"NoExtension", {"/d.x/report"}, "", {"/d.x/report"}, {}},
                      ChoiceCase{"BackslashKeptInMessageAndList",
                                 {"/d\\x.txt", "/d\\y.pdf"},
                                 "/d\\y.pdf|",
                                 {"/d\\x.txt"},
                                 {}},
                      ChoiceCase{"SeparatorInPath", {"/d/a|b.pdf", "/d/c.pdf"}, "/d/c.pdf|", {}, {"/d/a|b.pdf"}},
                      ChoiceCase{"SeparatorsNamedTogetherAfterTheRefusals",
                                 {"/d/a|b.pdf", "/d/x.txt", "/d/c|d.PDF", "/d/e.pdf", "/d/f|g.txt"},
                                 "/d/e.pdf|",
                                 {"/d/x.txt", "/d/f|g.txt"},
                                 {"/d/a|b.pdf", "/d/c|d.PDF"}}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

TEST_F(PathListTest, DialogAsksForExistingFilesOfTheProductType) {
    guitest::DialogRecorder dialogs(wxID_CANCEL);
    std::vector<ShownFileDialog> fileDialogs;
    RecordFileDialogs(dialogs, fileDialogs);

    // A cancelled dialog gives the empty list.
    EXPECT_EQ(AddFileDialog("/tmp"), "");

    ASSERT_EQ(dialogs.Dialogs().size(), 1u) << "a cancelled dialog shows no message";
    EXPECT_EQ(dialogs.Dialogs()[0].className, "wxFileDialog");
    ASSERT_EQ(fileDialogs.size(), 1u);
    const ShownFileDialog& d = fileDialogs[0];
    EXPECT_EQ(d.message, "Select One or More Files");
    EXPECT_EQ(d.directory, "/tmp");
    EXPECT_EQ(d.wildcard, DomainProduct::GetProductFilterFileType());
    // The window name is not checked: GTK's native dialog keeps a name of its own.
    const long wanted = wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE;
    // The wanted bits are masked out of the style, so extra style bits do not fail the test.
    EXPECT_EQ(d.style & wanted, wanted);
}

// GTK would match the patterns case-sensitively, and against the name it
// displays ("caf\ufffd.pdf (invalid encoding)" for a name in Latin-1): the
// dialog's one filter matches the bytes of the names instead, in any case.
TEST_F(PathListTest, DialogListsTheProductsFilesByTheBytesOfTheirNames) {
    // Names in Latin-1, mixed case, double extensions and "pdf" without a dot, each with whether
    // the filter must list it.
    const struct {
        const char* path;
        bool listed;
    } cases[] = {
        {"/d/lower.pdf", true},         {"/d/caf\xe9.pdf", true},  {"/d/CAF\xe9.PDF", true},
        {"/d/Scan.Pdf", true},          {"/caf\xe9/a.pdf", true},  {"/d/caf\xe9.pdf.txt", false},
        {"/d/notes.txt", false},        {"/d/pdf", false},          {"/d/a.pdfx", false},
    };
    guitest::DialogRecorder dialogs(wxID_CANCEL);
    std::vector<std::string> filterNames;
    std::vector<bool> listed;
    dialogs.OnDialog([&](wxDialog* dialog) {
        // Runs while the dialog is shown. It reads every filter from the GTK chooser, then runs
        // the active filter on each case the way GTK would, with both the byte file name and the
        // display name filled in.
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog->GetHandle());
        GSList* filters = gtk_file_chooser_list_filters(chooser);
        for (GSList* f = filters; f; f = f->next) filterNames.push_back(gtk_file_filter_get_name(GTK_FILE_FILTER(f->data)));
        g_slist_free(filters);
        GtkFileFilter* filter = gtk_file_chooser_get_filter(chooser);
        for (const auto& c : cases) {
            // g_filename_display_basename allocates the display form of the name; it is freed once
            // the filter has run.
            gchar* shown = g_filename_display_basename(c.path);
            GtkFileFilterInfo info{};
            info.contains = static_cast<GtkFileFilterFlags>(GTK_FILE_FILTER_FILENAME | GTK_FILE_FILTER_DISPLAY_NAME);
            info.filename = c.path;
            info.display_name = shown;
            // A missing active filter counts as not listed.
            listed.push_back(filter && gtk_file_filter_filter(filter, &info));
            g_free(shown);
        }
    });

    // The recorder cancels the dialog; only what the filter decided is checked here.
    AddFileDialog("/tmp");

    EXPECT_EQ(filterNames, std::vector<std::string>{"PDF files(*.pdf)"});
    ASSERT_EQ(listed.size(), std::size(cases));
    for (size_t i = 0; i < listed.size(); ++i) EXPECT_EQ(listed[i], cases[i].listed) << cases[i].path;
}

TEST_F(PathListTest, DialogClosedWithOkButNoFileGivesTheEmptyList) {
    guitest::DialogRecorder dialogs(wxID_OK);

    // Pressing OK with no file chosen also gives the empty list, after exactly one dialog.
    EXPECT_EQ(AddFileDialog("/tmp"), "");
    EXPECT_EQ(dialogs.Dialogs().size(), 1u);
}

}  // namespace
