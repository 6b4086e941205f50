// Class information of the image-drawn controls, the hyperlink and the
// message dialog: known by their own names under their toolkit bases; those
// with a factory make an instance without a native window, the dialog has
// none, and the sized piece window has no class information of its own.
#include <gtest/gtest.h>
#include <wx/object.h>

#include "kit/kit_test_util.h"
#include "window/base/fj_check_box.h"
#include "window/base/fj_radio_button.h"
#include "window/base/jx_button.h"
#include "window/base/qk_decoration_button.h"
#include "window/base/qk_hyperlink_ctrl.h"
#include "window/base/qk_piece_window.h"
#include "window/base/vq_message_dialog.h"

namespace {

using kittest::ClassCase;

class KitImageControlsClassInfo : public ::testing::TestWithParam<ClassCase> {};

TEST_P(KitImageControlsClassInfo, IsKnownByItsNameUnderItsToolkitBase) { kittest::ExpectKnownClass(GetParam()); }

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
