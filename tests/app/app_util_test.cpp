#include "app/app_util.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include "app_test_support.h"
#include "support/gui_test.h"

namespace {

// Puts a stand-in "xdg-open" first on PATH that writes the number of its
// arguments and each argument on a line of its own.
class RecordingOpener {
public:
    RecordingOpener() : previousPath_(std::getenv("PATH")) {
        const std::string script = dir_.File("xdg-open");
        fixtures::WriteTextFile(script,
                                "#!/bin/sh\n"
                                "{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > \"" +
                                    dir_.File("record.tmp") + "\"\n"
                                    "mv \"" + dir_.File("record.tmp") + "\" \"" + dir_.File("record") + "\"\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        setenv("PATH", (dir_.path() + ":" + previousPath_).c_str(), 1);
    }
    ~RecordingOpener() { setenv("PATH", previousPath_.c_str(), 1); }

    // What the stand-in recorded, waiting for it to run; empty on time-out.
    std::string Record() {
        for (int i = 0; i < 200 && !std::filesystem::exists(dir_.File("record")); ++i) {
            guitest::Pump(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return fixtures::ReadFileBytes(dir_.File("record"));
    }

private:
    fixtures::TempDir dir_;
    std::string previousPath_;
};

TEST(OpenFolderTest, FolderWithBlanksAndQuotesIsOneArgument) {
    fixtures::TempDir target;
    const std::string folder = target.File("my \"odd\" folder's name; $(x)");
    std::filesystem::create_directory(folder);
    RecordingOpener opener;
    AppUtil::OpenFolder(wxString::FromUTF8(folder));
    EXPECT_EQ(opener.Record(), "1\n" + folder + "\n");
}

TEST(OpenFolderTest, RelativeFolderIsMadeAbsoluteSoItIsNeverAnOption) {
    RecordingOpener opener;
    AppUtil::OpenFolder("--help");
    const std::string cwd = std::filesystem::current_path().string();
    EXPECT_EQ(opener.Record(), "1\n" + cwd + "/--help\n");
}

TEST(InstallFolderTest, IsTheFolderOfTheRunningProgram) {
    const wxString exe = wxStandardPaths::Get().GetExecutablePath();
    EXPECT_EQ(AppUtil::getInstallDirectory() + "/" + wxFileName(exe).GetFullName(), exe);
    AppUtil::SetInstallDirectoryOverride("/opt/elsewhere");
    EXPECT_EQ(AppUtil::getAppRunDirectory(), "/opt/elsewhere");
    AppUtil::SetInstallDirectoryOverride(wxEmptyString);
}

}  // namespace
