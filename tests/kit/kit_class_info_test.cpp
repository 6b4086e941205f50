// The kit's class information: each class is known by its own name under
// its toolkit base, and those with a factory make an instance that has no
// native window yet.
#include <gtest/gtest.h>
#include <wx/object.h>

#include "kit/kit_test_util.h"
#include "window/base/fj_bitmap_button.h"
#include "window/base/jx_piece_window.h"
#include "window/base/my_static_text.h"
#include "window/base/vq_grid.h"
#include "window/base/wz_check_box.h"
#include "window/base/wz_radio_button.h"
#include "window/base/wz_static_text.h"

namespace {

using kittest::ClassCase;

class KitClassInfo : public ::testing::TestWithParam<ClassCase> {};

TEST_P(KitClassInfo, IsKnownByItsNameUnderItsToolkitBase) { kittest::ExpectKnownClass(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Classes, KitClassInfo,
                         ::testing::Values(ClassCase{"JxPieceWindow", "wxPanel", true},
                                           ClassCase{"FjBitmapButton", "wxControl", true},
                                           ClassCase{"VqGrid", "wxGrid", false},
                                           ClassCase{"MyStaticText", "wxControl", true},
                                           ClassCase{"WzStaticText", "wxControl", true},
                                           ClassCase{"WzCheckBox", "wxControl", true},
                                           ClassCase{"WzRadioButton", "wxControl", true}),
                         [](const ::testing::TestParamInfo<ClassCase>& info) { return std::string(info.param.name); });

}  // namespace
