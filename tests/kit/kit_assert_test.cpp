/*
 * Checks that KitCheck returns its condition and that a failure goes out through the toolkit's
 * assertion hook, with a message built from the KitAssertSite's class and method names. With no
 * handler installed, a failure still returns false but writes nothing to stderr and opens no
 * dialog.
 */
#include "window/base/kit_assert.h"

#include <gtest/gtest.h>
#include <wx/debug.h>

#include "support/dialog_recorder.h"
#include "support/gui_test.h"

namespace {

const KitAssertSite kSite{"qk_button", "QkButton", "OnPaint"};

TEST(KitAssert, ReportsClassMethodAndConditionThroughTheAssertionHook) {
    guitest::AssertCapture capture;
    EXPECT_FALSE(KitCheck(false, kSite, 12, "normal != NULL"));
    ASSERT_EQ(capture.Records().size(), 1u);
    EXPECT_EQ(capture.Records()[0], "normal != NULL|QkButton::OnPaint():normal != NULL failed");
}

TEST(KitAssert, AHoldingConditionReportsNothing) {
    guitest::AssertCapture capture;
    EXPECT_TRUE(KitCheck(true, kSite, 12, "normal != NULL"));
    EXPECT_TRUE(capture.Records().empty());
}

TEST(KitAssert, StaysSilentWithoutAnAssertionHandler) {
    guitest::DialogRecorder dialogs;
    testing::internal::CaptureStderr();  // where this program's log and reports go
    // Removing the handler is the case under test. The previous handler is put back before any
    // expectation runs, so a failed expectation cannot leave the process without one.
    wxAssertHandler_t installed = wxSetAssertHandler(nullptr);
    const bool result = KitCheck(false, kSite, 12, "normal != NULL");
    wxSetAssertHandler(installed);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(dialogs.Dialogs().empty());
    EXPECT_FALSE(result);
}

}  // namespace
