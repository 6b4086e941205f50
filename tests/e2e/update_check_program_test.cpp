// The update check in the real program: Help > "Check for Update" against a
// server on this machine, slow or hostile, or with no address to ask, and
// the boxes the user then meets.  The program reads its option file from
// next to its executable, so each test runs a copy of the program's folder
// with an option file of its own.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

std::string Answer(const std::string& version) {
    return "<versions><product name=\"Maroquil PDF Vantelix\" version=\"" + version + "\"/></versions>";
}

std::string Repeat(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// A box as it looks on the screen.
struct BoxShot {
    xsession::WindowInfo where;
    std::vector<unsigned> pixels;
};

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

    // The program's shown windows other than the main window.
    std::vector<xsession::WindowInfo> Boxes() const {
        std::vector<xsession::WindowInfo> boxes;
        for (const xsession::WindowInfo& window : xsession::ShownWindows(program_.pid()))
            if (window.id != frame_ && window.width > 1) boxes.push_back(window);
        return boxes;
    }

    static std::string Describe(const std::vector<xsession::WindowInfo>& boxes) {
        std::string text;
        for (const xsession::WindowInfo& box : boxes)
            text += "\"" + box.title + "\" " + std::to_string(box.width) + "x" + std::to_string(box.height) + "; ";
        return text;
    }

    // The one box the check brings, within `timeoutMs` of choosing it: it
    // lies on the screen, no other shows with it, it closes with OK, and no
    // other follows it.
    BoxShot TakeTheOnlyBox(int timeoutMs) {
        BoxShot shot;
        std::vector<xsession::WindowInfo> boxes;
        if (!PollFor([&] { return !(boxes = Boxes()).empty(); }, timeoutMs)) {
            ADD_FAILURE() << "no box within " << timeoutMs << " ms\n" << Errors();
            return shot;
        }
        Sleep(700);  // drawn, and time for a second box to show
        boxes = Boxes();
        EXPECT_EQ(boxes.size(), 1u) << Describe(boxes);
        if (boxes.empty()) return shot;
        shot.where = xsession::Geometry(boxes[0].id);
        const xsession::WindowInfo screen = xsession::ScreenGeometry();
        EXPECT_TRUE(shot.where.x >= 0 && shot.where.y >= 0 && shot.where.x + shot.where.width <= screen.width &&
                    shot.where.y + shot.where.height <= screen.height)
            << "a box past the screen: " << shot.where.width << "x" << shot.where.height << " at " << shot.where.x
            << "," << shot.where.y;
        int width = 0, height = 0;
        shot.pixels = xsession::Capture(boxes[0].id, &width, &height);
        for (const xsession::WindowInfo& box : boxes) {
            Focus(box.id);
            EXPECT_TRUE(Xdotool({"key", "alt+o"}));  // OK
            EXPECT_TRUE(xsession::WaitForWindowGone(program_.pid(), box.id, 5000)) << "the box stays";
        }
        Sleep(1500);
        EXPECT_TRUE(Boxes().empty()) << "another box followed: " << Describe(Boxes());
        return shot;
    }

    // The second box is the first one again, pixel for pixel.
    static void ExpectSameBox(const BoxShot& first, const BoxShot& second) {
        ASSERT_EQ(first.where.width, second.where.width);
        ASSERT_EQ(first.where.height, second.where.height);
        ASSERT_EQ(first.pixels.size(), second.pixels.size());
        long difference = 0;
        for (size_t i = 0; i < first.pixels.size(); ++i)
            difference += PixelDifference(first.pixels[i], second.pixels[i]);
        EXPECT_LT(difference, 3L * static_cast<long>(first.pixels.size())) << "another box";
    }

    // What the server answers gives the failure box, as quickly as an
    // unreachable server's, which is asked next for comparison: the check
    // is then usable again.
    void ExpectTheFailureFor(const std::string& answer) {
        auto server = std::make_unique<fixtures::LocalHttpServer>(kDocumentPath, answer);
        StartProgram(InstallWithUpdateBase("http://127.0.0.1:" + std::to_string(server->port()) + "/vantelix"));
        ChooseCheckForUpdate();
        const BoxShot answered = TakeTheOnlyBox(5000);
        ASSERT_EQ(server->requests(), 1);
        server.reset();
        ChooseCheckForUpdate();
        const BoxShot unreachable = TakeTheOnlyBox(5000);
        ExpectSameBox(answered, unreachable);
        CloseAndExpectExit();
    }
};

// 600 bytes froze the window for seconds and then opened a box far wider
// than the screen.
TEST_F(UpdateCheckProgramTest, AnAnswerThatExpandsThroughEntitiesFailsAtOnce) {
    const std::string answer = fixtures::EntityExpandingAnswer(6);  // 10 MB of digits
    ASSERT_LT(answer.size(), 700u);
    ExpectTheFailureFor(answer);
}

TEST_F(UpdateCheckProgramTest, AVersionTooLongToBeOneFailsInABoxOnTheScreen) {
    ExpectTheFailureFor(Answer(std::string(60000, '9')));
}

TEST_F(UpdateCheckProgramTest, AVersionOfManyLinesFailsInABoxOnTheScreen) {
    ExpectTheFailureFor(Answer("9" + Repeat("&#10;", 60) + "9"));
}

// The toolkit's parser showed its own technical box before the failure.
TEST_F(UpdateCheckProgramTest, AMalformedAnswerShowsOnlyTheFailure) {
    ExpectTheFailureFor("<versions><product name=\"Maroquil PDF Vantelix\" version=\"2.2.0\"></versions>");
}

// With nothing it can ask, the check went dead for the session without a word.
class CheckThatCannotStartTest : public UpdateCheckProgramTest,
                                 public ::testing::WithParamInterface<const char*> {};

TEST_P(CheckThatCannotStartTest, SaysSoAndCanBeChosenAgain) {
    const std::string update = GetParam();
    const std::string program = InstallWithUpdateBase(update);
    if (update == "no option file") fs::remove(fs::path(program).parent_path() / "option.cfg");
    StartProgram(program);
    ChooseCheckForUpdate();
    const BoxShot first = TakeTheOnlyBox(5000);
    ChooseCheckForUpdate();
    const BoxShot again = TakeTheOnlyBox(5000);
    ExpectSameBox(first, again);
    CloseAndExpectExit();
}

const char* const kCannotStartNames[] = {"NoOptionFile", "Https", "NotAnAddress"};

INSTANTIATE_TEST_SUITE_P(Addresses, CheckThatCannotStartTest,
                         ::testing::Values("no option file", "https://127.0.0.1:1/vantelix", "not an address"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(kCannotStartNames[info.index]);
                         });

// The toolkit's parser showed a technical box at start-up; the file is reset
// without a word.
TEST_F(UpdateCheckProgramTest, ASettingsFileOfInvalidUtf8IsResetWithoutABox) {
    fixtures::WriteTextFile(SettingsFile(), "<setting><last-convert-dir>caf\xE9</last-convert-dir>"
                                            "<last-output-dir>" + outDir_ + "</last-output-dir></setting>");
    StartProgram();
    Sleep(1500);
    EXPECT_TRUE(Boxes().empty()) << Describe(Boxes());
    EXPECT_EQ(fixtures::ReadFileBytes(SettingsFile()),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<setting>\n   <last-convert-dir></last-convert-dir>\n"
              "   <last-output-dir></last-output-dir>\n</setting>\n");
    CloseAndExpectExit();
}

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
