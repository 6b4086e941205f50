/*
 * Checks DomainFace::LoadFace, which reads a layout file into the global gFaceConfigMap. Each
 * element with attributes gets a wxRect under its slash-joined path from the root. It answers 0
 * when the file was read, even in part, and -1 when the file is missing or past the limits, in
 * which case it adds nothing. The fixture points the global at its own map_ for each test and puts
 * the old pointer back afterwards.
 */
#include "app/domain_face.h"

#include <gtest/gtest.h>

#include "app/bounded_xml.h"
#include "app/run_state.h"
#include "app_test_support.h"

namespace {

class DomainFaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = gFaceConfigMap;
        gFaceConfigMap = &map_;
    }
    // Restores the saved pointer so that nothing keeps pointing at map_ once the fixture is gone.
    void TearDown() override { gFaceConfigMap = previous_; }

    int Load(const std::string& xml) {
        const std::string path = dir_.File("face.xml");
        fixtures::WriteTextFile(path, xml);
        return DomainFace::LoadFace(wxString::FromUTF8(path));
    }
    bool Has(const char* path) const { return map_.count(path) == 1; }

    FaceConfigMap map_;
    FaceConfigMap* previous_ = nullptr;
    fixtures::TempDir dir_;
};

TEST_F(DomainFaceTest, ElementsWithAttributesGiveRectanglesUnderTheirPath) {
    ASSERT_EQ(Load("<face><panewindow><annotatefont x=\"10\" y=\"20\" width=\"30\" height=\"12\"/>"
                   "</panewindow></face>"),
              0);
    EXPECT_EQ(map_.size(), 1u);
    EXPECT_EQ(map_.at("/face/panewindow/annotatefont"), wxRect(10, 20, 30, 12));
}

TEST_F(DomainFaceTest, AttributeValuesAreReadLikeAtoi) {
    // Leading spaces and signs are taken, trailing text is ignored ("12px" gives 12), text without
    // digits gives 0, and overflow stops at INT_MAX or INT_MIN. A lone "size" becomes the height,
    // and fields that are not set stay 0.
    Load("<face size=\"7\"><a size=\"12px\"/><b x=\" -4\" y=\"abc\" width=\"+9\"/>"
         "<c x=\"99999999999999999999\" y=\"-99999999999999999999\"/></face>");
    EXPECT_EQ(map_.at("/face"), wxRect(0, 0, 0, 7));
    EXPECT_EQ(map_.at("/face/a"), wxRect(0, 0, 0, 12));
    EXPECT_EQ(map_.at("/face/b"), wxRect(-4, 0, 9, 0));
    EXPECT_EQ(map_.at("/face/c").x, INT_MAX);
    EXPECT_EQ(map_.at("/face/c").y, INT_MIN);
}

TEST_F(DomainFaceTest, LaterDuplicateWins) {
    Load("<face><a x=\"1\"/><a x=\"2\"/></face>");
    EXPECT_EQ(map_.at("/face/a").x, 2);
}

TEST_F(DomainFaceTest, MalformedFileKeepsEarlierEntries) {
    testing::internal::CaptureStderr();
    // Entries before the error stay, b among them because its start tag was read. The answer is
    // still 0, and the error names its line on standard error.
    EXPECT_EQ(Load("<face><a x=\"1\"/><b x=\"2\"></c></face>"), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Has("/face/a"));
    EXPECT_TRUE(Has("/face/b"));
    EXPECT_NE(err.find("at line 1 ->"), std::string::npos) << err;
}

TEST_F(DomainFaceTest, FileOfExactly1024BytesIsReadCompletely) {
    std::string xml = "<face>";
    // "<face>" is 6 bytes and the tail is 20, so 998 spaces bring the file to exactly 1024.
    const std::string tail = "<last x=\"5\"/></face>";
    while (xml.size() + tail.size() < 1024) xml += ' ';
    xml += tail;
    ASSERT_EQ(xml.size(), 1024u);
    Load(xml);
    EXPECT_EQ(map_.at("/face/last").x, 5);
}

TEST_F(DomainFaceTest, PathsOrderByCodePoint) {
    Load("<face><a x=\"1\"/><B x=\"1\"/></face>");
    ASSERT_EQ(map_.size(), 2u);
    // 'B' sorts before 'a' in the map because uppercase letters have lower code points.
    EXPECT_EQ(map_.begin()->first, "/face/B");
}

std::string Repeat(const std::string& text, int times) {
    std::string all;
    all.reserve(text.size() * times);
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// Every open level keeps its whole path, so depth costs memory squared: a
// file past the limits is not read at all, as if it were missing.
TEST_F(DomainFaceTest, AFilePastTheLimitsIsTreatedAsMissing) {
    const std::string entry = "<a x=\"1\"/>";
    const struct {
        const char* name;
        std::string xml;
    } cases[] = {
        {"one level too deep", "<face>" + entry + Repeat("<d>", kXmlMaxDepth) + Repeat("</d>", kXmlMaxDepth) + "</face>"},
        {"20,000 levels", "<face>" + entry + Repeat("<d>", 20000) + Repeat("</d>", 20000) + "</face>"},
        {"a million levels left open", "<face>" + entry + Repeat("<d>", 1000000)},
        {"an entity declared", "<!DOCTYPE face [<!ENTITY e \"1\">]><face>" + entry + "</face>"},
        {"nested entities in a value",
         "<!DOCTYPE face [<!ENTITY a \"1111111111\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
         "<face><a x=\"&b;\"/></face>"},
    };
    // Unlike a malformed file, a refused one adds no entry at all. Counting the root, kXmlMaxDepth
    // levels are allowed and one more is not.
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Load(c.xml), -1) << c.name;
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(map_.empty()) << c.name;
        EXPECT_NE(errors.find(dir_.File("face.xml") + " not read"), std::string::npos) << errors;
    }
    EXPECT_EQ(Load("<face>" + entry + Repeat("<d>", kXmlMaxDepth - 1) + Repeat("</d>", kXmlMaxDepth - 1) + "</face>"),
              0);
    EXPECT_TRUE(Has("/face/a"));
}

TEST_F(DomainFaceTest, MissingFileAnswersMinusOne) {
    EXPECT_EQ(DomainFace::LoadFace(wxString::FromUTF8(dir_.File("none.xml"))), -1);
    EXPECT_TRUE(map_.empty());
}

}  // namespace
