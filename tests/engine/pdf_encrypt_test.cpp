// EncryptPdfFile writes real protected copies: every method with its
// revision and cipher, the requested permissions exactly, the passwords as
// given, and refusals of requests it must not carry out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "engine/engine_test_support.h"
#include "support/external_reader.h"
#include "support/pdf_fixtures.h"

namespace {

using enginetest::Encrypt;
using enginetest::MakeParams;
using enginetest::Permissions;

// The three passwords all differ, so a password match reported by the reader shows which password
// was used.
const std::string kUser = "user-secret";
const std::string kOwner = "owner-secret";
const std::string kWrong = "not-the-password";

// One encryption method: the index given to MakeParams, then the revision R, version V, key length
// in bits and cipher name that a reader must report for it.
struct MethodCase {
    int method;
    int R;
    int V;
    int bits;
    const char* cipher;
};

// Indices 0, 1 and 2 are the methods exercised here; RefusesParametersOutOfRange shows that 3 is
// refused.
const MethodCase kRc4Bits40{0, 2, 1, 40, "RC4"};
const MethodCase kRc4Bits128{1, 3, 2, 128, "RC4"};
const MethodCase kAesBits128{2, 4, 4, 128, "AESv2"};

// Any index other than 0 or 1 is named AesBits128. The names also become part of the test names,
// so they hold only letters and digits.
std::string MethodName(const MethodCase& m) {
    return m.method == 0 ? "Rc4Bits40" : m.method == 1 ? "Rc4Bits128" : "AesBits128";
}

// Lets gtest print a case by its name in failure messages instead of dumping its bytes.
void PrintTo(const MethodCase& m, std::ostream* os) {
    *os << MethodName(m);
}

// What a reader reports the document allows, by qpdf's capability names.
struct Capabilities {
    // The field order matches the brace-initialised expected columns in the tables below and the
    // checks in ExpectCapabilities.
    bool printlow, printhigh, extract, accessibility;
    bool modifyother, modifyannotations, modifyforms, modifyassembly;
};

// A named request and the capabilities a reader must then report when it opens the file with the
// user password.
struct PermissionCase {
    const char* name;
    Permissions request;
    Capabilities expected;
};

void PrintTo(const PermissionCase& c, std::ostream* os) {
    *os << c.name;
}

// Members initialise in declaration order, so dir_ exists before source_ and output_ are named
// inside it. Each test gets a fresh folder.
class EncryptedOutput : public ::testing::Test {
protected:
    fixtures::TempDir dir_;
    std::string source_ = dir_.File("source.pdf");
    std::string output_ = dir_.File("source_encryption.pdf");
    enginetest::Service service_ = enginetest::MakeService();

    // The source has two pages, which the page-count check in the password tests relies on.
    void SetUp() override { fixtures::WritePlainPdf(source_, 2); }
};

// Compares all eight capabilities one by one, so a failure names the flag that differs.
void ExpectCapabilities(const reader::EncryptReport& report, const Capabilities& e) {
    auto caps = report.capabilities;
    EXPECT_EQ(caps["printlow"], e.printlow);
    EXPECT_EQ(caps["printhigh"], e.printhigh);
    EXPECT_EQ(caps["extract"], e.extract);
    EXPECT_EQ(caps["accessibility"], e.accessibility);
    EXPECT_EQ(caps["modifyother"], e.modifyother);
    EXPECT_EQ(caps["modifyannotations"], e.modifyannotations);
    EXPECT_EQ(caps["modifyforms"], e.modifyforms);
    EXPECT_EQ(caps["modifyassembly"], e.modifyassembly);
}

// The output must be encrypted with exactly the R, V, key bits and cipher listed in the method's
// MethodCase.
void ExpectScheme(const reader::EncryptReport& report, const MethodCase& m) {
    EXPECT_TRUE(report.encrypted);
    EXPECT_EQ(report.R, m.R);
    EXPECT_EQ(report.V, m.V);
    EXPECT_EQ(report.bits, m.bits);
    EXPECT_EQ(report.method, m.cipher);
}

// ---- Permissions of the 128-bit methods: every bit as requested.

const PermissionCase kModernCases[] = {
    {"NothingGranted", {0}, {false, false, false, false, false, false, false, false}},
    {"EverythingGranted",
     {1, true, true, true, true, true, true},
     {true, true, true, true, true, true, true, true}},
    {"HighResPrintAndCopyWithoutAccessibility",
     {2, true},
     {true, true, true, false, false, false, false, false}},
    {"LowResPrintAndAccessibilityOnly",
     {3, false, false, false, false, true},
     {true, false, false, true, false, false, false, false}},
    {"ModifyAndAssembleOnly",
     {0, false, true, false, false, false, true},
     {false, false, false, false, true, false, false, true}},
    {"FormFillingOnly",
     {0, false, false, false, true},
     {false, false, false, false, false, false, true, false}},
    {"AnnotationsOnly",
     {0, false, false, true},
     {false, false, false, false, false, true, false, false}},
};

// Runs every case of kModernCases under both 128-bit methods, 14 tests in all. The expected
// columns show what Permissions holds. It starts with a print level: 0 grants none, 3 grants low
// resolution only, and 1 and 2 grant both levels. Then come copy, modify, annotate, fill forms,
// accessibility and assemble, and each of these grants only its own capability.
class ModernPermissions
    : public EncryptedOutput,
      public ::testing::WithParamInterface<std::tuple<MethodCase, PermissionCase>> {};

TEST_P(ModernPermissions, OutputGrantsExactlyTheRequestedPermissions) {
    const auto& [method, permissions] = GetParam();
    // Encrypt returns 0 on success. ASSERT stops the test so the reads below never run against a
    // missing output.
    ASSERT_EQ(Encrypt(*service_, source_, output_,
                      MakeParams(method.method, kUser, kOwner, permissions.request)),
              0);

    // The owner-password read checks the scheme that was written and that the owner password is
    // recognised as the owner's.
    reader::EncryptReport asOwner = reader::ReadEncryptReport(output_, kOwner);
    ASSERT_TRUE(asOwner.read);
    ExpectScheme(asOwner, method);
    EXPECT_TRUE(asOwner.ownerPasswordMatched);

    // Capabilities come from the user-password read. That read must match the user password and
    // not the owner's, which shows the two were stored apart.
    reader::EncryptReport asUser = reader::ReadEncryptReport(output_, kUser);
    ASSERT_TRUE(asUser.read);
    EXPECT_TRUE(asUser.userPasswordMatched);
    EXPECT_FALSE(asUser.ownerPasswordMatched);
    ExpectCapabilities(asUser, permissions.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, ModernPermissions,
    ::testing::Combine(::testing::Values(kRc4Bits128, kAesBits128),
                       ::testing::ValuesIn(kModernCases)),
    [](const auto& info) {
        // Joins method and case, e.g. Rc4Bits128_FormFillingOnly; gtest accepts only letters,
        // digits and underscores in these names.
        return MethodName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
    });

// ---- Permissions of 40-bit RC4: only print, modify, copy and annotate exist.

const PermissionCase kRc4Bits40Cases[] = {
    {"NothingGranted", {0}, {false, false, false, false, false, false, false, false}},
    {"EverythingGranted",
     {1, true, true, true, true, true, true},
     {true, true, true, true, true, true, true, true}},
    {"LowResPrintIsPrint", {3}, {true, true, false, false, false, false, false, false}},
    {"NewerFlagsHaveNoEffect",
     {0, true, false, false, true, true, true},
     {false, false, true, true, false, false, false, false}},
    {"ModifyAndAnnotate",
     {0, false, true, true},
     {false, false, false, false, true, true, true, true}},
};

// Revision 2 has coarser flags, so expected and request differ. Print level 3 still allows both
// print capabilities, and copy also brings accessibility. Modify also brings assembly, and
// annotate also brings form filling. The fill-forms, accessibility and assemble fields change
// nothing.
class Rc4Bits40Permissions : public EncryptedOutput,
                             public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(Rc4Bits40Permissions, OutputCarriesTheFourPermissionsOfRevision2) {
    ASSERT_EQ(Encrypt(*service_, source_, output_,
                      MakeParams(kRc4Bits40.method, kUser, kOwner, GetParam().request)),
              0);
    reader::EncryptReport asOwner = reader::ReadEncryptReport(output_, kOwner);
    ASSERT_TRUE(asOwner.read);
    ExpectScheme(asOwner, kRc4Bits40);
    EXPECT_TRUE(asOwner.ownerPasswordMatched);
    // Which password the user read matched is not checked here; the password tests cover it for
    // this method too.
    reader::EncryptReport asUser = reader::ReadEncryptReport(output_, kUser);
    ASSERT_TRUE(asUser.read);
    ExpectCapabilities(asUser, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Rc4Bits40Permissions, ::testing::ValuesIn(kRc4Bits40Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Passwords: both, only the user's, only the owner's.

struct PasswordCase {
    // An empty string means that password is not given.
    const char* name;
    std::string user;
    std::string owner;
};

void PrintTo(const PasswordCase& c, std::ostream* os) {
    *os << c.name;
}

// Three combinations; both passwords empty is refused and is tested on its own.
const PasswordCase kPasswordCases[] = {
    {"UserAndOwner", kUser, kOwner},
    {"UserOnly", kUser, ""},
    {"OwnerOnly", "", kOwner},
};

// All three methods times three password combinations, nine tests.
class Passwords
    : public EncryptedOutput,
      public ::testing::WithParamInterface<std::tuple<MethodCase, PasswordCase>> {};

TEST_P(Passwords, OutputOpensWithTheUserPasswordAndKnowsTheOwner) {
    const auto& [method, passwords] = GetParam();
    ASSERT_EQ(Encrypt(*service_, source_, output_,
                      MakeParams(method.method, passwords.user, passwords.owner)),
              0);

    // The file must open with the user password in both qpdf and pdfinfo, and show the two pages
    // of the source.
    EXPECT_EQ(reader::QpdfCheck(output_, passwords.user), 0);
    EXPECT_EQ(reader::PdfinfoWithUserPassword(output_, passwords.user), 0);
    EXPECT_EQ(reader::RunCommand({"qpdf", "--show-npages", "--password=" + passwords.user, output_}).output,
              "2\n");
    // With no user password the file opens without one, so the wrong-password checks run only when
    // a user password is set.
    if (passwords.user.empty()) {
        EXPECT_EQ(reader::QpdfRequiresPassword(output_), 3);
    } else {
        EXPECT_EQ(reader::QpdfRequiresPassword(output_), 0);
        EXPECT_NE(reader::QpdfCheck(output_, kWrong), 0);
        EXPECT_NE(reader::PdfinfoWithUserPassword(output_, kWrong), 0);
    }

    // With no owner password of its own, the user password is the owner's.
    const std::string& owner = passwords.owner.empty() ? passwords.user : passwords.owner;
    // Owner rights come from the owner password, or from the user password when no owner password
    // was given.
    EXPECT_TRUE(reader::ReadEncryptReport(output_, owner).ownerPasswordMatched);
    // Only a distinct owner password makes the user password fall short of owner rights; without
    // one, the user password is the owner's.
    if (!passwords.owner.empty()) {
        EXPECT_FALSE(reader::ReadEncryptReport(output_, passwords.user).ownerPasswordMatched);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Methods, Passwords,
    ::testing::Combine(::testing::Values(kRc4Bits40, kRc4Bits128, kAesBits128),
                       ::testing::ValuesIn(kPasswordCases)),
    [](const auto& info) {
        return MethodName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
    });

// ---- Requests the engine refuses, leaving nothing behind.

TEST_F(EncryptedOutput, RefusesBothPasswordsEmpty) {
    // Method 2 with both passwords empty is refused. The listing shows no output and no leftover
    // file beside the source.
    EXPECT_EQ(Encrypt(*service_, source_, output_, MakeParams(2, "", "")), kPdfErrNoPassword);
    EXPECT_EQ(enginetest::ListFolder(dir_.path()), std::vector<std::string>{"source.pdf"});
}

// The methods use only the first 32 bytes of a password: a user password
// alike there would open the document with the owner's rights.
TEST_F(EncryptedOutput, RefusesPasswordsAlikeInTheirFirst32Bytes) {
    // 31 bytes of 'p' put the 32nd byte at the character right after the prefix: 'x' and 'x' in
    // the first two cases, 'u' and 'o' in the third.
    const std::string prefix(31, 'p');
    const struct {
        std::string user, owner;
        int expected;
    } cases[] = {
        {prefix + "x-user", prefix + "x-owner", kPdfErrPasswordsAlike},
        {prefix + "x", prefix + "x", kPdfErrPasswordsAlike},
        {prefix + "u", prefix + "o", kPdfEncryptOk},
    };
    // The first pair agrees in 32 bytes even though the passwords differ later, and the second
    // pair is identical. In the third pair the 32nd byte differs, so encryption succeeds.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user + " / " + c.owner);
        // Clears any earlier output so the existence check sees only this round's result; remove
        // on a missing file just returns false.
        std::filesystem::remove(output_);
        EXPECT_EQ(Encrypt(*service_, source_, output_, MakeParams(1, c.user, c.owner)), c.expected);
        if (c.expected != kPdfEncryptOk) {
            EXPECT_FALSE(std::filesystem::exists(output_));
        } else {
            // For the accepted pair, the user password must not open the file with owner rights.
            EXPECT_FALSE(reader::ReadEncryptReport(output_, c.user).ownerPasswordMatched);
        }
    }
}

TEST_F(EncryptedOutput, RefusesAnEncryptedSource) {
    std::string protectedSource = dir_.File("protected.pdf");
    std::string ownerOnlySource = dir_.File("owner-only.pdf");
    // One source needs a user password. The other opens without one but is still encrypted, and it
    // is refused all the same.
    fixtures::WriteProtectedPdf(protectedSource, "u", "o");
    fixtures::WriteProtectedPdf(ownerOnlySource, "", "o");
    auto params = MakeParams(2, kUser, kOwner);
    EXPECT_EQ(Encrypt(*service_, protectedSource, output_, params), kPdfErrEncryptedSource);
    EXPECT_EQ(Encrypt(*service_, ownerOnlySource, output_, params), kPdfErrEncryptedSource);
    // Neither refusal may create the output.
    EXPECT_FALSE(std::filesystem::exists(output_));
}

TEST_F(EncryptedOutput, RefusesAMissingOrNonPdfSource) {
    std::string text = dir_.File("notes.pdf");
    // A text file with a .pdf name. Its content decides the result, giving kPdfErrDamaged rather
    // than kPdfErrSourceMissing.
    fixtures::WriteTextFile(text, "just some notes\n");
    auto params = MakeParams(1, kUser, kOwner);
    EXPECT_EQ(Encrypt(*service_, dir_.File("absent.pdf"), output_, params), kPdfErrSourceMissing);
    EXPECT_EQ(Encrypt(*service_, text, output_, params), kPdfErrDamaged);
    EXPECT_FALSE(std::filesystem::exists(output_));
}

TEST_F(EncryptedOutput, RefusesParametersOutOfRange) {
    // Method 3 lies past the last method index 2, and print level 4 lies past the highest level 3
    // used above. Each parameter set has only one fault.
    auto badMethod = MakeParams(3, kUser, kOwner);
    auto badPrint = MakeParams(2, kUser, kOwner, Permissions{4});
    // A null owner pointer is refused, unlike the empty owner password that the UserOnly case
    // accepts.
    auto nullPassword = MakeParams(2, kUser, kOwner);
    nullPassword.ownerPassword = nullptr;
    EXPECT_EQ(Encrypt(*service_, source_, output_, badMethod), kPdfErrBadParams);
    EXPECT_EQ(Encrypt(*service_, source_, output_, badPrint), kPdfErrBadParams);
    EXPECT_EQ(Encrypt(*service_, source_, output_, nullPassword), kPdfErrBadParams);
    EXPECT_FALSE(std::filesystem::exists(output_));
}

}  // namespace
