/*
 * Tests the AppUtil launch helpers and the install-folder lookup. A recording opener captures what
 * would have been started. Each record is "1", then the argument, each on its own line, so a
 * folder or address holding blanks, quotes or shell syntax must arrive as one argument, exactly as
 * given.
 */
#include "app/app_util.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include "app/system_path.h"
#include "app_test_support.h"
#include "support/recording_opener.h"

namespace {

TEST(OpenFolderTest, FolderWithBlanksAndQuotesIsOneArgument) {
    fixtures::TempDir target;
    const std::string folder = target.File("my \"odd\" folder's name; $(x)");
    std::filesystem::create_directory(folder);
    guitest::RecordingOpener opener;
    AppUtil::OpenFolder(wxString::FromUTF8(folder));
    EXPECT_EQ(opener.FirstStart(), "1\n" + folder + "\n");
}

// "café" in Latin-1, as an old archive leaves it: the opener gets the
// folder's own bytes, not a UTF-8 text of the characters standing for them.
TEST(OpenFolderTest, AFolderNamedInLatin1ReachesTheOpenerWithItsBytes) {
    fixtures::TempDir target;
    const std::string folder = target.File("caf\xe9");
    std::filesystem::create_directory(folder);
    guitest::RecordingOpener opener;
    // PathFromSystem turns the raw name into a wxString, and the opener must get back the original
    // bytes, including the é byte.
    AppUtil::OpenFolder(PathFromSystem(folder.c_str()));
    EXPECT_EQ(opener.FirstStart(), "1\n" + folder + "\n");
}

TEST(OpenFolderTest, RelativeFolderIsMadeAbsoluteSoItIsNeverAnOption) {
    guitest::RecordingOpener opener;
    // A relative name that looks like an option is joined to the working folder, so it begins with
    // "/".
    AppUtil::OpenFolder("--help");
    const std::string cwd = std::filesystem::current_path().string();
    EXPECT_EQ(opener.FirstStart(), "1\n" + cwd + "/--help\n");
}

TEST(OpenUrlTest, AddressIsOneArgument) {
    guitest::RecordingOpener opener;
    EXPECT_TRUE(AppUtil::OpenUrl("http://help.example/a b?x=1&y=$(z)"));
    EXPECT_EQ(opener.FirstStart(), "1\nhttp://help.example/a b?x=1&y=$(z)\n");
}

// Nothing is recorded, and the call reports failure.
TEST(OpenUrlTest, EmptyAddressStartsNothing) { EXPECT_FALSE(AppUtil::OpenUrl("")); }

TEST(InstallFolderTest, IsTheFolderOfTheRunningProgram) {
    const wxString exe = wxStandardPaths::Get().GetExecutablePath();
    // The install folder plus the executable's file name must give back the executable's path.
    EXPECT_EQ(AppUtil::getInstallDirectory() + "/" + wxFileName(exe).GetFullName(), exe);
    AppUtil::SetInstallDirectoryOverride("/opt/elsewhere");
    EXPECT_EQ(AppUtil::getAppRunDirectory(), "/opt/elsewhere");
    // An empty override restores the real lookup for the tests that follow.
    AppUtil::SetInstallDirectoryOverride(wxEmptyString);
}

}  // namespace
