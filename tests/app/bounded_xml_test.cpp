/*
 * Tests the XML guards: the depth check, the classifier of broken limits, the string and file
 * loaders, and the size-capped file reader. Nested builds documents that sit exactly at
 * kXmlMaxDepth or one level past it, so every limit is checked at its boundary. The file loader
 * must keep the toolkit's error log silent and instead name the file and the reason on standard
 * error.
 */
#include "app/bounded_xml.h"

#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

#include "app_test_support.h"

namespace {

// `levels` nested elements; the innermost holds the text "in".
std::string Nested(int levels, const std::string& declaration = "") {
    // Nested(3) gives "<e><e><e>in</e></e></e>", a depth equal to levels.
    std::string xml = declaration;
    for (int i = 0; i < levels; ++i) xml += "<e>";
    xml += "in";
    for (int i = 0; i < levels; ++i) xml += "</e>";
    return xml;
}

TEST(XmlDepthTest, RefusesOnlyWhatLiesDeeperThanTheLimit) {
    const struct {
        const char* name;
        std::string xml;
        bool within;
    } cases[] = {
        {"at the limit", Nested(kXmlMaxDepth), true},
        {"one level more", Nested(kXmlMaxDepth + 1), false},
        {"left open, deep", Nested(kXmlMaxDepth + 1).substr(0, 3 * (kXmlMaxDepth + 1)), false},
        {"not well-formed, shallow", "<a><b></a>", true},
        // An encoding expat does not know, which the toolkit reads all the same.
        {"deep in a foreign encoding", Nested(kXmlMaxDepth + 1, "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>"),
         false},
        {"deep through an entity",
         "<!DOCTYPE r [<!ENTITY d \"" + Nested(kXmlMaxDepth) + "\">]><r>&d;</r>", false},
    };
    for (const auto& c : cases) EXPECT_EQ(XmlWithinLimits(c.xml), c.within) << c.name;
}

// None of our documents needs an entity: a declaration of any kind is past
// the limits, before anything could expand it.
TEST(XmlLimitTest, AnEntityDeclarationIsPastTheLimits) {
    const struct {
        const char* name;
        std::string xml;
        XmlLimit passed;
    } cases[] = {
        {"declared, unused", "<!DOCTYPE r [<!ENTITY e \"x\">]><r/>", XmlLimit::kDeclaresEntities},
        {"a parameter entity", "<!DOCTYPE r [<!ENTITY % p \"x\">]><r/>", XmlLimit::kDeclaresEntities},
        {"an external entity", "<!DOCTYPE r [<!ENTITY e SYSTEM \"/etc/hostname\">]><r>&e;</r>",
         XmlLimit::kDeclaresEntities},
        {"declared in UTF-16", apptest::Utf16("<!DOCTYPE r [<!ENTITY e 'x'>]><r/>"), XmlLimit::kDeclaresEntities},
        {"a doctype without entities", "<!DOCTYPE r [<!ELEMENT r EMPTY>]><r/>", XmlLimit::kNone},
        {"predefined and character references", "<r a=\"&amp;&#65;\">&lt;</r>", XmlLimit::kNone},
        {"too deep", Nested(kXmlMaxDepth + 1), XmlLimit::kTooDeep},
    };
    for (const auto& c : cases) EXPECT_EQ(XmlLimitPassed(c.xml), c.passed) << c.name;
}

TEST(BoundedXmlTest, TheToolkitSaysNothingOfADocumentItCannotParse) {
    fixtures::TempDir dir;
    const std::string path = dir.File("broken.xml");
    // 0xFF can never occur in UTF-8, so this file is not well-formed.
    fixtures::WriteTextFile(path, "<r>\xFF</r>");
    // Collects every wxLOG_Error message, so the check below proves the loaders sent nothing to
    // the toolkit's log.
    apptest::ErrorLog log;
    wxXmlDocument document;
    EXPECT_FALSE(LoadBoundedXml("<r><s></r>", &document));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadBoundedXmlFile(wxString::FromUTF8(path), 1000, &document));
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    EXPECT_NE(errors.find(path + " not read: not well-formed XML"), std::string::npos) << errors;
}

TEST(BoundedXmlTest, LoadsADocumentWithinTheLimitAndRefusesADeeperOne) {
    wxXmlDocument document;
    ASSERT_TRUE(LoadBoundedXml(Nested(kXmlMaxDepth), &document));
    ASSERT_TRUE(document.GetRoot());
    EXPECT_EQ(document.GetRoot()->GetName(), "e");
    wxXmlDocument deep;
    EXPECT_FALSE(LoadBoundedXml(Nested(kXmlMaxDepth + 1), &deep));
    EXPECT_FALSE(deep.IsOk());
}

TEST(BoundedXmlTest, ReadsAFileUpToItsCapAndRefusesALargerOne) {
    fixtures::TempDir dir;
    const std::string path = dir.File("f");
    // For each size, a cap equal to the size is accepted and a cap one byte smaller is refused.
    for (size_t size : {size_t(0), size_t(100), size_t(9000)}) {
        fixtures::WriteTextFile(path, std::string(size, 'x'));
        std::FILE* file = std::fopen(path.c_str(), "rb");
        ASSERT_TRUE(file);
        std::string bytes;
        EXPECT_TRUE(ReadBoundedFile(file, size, &bytes)) << size;
        EXPECT_EQ(bytes.size(), size);
        // Rewound so the same handle is read again from its start.
        std::rewind(file);
        // Skipped at size 0, where size - 1 would wrap around to the largest size_t.
        if (size > 0) {
            EXPECT_FALSE(ReadBoundedFile(file, size - 1, &bytes)) << size;
        }
        std::fclose(file);
    }
}

TEST(BoundedXmlTest, ARefusedFileIsNamedOnStandardError) {
    fixtures::TempDir dir;
    const std::string big = dir.File("big.xml"), deep = dir.File("deep.xml"), entity = dir.File("entity.xml");
    // 3 + 2000 + 4 = 2007 bytes, over the 1000-byte cap.
    fixtures::WriteTextFile(big, "<r>" + std::string(2000, ' ') + "</r>");
    fixtures::WriteTextFile(deep, Nested(kXmlMaxDepth + 1));
    fixtures::WriteTextFile(entity, "<!DOCTYPE r [<!ENTITY e \"x\">]><r/>");
    wxXmlDocument document;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadBoundedXmlFile(wxString::FromUTF8(big), 1000, &document));
    EXPECT_FALSE(LoadBoundedXmlFile(wxString::FromUTF8(deep), 1000, &document));
    EXPECT_FALSE(LoadBoundedXmlFile(wxString::FromUTF8(entity), 1000, &document));
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find(big + " not read: larger than 1000 bytes"), std::string::npos) << errors;
    EXPECT_NE(errors.find(deep + " not read: nested deeper than 64 levels"), std::string::npos) << errors;
    EXPECT_NE(errors.find(entity + " not read: declares entities"), std::string::npos) << errors;
    // A cap of exactly 2007, the file's size, is accepted.
    EXPECT_TRUE(LoadBoundedXmlFile(wxString::FromUTF8(big), 2007, &document));
}

}  // namespace
