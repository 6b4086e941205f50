/*
 * Tests the product hooks, which are global function pointers that the DomainProduct functions
 * read through, and the output-name check. Because a test replaces a hook with a lambda, and
 * globals outlast a test, SetUp points every hook back at its FENWISTLE default before each test.
 */
#include "app/product_hooks.h"

#include <gtest/gtest.h>

namespace {

class ProductHooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        _GetProductFilterFileType = FENWISTLE_GetProductFilterFileType;
        _GetProductProcessFileType = FENWISTLE_GetProductProcessFileType;
        _GetProductOutputFilePostfix = FENWISTLE_GetProductOutputFilePostfix;
        _IsMatchProcessFileType = FENWISTLE_IsMatchProcessFileType;
    }
};

TEST_F(ProductHooksTest, ExtensionTestAcceptsOnlyLowerCasePdf) {
    const struct {
        const char* ext;
        bool match;
    } cases[] = {{"pdf", true}, {"PDF", false}, {"", false}, {"pd", false},
                 {"df", false}, {"pdf;pdf", false}, {";pdf", false}};
    for (const auto& c : cases) EXPECT_EQ(DomainProduct::IsMatchProcessFileType(c.ext), c.match) << c.ext;
}

TEST_F(ProductHooksTest, FileTypesOfThisProduct) {
    EXPECT_EQ(DomainProduct::GetProductFilterFileType(), "PDF files(*.pdf)|*.pdf;");
    // The description is the filter string's part before the bar.
    EXPECT_EQ(DomainProduct::GetStrProductProcessFileType(), "PDF files(*.pdf)");
    ASSERT_EQ(DomainProduct::GetProductProcessFileType().size(), 1u);
    EXPECT_EQ(DomainProduct::GetProductProcessFileType()[0], "*.pdf");
    EXPECT_EQ(DomainProduct::GetProductOutputFilePostfix(), ".pdf");
}

TEST_F(ProductHooksTest, WildcardWithoutBarIsItsOwnDescription) {
    // With no bar in the filter, the whole filter string is taken as the description.
    _GetProductFilterFileType = [] { return wxString("*.pdf"); };
    EXPECT_EQ(DomainProduct::GetStrProductProcessFileType(), "*.pdf");
}

// IsValidOutputName changes its argument: blanks are removed everywhere, not only at the ends, so
// " my  report 1 " becomes "myreport1". A name of only blanks ends up empty and is refused. A tab
// is kept and allowed, while each of the listed forbidden characters makes the name invalid.
TEST(OutputNameTest, TrimsBlanksAndRefusesForbiddenCharacters) {
    const struct {
        const char* name;
        bool valid;
        const char* after;
    } cases[] = {
        {"   ", false, ""},
        {" my  report 1 ", true, "myreport1"},
        {"a:b", false, "a:b"},
        {"a/b", false, "a/b"},
        {"a\\b", false, "a\\b"},
        {"a\tb", true, "a\tb"},
        {"what?", false, "what?"},
        {"x|y", false, "x|y"},
        {"\"q\"", false, "\"q\""},
        {"<a>", false, "<a>"},
        {"star*", false, "star*"},
    };
    for (const auto& c : cases) {
        wxString name = c.name;
        EXPECT_EQ(IsValidOutputName(name), c.valid) << c.name;
        EXPECT_EQ(name, c.after) << c.name;
    }
}

}  // namespace
