// The Help menu's update check against a small HTTP server on this machine:
// the three answers, the product page opened through a stand-in browser,
// the menu item off until the answer has come, and answers that are no
// answer: too deep, too large, too slow.
#include <chrono>
#include <optional>
#include <ostream>
#include <thread>

#include "app/bounded_xml.h"
#include "app/domain_option.h"
#include "app/run_state.h"
#include "frame/frame_test_support.h"
#include "support/dialog_recorder.h"
#include "support/gui_test.h"
#include "support/local_http_server.h"
#include "support/recording_opener.h"

namespace frametest {
namespace {

// Serves the update document at the path the option file's fifth entry
// ("/vantelix") and its suffix give.
class TinyHttpServer : public fixtures::LocalHttpServer {
public:
    explicit TinyHttpServer(std::string body, fixtures::HttpPace pace = {})
        : LocalHttpServer("/vantelix-update.xml", std::move(body), pace) {}
};

int UnusedPort() { return fixtures::UnusedLocalPort(); }

const char kName[] = "Maroquil PDF Vantelix";

std::string Document(const std::string& version, const std::string& more = "") {
    return std::string("<versions><product name=\"") + kName + "\" version=\"" + version + "\"/>" + more +
           "</versions>";
}

// `levels` nested elements.
std::string Nest(int levels) {
    std::string xml;
    for (int i = 0; i < levels; ++i) xml += "<d>";
    for (int i = 0; i < levels; ++i) xml += "</d>";
    return xml;
}

const std::string kFailed = "Update failed!Please check if the network is available.";

struct UpdateCase {
    const char* name;
    std::optional<std::string> document;  // none: no server listens
    int answer;
    std::string message;
    bool offersDownload;
    std::string opened;
};

// Readable names in the test listing.
void PrintTo(const UpdateCase& c, std::ostream* os) { *os << c.name; }

class UpdateCheckTest : public FrameTest, public ::testing::WithParamInterface<UpdateCase> {
protected:
    bool CheckItemEnabled() { return frame_->GetHelpMenu()->IsEnabled(MainFramePdf::kMenuCheckForUpdate); }
    void ChooseCheckForUpdate() {
        wxCommandEvent choose(wxEVT_MENU, MainFramePdf::kMenuCheckForUpdate);
        choose.SetEventObject(frame_->GetHelpMenu());
        frame_->GetEventHandler()->ProcessEvent(choose);
    }
};

TEST_P(UpdateCheckTest, AnswersAndTurnsTheItemBackOn) {
    const UpdateCase& c = GetParam();
    std::unique_ptr<TinyHttpServer> server;
    int port = UnusedPort();
    if (c.document) {
        server = std::make_unique<TinyHttpServer>(*c.document);
        port = server->port();
    }
    WriteOptionFile("http://help.example/h", "http://support.example/s",
                    "http://127.0.0.1:" + std::to_string(port) + "/vantelix", "http://product.example/p");
    guitest::RecordingOpener browser;
    ASSERT_TRUE(MakeFrame());
    guitest::DialogRecorder dialogs(c.answer);

    ASSERT_TRUE(CheckItemEnabled());
    ChooseCheckForUpdate();
    // The answer is queued: until it is handled the item stays off.
    EXPECT_FALSE(CheckItemEnabled());
    EXPECT_TRUE(dialogs.Dialogs().empty());
    guitest::Pump();
    EXPECT_TRUE(CheckItemEnabled());

    ASSERT_EQ(dialogs.Dialogs().size(), 1u);
    const guitest::RecordedDialog& box = dialogs.Dialogs()[0];
    EXPECT_EQ(box.message, c.message);
    EXPECT_EQ(box.caption, kName);
    EXPECT_EQ((box.style & wxYES_NO) == wxYES_NO, c.offersDownload);
    if (c.offersDownload) {
        EXPECT_TRUE(box.hasParent);
    }

    if (!c.opened.empty()) {
        EXPECT_TRUE(WaitFor([&] { return browser.Arguments() == c.opened + "\n"; }, 5000));
    }
    // Time for a wrongly started browser to show itself.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(browser.Arguments(), c.opened.empty() ? "" : c.opened + "\n");
}

const std::string kNewer = "A new version of Maroquil PDF Vantelix(2.2.0) is available. Click Yes to open download page.";

INSTANTIATE_TEST_SUITE_P(
    Answers, UpdateCheckTest,
    ::testing::Values(
        UpdateCase{"NewerYes", Document("2.2.0"), wxID_YES, kNewer, true, "http://product.example/p"},
        UpdateCase{"NewerNo", Document("2.2.0"), wxID_NO, kNewer, true, ""},
        UpdateCase{"Same", Document("2.1.4"), wxID_OK,
                   "This version of Maroquil PDF Vantelix(2.1.4) is the latest version.", false, ""},
        UpdateCase{"Older", Document("2.1.3"), wxID_OK,
                   "This version of Maroquil PDF Vantelix(2.1.4) is the latest version.", false, ""},
        UpdateCase{"Unreachable", std::nullopt, wxID_OK, kFailed, false, ""},
        UpdateCase{"TooDeep", Document("2.2.0", Nest(kXmlMaxDepth)), wxID_OK, kFailed, false, ""},
        UpdateCase{"TooLarge", Document("2.2.0", std::string(kXmlMaxBytes, ' ')), wxID_OK,
                   kFailed, false, ""}),
    [](const ::testing::TestParamInfo<UpdateCase>& info) { return std::string(info.param.name); });

// A byte every 0.7 s never lets any single read wait long; the whole check
// still ends at its deadline, with no answer.
TEST_F(UpdateCheckTest, ATricklingServerEndsInTheFailureMessageAtTheDeadline) {
    TinyHttpServer server(Document("2.2.0"), fixtures::HttpPace{0, 700});
    WriteOptionFile("http://help.example/h", "http://support.example/s",
                    "http://127.0.0.1:" + std::to_string(server.port()) + "/vantelix", "http://product.example/p");
    kOption->SetUpdateTimeout(std::chrono::milliseconds(1500));
    ASSERT_TRUE(MakeFrame());
    guitest::DialogRecorder dialogs;
    const auto start = std::chrono::steady_clock::now();
    ChooseCheckForUpdate();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
    guitest::Pump();
    EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{kFailed});
    EXPECT_TRUE(CheckItemEnabled());
}

// The close is handled before the queued answer; a box then would keep the
// closing program open until someone answered it.
TEST_F(UpdateCheckTest, AWindowClosedDuringTheCheckShowsNoAnswer) {
    TinyHttpServer server(Document("2.2.0"));
    WriteOptionFile("http://help.example/h", "http://support.example/s",
                    "http://127.0.0.1:" + std::to_string(server.port()) + "/vantelix", "http://product.example/p");
    ASSERT_TRUE(MakeFrame());
    guitest::DialogRecorder dialogs;
    ChooseCheckForUpdate();
    frame_->Close();
    guitest::Pump();
    EXPECT_TRUE(FrameGone());
    EXPECT_TRUE(dialogs.Dialogs().empty());
}

// A check that cannot start is a check without an answer: the user hears
// of it, and may try again.
TEST_F(UpdateCheckTest, ACheckThatCannotStartAnswersTheFailureAndTheItemComesBack) {
    ASSERT_TRUE(MakeFrame());
    guitest::DialogRecorder dialogs;
    for (const std::string update : {"", "https://127.0.0.1/vantelix", "no address", "no option file"}) {
        WriteOptionFile("http://help.example/h", "http://support.example/s", update, "http://product.example/p");
        if (update == "no option file") {
            delete kOption;
            kOption = new DomainOption(wxString::FromUTF8(home_->File("none.cfg")));
            kOption->Init();
        }
        dialogs.Clear();
        ChooseCheckForUpdate();
        EXPECT_FALSE(CheckItemEnabled()) << update;
        guitest::Pump();
        EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{kFailed}) << update;
        EXPECT_TRUE(CheckItemEnabled()) << update;
    }
}

TEST_F(UpdateCheckTest, HelpAndSupportOpenTheirPagesInTheBrowser) {
    guitest::RecordingOpener browser;
    ASSERT_TRUE(MakeFrame());
    for (int item : {static_cast<int>(MainFramePdf::kMenuHelp), static_cast<int>(MainFramePdf::kMenuSupport)}) {
        wxCommandEvent choose(wxEVT_MENU, item);
        frame_->GetEventHandler()->ProcessEvent(choose);
    }
    auto has = [&](const std::string& line) { return browser.Arguments().find(line + "\n") != std::string::npos; };
    EXPECT_TRUE(WaitFor([&] { return has("http://help.example/h") && has("http://support.example/s"); }, 5000))
        << browser.Arguments();
}

}  // namespace
}  // namespace frametest
