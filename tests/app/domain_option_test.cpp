/*
 * Checks DomainOption in four parts. The first is the option file, whose second-level element
 * holds seven entries read by position. The second is the update document, in which the version is
 * the attribute after the one holding the product's display name. The third is CompareVersion. The
 * last is the update check, which returns before its answer arrives and then sends
 * wxEVT_CHECK_FOR_UPDATE to the top window with the version found or an empty string. Files and
 * documents past the XML limits are treated as missing or give no version.
 */
#include "app/domain_option.h"

#include <atomic>
#include <chrono>
#include <vector>
#include <thread>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/mstream.h>

#include "app/app_events.h"
#include "app/bounded_xml.h"
#include "app/product.h"
#include "app_test_support.h"
#include "support/flooding_http_server.h"
#include "support/gui_test.h"
#include "support/local_http_server.h"

namespace {

// The element names vary and some are one letter, so only position can map them to addresses.
// Values run from e1 to e<entries>, for at most the seven names given.
std::string OptionFile(int entries) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><option><address>";
    const char* names[] = {"help", "x", "support", "y", "update", "product", "z"};
    for (int i = 0; i < entries; ++i)
        xml += std::string("<") + names[i] + ">e" + std::to_string(i + 1) + "</" + names[i] + ">";
    return xml + "</address></option>";
}

TEST(DomainOptionTest, SevenEntriesAreReadByPosition) {
    fixtures::TempDir dir;
    fixtures::WriteTextFile(dir.File("option.cfg"), OptionFile(7));
    DomainOption option(wxString::FromUTF8(dir.File("option.cfg")));
    EXPECT_TRUE(option.Init());
    EXPECT_EQ(option.GetHelpUrl(), "e1");
    EXPECT_EQ(option.GetSupportUrl(), "e3");
    // The update address is the fifth entry with "-update.xml" appended.
    EXPECT_EQ(option.GetUpdateUrl(), "e5-update.xml");
    EXPECT_EQ(option.GetProductUrl(), "e6");
}

TEST(DomainOptionTest, SixEntriesAreReadButInitAnswersFalse) {
    fixtures::TempDir dir;
    fixtures::WriteTextFile(dir.File("option.cfg"), OptionFile(6));
    DomainOption option(wxString::FromUTF8(dir.File("option.cfg")));
    // Six entries are still read, but Init answers false.
    EXPECT_FALSE(option.Init());
    EXPECT_EQ(option.GetProductUrl(), "e6");
}

TEST(DomainOptionTest, CommentTakesAPosition) {
    fixtures::TempDir dir;
    // The comment is the first child, so the help address reads as empty. The "help" element falls
    // in the unused second place, and "s" is third, the place of the support address.
    fixtures::WriteTextFile(dir.File("option.cfg"), "<o><a><!-- note --><h>help</h><s>s</s><t>support</t></a></o>");
    DomainOption option(wxString::FromUTF8(dir.File("option.cfg")));
    option.Init();
    EXPECT_EQ(option.GetHelpUrl(), "");
    EXPECT_EQ(option.GetSupportUrl(), "s");
}

TEST(DomainOptionTest, MissingFileLeavesEveryAddressEmpty) {
    DomainOption option("/no/such/option.cfg");
    EXPECT_FALSE(option.Init());
    EXPECT_TRUE(option.GetHelpUrl().empty());
    // With no update address, no check can start.
    EXPECT_FALSE(option.StartCheckVersionNoForUpdate());
}

// `levels` nested elements.
std::string Nest(int levels) {
    std::string xml;
    for (int i = 0; i < levels; ++i) xml += "<d>";
    for (int i = 0; i < levels; ++i) xml += "</d>";
    return xml;
}

// An option file of seven entries with more below its root: one level too
// deep, the size of a real deep file, which the toolkit could neither hold
// nor free, one value past the size limit, or an entity declared.
TEST(DomainOptionTest, AFilePastTheLimitsIsTreatedAsMissing) {
    const std::string entries = "<a><h>e1</h><x/><s>e3</s><y/><u>http://127.0.0.1:9/u</u><p>e6</p><z/></a>";
    const struct {
        const char* name;
        std::string xml;
    } cases[] = {
        {"one level too deep", "<o>" + entries + Nest(kXmlMaxDepth) + "</o>"},
        {"300,000 levels", "<o>" + entries + Nest(300000) + "</o>"},
        // Shallow, but read whole it would take seconds at every start.
        {"a 1 MB value", "<o>" + entries + "<big>" + std::string(1 << 20, 'v') + "</big></o>"},
        {"an entity declared", "<!DOCTYPE o [<!ENTITY e \"x\">]><o>" + entries + "</o>"},
    };
    fixtures::TempDir dir;
    for (const auto& c : cases) {
        fixtures::WriteTextFile(dir.File("option.cfg"), c.xml);
        testing::internal::CaptureStderr();
        DomainOption option(wxString::FromUTF8(dir.File("option.cfg")));
        EXPECT_FALSE(option.Init()) << c.name;
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(option.GetHelpUrl().empty()) << c.name;
        EXPECT_TRUE(option.GetProductUrl().empty()) << c.name;
        EXPECT_FALSE(option.StartCheckVersionNoForUpdate()) << c.name;
    }
    // The root plus Nest(kXmlMaxDepth - 1) is exactly at the limit, so this file is read; the root
    // plus Nest(kXmlMaxDepth) above is one level past it.
    fixtures::WriteTextFile(dir.File("option.cfg"), "<o>" + entries + Nest(kXmlMaxDepth - 1) + "</o>");
    DomainOption within(wxString::FromUTF8(dir.File("option.cfg")));
    EXPECT_TRUE(within.Init());
}

wxString VersionIn(const std::string& xml) {
    wxMemoryInputStream stream(xml.data(), xml.size());
    DomainOption option;
    return option.CreateXmlFromInputStream(stream);
}

TEST(UpdateDocumentTest, VersionFollowsTheDisplayName) {
    const struct {
        const char* xml;
        const char* version;
    } cases[] = {
        {"<u><p a=\"Maroquil PDF Vantelix\" b=\"2.2.0\"/></u>", "2.2.0"},
        {"<u><p a=\"Maroquil PDF Vantelix\" b=\"2.2.0\"/><q n=\"Maroquil PDF Vantelix\" v=\"3.0\"/></u>", "3.0"},
        {"<u><p a=\"1\" b=\"Maroquil PDF Vantelix\"/></u>", ""},
        {"<u><p a=\"maroquil pdf vantelix\" b=\"2.2.0\"/></u>", ""},
        {"not xml", ""},
    };
    // Attribute names do not matter. A later product element replaces an earlier version, a
    // display name in the last attribute has nothing after it, and the name is matched with case.
    for (const auto& c : cases) EXPECT_EQ(VersionIn(c.xml), c.version) << c.xml;
}

TEST(UpdateDocumentTest, ADocumentPastTheLimitsGivesNoVersion) {
    const std::string product = "<p a=\"Maroquil PDF Vantelix\" b=\"2.2.0\"/>";
    const struct {
        const char* name;
        std::string xml;
        const char* version;
    } cases[] = {
        {"as deep as allowed", "<u>" + product + Nest(kXmlMaxDepth - 1) + "</u>", "2.2.0"},
        {"one level too deep", "<u>" + product + Nest(kXmlMaxDepth) + "</u>", ""},
        {"larger than allowed", "<u>" + product + std::string(kXmlMaxBytes, ' ') + "</u>", ""},
        // 600 bytes that would expand to megabytes in the version.
        {"nested entities", fixtures::EntityExpandingAnswer(5), ""},
        {"an entity declared, unused", "<!DOCTYPE u [<!ENTITY e \"x\">]><u>" + product + "</u>", ""},
    };
    // Of these cases only the one at kXmlMaxDepth levels, root included, gives a version. More
    // depth, more than kXmlMaxBytes, or any entity declaration gives none.
    for (const auto& c : cases) EXPECT_EQ(VersionIn(c.xml), c.version) << c.name;
}

// Each version stands in the attribute as written.  Character references
// put in what must reach the version rule but could not stand there as it
// is: a "<" would make the document malformed, and a line feed would be
// read as a space.
TEST(UpdateDocumentTest, OnlyAShortVersionTextIsAVersion) {
    const struct {
        std::string version;
        bool accepted;
    } cases[] = {
        {"2.2.0", true},
        {"10.0.1-beta_2+build.7", true},
        {"2.3.0-RC1", true},
        {std::string(kMaxVersionLength, '9'), true},
        {std::string(kMaxVersionLength + 1, '9'), false},
        {std::string(60000, '9'), false},
        {"2.2&#10;.0", false},
        {"2.2.0 ", false},
        {"2.2.0&#60;b&#62;", false},
        {"2.\xC3\xA9", false},
        {"2.2.0&#x202E;", false},
    };
    // The accepted texts use ASCII letters, digits and ".-_+" within kMaxVersionLength characters.
    // Each rejected one either goes past that length or adds a line feed, a space, angle brackets
    // or a non-ASCII character.
    for (const auto& c : cases) {
        const std::string xml = "<u><p a=\"Maroquil PDF Vantelix\" b=\"" + c.version + "\"/></u>";
        const wxString got = VersionIn(xml);
        // Only the first 40 characters go into a failure message, which keeps the 60,000-character
        // case readable.
        EXPECT_EQ(!got.empty(), c.accepted) << c.version.substr(0, 40);
        if (c.accepted) {
            EXPECT_EQ(got, wxString::FromUTF8(c.version));
        }
    }
}

// The answer is no answer; the toolkit says nothing of its own about it.
TEST(UpdateDocumentTest, AMalformedAnswerGivesNoVersionAndNoToolkitReport) {
    // The inputs are an element left unclosed, plain text, and a byte 0xFF, which UTF-8 never
    // uses; none of them may reach the toolkit's error log.
    apptest::ErrorLog log;
    for (const char* xml : {"<u><p a=\"Maroquil PDF Vantelix\" b=\"2.2.0\"></u>", "not xml", "<u>\xFF</u>"})
        EXPECT_EQ(VersionIn(xml), "") << xml;
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST(CompareVersionTest, ComparesDottedPartsAsNumbers) {
    const struct {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {{"2.1.4", "2.1.4", 0},  {"2.1.4", "2.1.5", -1}, {"2.1.4", "2.1.3", 1},
                 {"2.1.4", "2.10", -1},  {"2.1", "2.1.0", 0},    {"2.1.4", "2.1.4.1", -1},
                 {"2.1.4", "99999999999999999999999.0", -1},     {"2.1.4", "", 1},
                 {"2.1.4", "02.01.04", 0}};
    for (const auto& c : cases) {
        int result = CompareVersion(c.a, c.b);
        // Only the sign is compared, because the size of the result is left open.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
}

// The update document's address for an option file whose fifth entry is
// "http://127.0.0.1:<port>/vantelix".
const char kUpdateDocumentPath[] = "/vantelix-update.xml";

// Serves one document at kUpdateDocumentPath only.
class TinyHttpServer : public fixtures::LocalHttpServer {
public:
    // An empty body makes a server that takes the request and never answers.
    explicit TinyHttpServer(std::string body) : LocalHttpServer(kUpdateDocumentPath, std::move(body)) {}
};

int UnusedPort() { return fixtures::UnusedLocalPort(); }

class UpdateCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The answer goes to the top window, so the frame must be the top window. Its handler
        // counts answers and keeps the last string.
        frame_ = new wxFrame(nullptr, wxID_ANY, "top");
        wxTheApp->SetTopWindow(frame_);
        frame_->Bind(wxEVT_CHECK_FOR_UPDATE, [this](wxCommandEvent& event) {
            ++answers_;
            answer_ = event.GetString();
        });
    }
    void TearDown() override {
        // The frame stops being the top window before it is destroyed, and Pump then runs whatever
        // is still queued.
        wxTheApp->SetTopWindow(nullptr);
        frame_->Destroy();
        guitest::Pump();
    }
    // Checks for an update with the option file's fifth entry at `base`.
    bool Check(const std::string& base) {
        const std::string path = dir_.File("option.cfg");
        // All seven entries are present so that Init succeeds; only the fifth, the update address,
        // has a value.
        fixtures::WriteTextFile(path, "<o><a><h/><x/><s/><y/><u>" + base + "</u><p/><z/></a></o>");
        DomainOption option(wxString::FromUTF8(path));
        option.Init();
        bool started = option.StartCheckVersionNoForUpdate();
        // No answer may arrive before the start call returns; Pump then lets the posted event be
        // handled.
        EXPECT_EQ(answers_, 0) << "the answer must come through the event queue";
        guitest::Pump();
        return started;
    }

    fixtures::TempDir dir_;
    wxFrame* frame_ = nullptr;
    int answers_ = 0;
    wxString answer_;
};

TEST_F(UpdateCheckTest, NewerVersionIsReported) {
    TinyHttpServer server("<versions><product name=\"Maroquil PDF Vantelix\" version=\"2.2.0\"/></versions>");
    ASSERT_TRUE(Check("http://127.0.0.1:" + std::to_string(server.port()) + "/vantelix"));
    EXPECT_EQ(answers_, 1);
    EXPECT_EQ(answer_, "2.2.0");
    // The served version must be newer than GetProductVersion.
    EXPECT_LT(CompareVersion(GetProductVersion(), answer_), 0);
}

TEST_F(UpdateCheckTest, SameVersionIsReported) {
    TinyHttpServer server("<versions><product name=\"Maroquil PDF Vantelix\" version=\"2.1.4\"/></versions>");
    ASSERT_TRUE(Check("http://127.0.0.1:" + std::to_string(server.port()) + "/vantelix"));
    EXPECT_EQ(answer_, "2.1.4");
    EXPECT_EQ(CompareVersion(GetProductVersion(), answer_), 0);
}

TEST_F(UpdateCheckTest, UnreachableServerAnswersEmpty) {
    ASSERT_TRUE(Check("http://127.0.0.1:" + std::to_string(UnusedPort()) + "/vantelix"));
    EXPECT_EQ(answers_, 1);
    EXPECT_TRUE(answer_.empty());
}

TEST_F(UpdateCheckTest, ServerThatNeverAnswersEndsInAnEmptyAnswer) {
    // An empty body makes a server that accepts the request and never replies.
    TinyHttpServer server("");
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Check("http://127.0.0.1:" + std::to_string(server.port()) + "/vantelix"));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(answers_, 1);
    EXPECT_TRUE(answer_.empty());
    // With no reply, the answer comes when the check gives up, and it must come well before three
    // timeouts have passed.
    EXPECT_LT(waited, std::chrono::seconds(3 * DomainOption::kUpdateTimeoutSeconds));
}

// A hostile server may send without end: the check hangs up soon after its
// size cap instead of holding all it is sent until the deadline.
TEST_F(UpdateCheckTest, AnEndlessAnswerEndsEmptySoonAfterTheCap) {
    // The server offers 128 MiB. The check must stop reading once its cap is passed, so far less
    // than that is sent.
    fixtures::FloodingServer server(128LL << 20);
    ASSERT_TRUE(Check("http://127.0.0.1:" + std::to_string(server.port()) + "/vantelix"));
    EXPECT_EQ(answers_, 1);
    EXPECT_TRUE(answer_.empty());
    // What the loopback's buffers took in besides the cap.
    EXPECT_LT(server.Sent(), 32LL << 20) << "the answer was read far past the cap";
}

TEST_F(UpdateCheckTest, AddressWithoutSchemeFetchesNothing) {
    // Without a scheme, StartCheckVersionNoForUpdate answers false and no event is posted.
    EXPECT_FALSE(Check("update.maroquil.example/vantelix"));
    EXPECT_EQ(answers_, 0);
}

}  // namespace
