// Class information of the image-drawn controls, the hyperlink and the
// message dialog: known by their own names under their toolkit bases; those
// with a factory make an instance without a native window, the dialog has
// none, and the sized piece window has no class information of its own.
#include <gtest/gtest.h>
#include <wx/object.h>
#include <wx/window.h>

#include "window/base/fj_check_box.h"
#include "window/base/fj_radio_button.h"
#include "window/base/jx_button.h"
#include "window/base/qk_decoration_button.h"
#include "window/base/qk_hyperlink_ctrl.h"
#include "window/base/qk_piece_window.h"
#include "window/base/vq_message_dialog.h"

namespace {

struct ClassCase {
    const char* name;
    const char* base;
    bool factory;
    friend void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.name; }
};

class KitImageControlsClassInfo : public ::testing::TestWithParam<ClassCase> {};

TEST_P(KitImageControlsClassInfo, IsKnownByItsNameUnderItsToolkitBase) {
    const ClassCase& c = GetParam();
    const wxClassInfo* info = wxClassInfo::FindClass(c.name);
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(wxString(info->GetBaseClassName1()).utf8_str().data(), c.base);
    EXPECT_EQ(info->IsDynamic(), c.factory);
    if (!c.factory) return;
    auto* window = wxDynamicCast(info->CreateObject(), wxWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetHandle(), nullptr);
    delete window;
}

INSTANTIATE_TEST_SUITE_P(Classes, KitImageControlsClassInfo,
                         ::testing::Values(ClassCase{"JxButton", "wxControl", true},
                                           ClassCase{"FjRadioButton", "wxControl", true},
                                           ClassCase{"FjCheckBox", "wxControl", true},
                                           ClassCase{"QKDecorationButton", "wxControl", true},
                                           ClassCase{"QkHyperlinkCtrl", "wxHyperlinkCtrl", true},
                                           ClassCase{"VqMessageDialog", "wxDialog", false}),
                         [](const ::testing::TestParamInfo<ClassCase>& info) { return std::string(info.param.name); });

TEST(KitImageControlsClassInfoTest, TheSizedPieceWindowHasNoneOfItsOwn) {
    EXPECT_EQ(wxClassInfo::FindClass("QKPieceWindow"), nullptr);
}

}  // namespace
