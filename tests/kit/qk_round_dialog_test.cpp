// The two round dialogs: geometry from the background and the close images,
// the close button ending a modal loop with 101 or destroying a modeless
// dialog, their face, ownership, and what happens without a background.
#include "window/base/qk_round_dialog.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/timer.h>

#include "app/app_util.h"
#include "app/image_util.h"
#include "kit/kit_test_util.h"
#include "support/built_theme.h"
#include "support/gui_test.h"
#include "window/base/jx_round_dialog.h"

namespace {

using kittest::AllPixels;
using kittest::Describe;
using kittest::PixelAt;
using kittest::Render;
using kittest::SolidBitmap;
using kittest::TrackedBitmap;

// kCorner marks the background's top-right 60x40, the area under the close button, so erase and
// face checks can tell it apart from kFace.
const wxColour kFace(40, 90, 160), kCorner(250, 160, 0), kClose(200, 0, 0);

// 300x120, with the top-right 60x40 in a colour of its own.
wxBitmap BackgroundPixels() {
    return Render(wxSize(300, 120), kFace, [](wxDC& dc) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(kCorner));
        dc.DrawRectangle(240, 0, 60, 40);
    });
}

// Heap objects, because the dialogs take ownership of what they are given. Each call makes a new
// object, so no two arguments share one.
wxBitmap* Background() { return new wxBitmap(BackgroundPixels()); }

wxBitmap* CloseImage() { return new wxBitmap(SolidBitmap(20, 20, kClose)); }

wxDialog* MakeQk(wxBitmap* background) {
    // QkRoundDialog gets three close images and null for the last two. MakeJx passes no close
    // images at all, so its button is built from the theme image.
    return new QkRoundDialog(background, CloseImage(), CloseImage(), CloseImage(), nullptr, wxID_ANY, "Round",
                             wxPoint(60, 60), nullptr, nullptr);
}

wxDialog* MakeJx(wxBitmap* background) {
    return new JxRoundDialog(background, nullptr, nullptr, nullptr, nullptr, wxID_ANY, "Round", wxPoint(60, 60),
                             nullptr, nullptr);
}

// Clicks a close button as the user does: pointer in, press, release.
void ClickLikeAUser(wxWindow* button) {
    for (wxEventType type : {wxEVT_ENTER_WINDOW, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
        kittest::SendMouse(button, type, wxPoint(5, 5));
}

// Both dialog kinds give their close button round_dialog::kCloseId, so one lookup serves both.
wxWindow* CloseButtonOf(wxDialog* dialog) { return dialog->FindWindow(round_dialog::kCloseId); }

struct Kind {
    const char* name;
    std::function<wxDialog*(wxBitmap*)> make;
    friend void PrintTo(const Kind& k, std::ostream* os) { *os << k.name; }
};

const Kind kQk{"QkRoundDialog", MakeQk};
const Kind kJx{"JxRoundDialog", MakeJx};

class RoundDialogTest : public ::testing::Test {
protected:
    // Theme reading is switched on once for the whole suite; JxRoundDialog loads its close images
    // from the theme.
    static void SetUpTestSuite() { guitest::EnableThemeReading(); }
    void TearDown() override {
        // This undoes the install-directory override set by the no-theme test, so later tests see
        // the real theme again. Tests whose click destroys the dialog leave dialog_ null, so the
        // dialog is not destroyed a second time here.
        AppUtil::SetInstallDirectoryOverride(wxEmptyString);
        if (dialog_) dialog_->Destroy();
        guitest::Pump();
    }

    wxDialog* dialog_ = nullptr;
};

class RoundDialogs : public RoundDialogTest, public ::testing::WithParamInterface<Kind> {};

TEST_P(RoundDialogs, CloseButtonEndsTheModalLoopWith101) {
    guitest::RealModalDialogs shownForReal;
    dialog_ = GetParam().make(Background());
    wxDialog* dialog = dialog_;
    // CallAfter queues the click, so it runs only once ShowModal's loop is dispatching events and
    // there is a loop to end.
    dialog->CallAfter([dialog] { ClickLikeAUser(CloseButtonOf(dialog)); });
    // Should the click not end it, the loop ends after a while with -1.
    wxTimer guard;
    guard.Bind(wxEVT_TIMER, [dialog](wxTimerEvent&) { dialog->EndModal(-1); });
    // The 5000 ms guard turns a hang into a failure, with -1 as the result.
    guard.StartOnce(5000);
    EXPECT_EQ(dialog->ShowModal(), 101);
    guard.Stop();
}

TEST_P(RoundDialogs, CloseButtonDestroysAModelessDialog) {
    // This dialog is not stored in dialog_: the click destroys it, and TearDown would otherwise
    // destroy it again.
    wxDialog* dialog = GetParam().make(Background());
    bool destroyed = false;
    dialog->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& event) {
        // Only the destroy event whose object is the dialog itself counts.
        if (event.GetEventObject() == dialog) destroyed = true;
    });
    dialog->Show();
    guitest::Pump();
    ClickLikeAUser(CloseButtonOf(dialog));
    guitest::Pump();
    EXPECT_TRUE(destroyed);
}

TEST_P(RoundDialogs, TakesItsSizeFromTheBackgroundAndPutsTheTitleAtTen_Five) {
    dialog_ = GetParam().make(Background());
    // 300x120 is exactly the size of BackgroundPixels.
    EXPECT_EQ(dialog_->GetSize(), wxSize(300, 120));
    wxWindow* title = nullptr;
    for (wxWindow* child : dialog_->GetChildren())
        if (dynamic_cast<QkStaticLabel*>(child)) title = child;
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetPosition(), wxPoint(10, 5));
    EXPECT_EQ(static_cast<QkStaticLabel*>(title)->label(), "Round");
    EXPECT_EQ(static_cast<QkStaticLabel*>(title)->colour(), *wxWHITE);
    EXPECT_TRUE(static_cast<QkStaticLabel*>(title)->font().GetWeight() == wxFONTWEIGHT_BOLD);
}

TEST_P(RoundDialogs, ErasesWithItsWholeBackground) {
    dialog_ = GetParam().make(Background());
    // The black prefill must vanish everywhere: every pixel has to come from the background.
    const wxBitmap target = kittest::Erased(dialog_, wxSize(300, 120), *wxBLACK);
    EXPECT_TRUE(AllPixels(target, wxRect(0, 0, 240, 120), kFace));
    EXPECT_TRUE(AllPixels(target, wxRect(240, 0, 60, 40), kCorner));
}

struct MissingCase {
    const char* name;
    Kind kind;
    bool invalid;  // an invalid bitmap rather than none
    const char* createReport;
    const char* eraseReport;
    friend void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }
};

class RoundDialogWithoutBackground : public RoundDialogTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(RoundDialogWithoutBackground, IsAPlainWindowOfAFixedSizeAndReportsIt) {
    const MissingCase& c = GetParam();
    guitest::AssertCapture capture;
    // A default-constructed wxBitmap fails IsOk, which trips the second check rather than the null
    // check.
    dialog_ = c.kind.make(c.invalid ? new wxBitmap : nullptr);
    // 200x100 is the fallback size used when there is no usable background.
    EXPECT_EQ(dialog_->GetSize(), wxSize(200, 100));
    EXPECT_TRUE(capture.Saw(c.createReport));
    wxWindow* close = CloseButtonOf(dialog_);
    ASSERT_NE(close, nullptr);
    // GetRight is inclusive, so a right edge at 200 - 10 - 1 = 189 leaves 10 pixels to the
    // dialog's right edge.
    EXPECT_EQ(close->GetRect().GetRight(), 200 - 10 - 1);
    EXPECT_EQ(close->GetPosition().y, 2);

    bool skipped = false;
    kittest::Erased(dialog_, wxSize(200, 100), *wxBLACK, &skipped);
    // Without a background the erase is left to the toolkit, and the handler reports why.
    EXPECT_TRUE(skipped);
    EXPECT_TRUE(capture.Saw(c.eraseReport));
}

INSTANTIATE_TEST_SUITE_P(
    Backgrounds, RoundDialogWithoutBackground,
    ::testing::Values(MissingCase{"QkNone", kQk, false, "QkRoundDialog::Create():background != NULL failed",
                                  "QkRoundDialog::OnEraseBackground():background != NULL failed"},
                      MissingCase{"QkInvalid", kQk, true, "QkRoundDialog::Create():background->IsOk() failed",
                                  "QkRoundDialog::OnEraseBackground():background->IsOk() failed"},
                      MissingCase{"JxNone", kJx, false, "JxRoundDialog::Create():background != NULL failed",
                                  "JxRoundDialog::OnEraseBackground():background != NULL failed"},
                      MissingCase{"JxInvalid", kJx, true, "JxRoundDialog::Create():background->IsOk() failed",
                                  "JxRoundDialog::OnEraseBackground():background->IsOk() failed"}),
    [](const ::testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Kinds, RoundDialogs, ::testing::Values(kQk, kJx),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

TEST_F(RoundDialogTest, QkRoundDialogPutsItsCloseButtonTenFromTheRightAndTwoFromTheTop) {
    auto* dialog = static_cast<QkRoundDialog*>(MakeQk(Background()));
    dialog_ = dialog;
    // 300 - 10 - 20 = 270: the 20-wide button sits 10 pixels from the right and 2 from the top. It
    // erases from the same bitmap pointer as the dialog.
    EXPECT_EQ(dialog->close_button()->GetRect(), wxRect(270, 2, 20, 20));
    EXPECT_EQ(dialog->close_button()->parent_background(), dialog->background());
}

TEST_F(RoundDialogTest, JxRoundDialogPlacesItsCloseButtonFromTheThemeImage) {
    // The image is loaded separately only to learn its size; unique_ptr frees it.
    std::unique_ptr<wxBitmap> normal(ImageUtil::GetBitmapResourceP("image/base/close-normal.png", wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(normal);
    auto* dialog = static_cast<JxRoundDialog*>(MakeJx(Background()));
    dialog_ = dialog;
    const wxSize size = normal->GetSize();
    // x = 300 - 10 - width, the same right margin as QkRoundDialog but with the theme image's
    // size.
    EXPECT_EQ(dialog->close_button()->GetRect(), wxRect(wxPoint(300 - 10 - size.x, 2), size));
    // Its face is the theme image over the piece of the dialog's corner it covers.
    const wxBitmap face = Render(size, *wxBLACK, [&](wxDC& dc) { dialog->close_button()->PaintFace(dc); });
    // The button's top-left pixel falls inside the kCorner area (x from 240, y below 40) and shows
    // it. The centre differs, so the image is drawn over the background.
    EXPECT_EQ(Describe(PixelAt(face, 0, 0)), Describe(kCorner));
    EXPECT_NE(Describe(PixelAt(face, size.x / 2, size.y / 2)), Describe(kCorner));
}

TEST_F(RoundDialogTest, JxRoundDialogWithoutTheThemesCloseImagesStillHasAWorkingCloseButton) {
    // A folder that does not exist: no theme archive at all.
    AppUtil::SetInstallDirectoryOverride(wxFileName::GetTempDir() + "/no-theme-for-round-dialogs");
    // This dialog is not stored in dialog_, because the click below destroys it.
    auto* dialog = static_cast<JxRoundDialog*>(MakeJx(Background()));
    bool destroyed = false;
    dialog->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == dialog) destroyed = true;
    });
    // Without theme images the button falls back to the same 20x20 rectangle at (270, 2) as
    // QkRoundDialog.
    EXPECT_EQ(dialog->close_button()->GetRect(), wxRect(270, 2, 20, 20));
    dialog->Show();
    guitest::Pump();
    ClickLikeAUser(dialog->close_button());
    guitest::Pump();
    EXPECT_TRUE(destroyed);
}

TEST_F(RoundDialogTest, QkRoundDialogDeletesItsBackgroundOnceAndItsButtonTheFirstThreeCloseImages) {
    // third and fourth count deletions of the last two close arguments, which the dialog must
    // leave alone.
    int background = 0, normal = 0, current = 0, pressed = 0, third = 0, fourth = 0;
    auto* image3 = new TrackedBitmap(SolidBitmap(20, 20, kClose), &third);
    auto* image4 = new TrackedBitmap(SolidBitmap(20, 20, kClose), &fourth);
    auto* dialog = new QkRoundDialog(new TrackedBitmap(BackgroundPixels(), &background),
                                     new TrackedBitmap(SolidBitmap(20, 20, kClose), &normal),
                                     new TrackedBitmap(SolidBitmap(20, 20, kClose), &current),
                                     new TrackedBitmap(SolidBitmap(20, 20, kClose), &pressed), nullptr, wxID_ANY,
                                     "Round", wxPoint(60, 60), image3, image4);
    // close(3) hands back image3 as passed; the dialog keeps that pointer without owning it.
    EXPECT_EQ(dialog->close(3), image3);
    // A plain delete runs the destructor at once, so the counts can be read on the next line.
    delete dialog;
    EXPECT_EQ(background, 1);
    EXPECT_EQ(normal, 1);
    EXPECT_EQ(current, 1);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(third, 0);
    EXPECT_EQ(fourth, 0);
    // The test still owns these two and frees them itself.
    delete image3;
    delete image4;
}

TEST_F(RoundDialogTest, JxRoundDialogDeletesItsBackgroundOnceAndLeavesTheCloseArgumentsToTheCaller) {
    int background = 0, handedIn = 0;
    auto* image = new TrackedBitmap(SolidBitmap(20, 20, kClose), &handedIn);
    // The same pointer goes in five times. Because JxRoundDialog deletes none of them, handedIn
    // stays 0 and there is no double delete.
    auto* dialog = new JxRoundDialog(new TrackedBitmap(BackgroundPixels(), &background), image, image, image, nullptr,
                                     wxID_ANY, "Round", wxPoint(60, 60), image, image);
    delete dialog;
    EXPECT_EQ(background, 1);
    EXPECT_EQ(handedIn, 0);
    delete image;
}

struct ClassCase {
    const char* name;
    friend void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.name; }
};

class RoundDialogClass : public ::testing::TestWithParam<ClassCase> {};

TEST_P(RoundDialogClass, IsKnownByNameWithAFactoryThatMakesNoWindowAndTheDefaultGeometry) {
    // FindClass only succeeds if the class is registered with wx RTTI under this name.
    const wxClassInfo* info = wxClassInfo::FindClass(GetParam().name);
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(wxString(info->GetBaseClassName1()).utf8_str().data(), "wxDialog");
    // CreateObject uses the default constructor and creates no native window, which is why
    // GetHandle is null; unique_ptr deletes the object at the end.
    std::unique_ptr<wxObject> made(info->CreateObject());
    auto* dialog = wxDynamicCast(made.get(), wxDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetHandle(), nullptr);
    if (auto* qk = dynamic_cast<QkRoundDialog*>(dialog)) {
        // These defaults match the other tests. The title sits at start (10, 5). The close button
        // is end (10, 2) from the right and top. The drag band covers rows 0..25 for a
        // title_height of 25.
        EXPECT_EQ(qk->title_height(), 25);
        EXPECT_EQ(qk->radius(), 10);
        EXPECT_EQ(qk->start(), wxSize(10, 5));
        EXPECT_EQ(qk->end(), wxSize(10, 2));
        EXPECT_EQ(qk->background(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, RoundDialogClass,
                         ::testing::Values(ClassCase{"QkRoundDialog"}, ClassCase{"JxRoundDialog"}),
                         [](const ::testing::TestParamInfo<ClassCase>& info) { return std::string(info.param.name); });

}  // namespace
