// The update check in the real program: Help > "Check for Update" against a
// slow server on this machine, with the window closed while the check is
// still waiting for the answer.  The program reads its option file from next
// to its executable, so each test runs a copy of the program's folder with
// an option file of its own.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "e2e/program_fixture.h"
#include "e2e/x_session.h"
#include "support/local_http_server.h"

namespace {

namespace fs = std::filesystem;
using namespace e2e;
using xsession::Xdotool;

const char kDocumentPath[] = "/vantelix-update.xml";
const std::string kSameVersion =
    "<versions><product name=\"Maroquil PDF Vantelix\" version=\"2.1.4\"/></versions>";

class UpdateCheckProgramTest : public ProgramTest {
protected:
    // The program and its theme copied into a folder of the test's own, with
    // an option file whose update base is `updateBase`; the copy's path.
    std::string InstallWithUpdateBase(const std::string& updateBase) {
        const fs::path built = fs::path(ProgramPath()).parent_path();
        const fs::path install = home_.File("install");
        fs::create_directories(install / "Themes");
        fs::copy_file(built / "vantelix", install / "vantelix");
        for (const char* name : {"face.xml", "default.zip"})
            fs::copy_file(built / "Themes" / name, install / "Themes" / name);
        fixtures::WriteTextFile((install / "option.cfg").string(),
                                "<option><address><help/><home/><support/><register/><update>" + updateBase +
                                    "</update><product/><store/></address></option>");
        return (install / "vantelix").string();
    }

    // Help > "Check for Update": the third item, past two separators.
    void ChooseCheckForUpdate() {
        Focus(frame_);
        ASSERT_TRUE(Xdotool({"key", "alt+h"}));
        Sleep(300);
        ASSERT_TRUE(Xdotool({"key", "Down", "Down", "Return"}));
    }

    std::string SettingsFile() const { return userDir_ + "/VERANTH_KELD.cfg"; }
};

TEST_F(UpdateCheckProgramTest, ClosingTheWindowWhileTheCheckWaitsEndsTheProgramAndWritesTheSettings) {
    fixtures::LocalHttpServer server(kDocumentPath, kSameVersion, fixtures::HttpPace{2500, 0});
    StartProgram(InstallWithUpdateBase("http://127.0.0.1:" + std::to_string(server.port()) + "/vantelix"));
    // Gone while the program runs: only its exit can bring it back.
    fs::remove(SettingsFile());

    ChooseCheckForUpdate();
    ASSERT_TRUE(PollFor([&] { return server.requests() == 1; }, 10000)) << "no update request\n" << Errors();
    ASSERT_TRUE(xsession::SendDeleteWindow(frame_));

    int status = -1;
    ASSERT_TRUE(program_.WaitExit(30000, &status))
        << "the program did not end; its windows: " << xsession::ShownWindows(program_.pid()).size();
    EXPECT_EQ(status, 0) << Errors();
    const std::string settings = fixtures::ReadFileBytes(SettingsFile());
    EXPECT_NE(settings.find("<last-convert-dir>" + files_->path() + "</last-convert-dir>"), std::string::npos)
        << settings;
    EXPECT_NE(settings.find("<last-output-dir>" + outDir_ + "</last-output-dir>"), std::string::npos) << settings;
}

}  // namespace
