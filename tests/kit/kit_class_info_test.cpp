// The kit's class information: each class is known by its own name under
// its toolkit base, and those with a factory make an instance that has no
// native window yet.
#include <gtest/gtest.h>
#include <wx/object.h>
#include <wx/window.h>

#include "window/base/fj_bitmap_button.h"
#include "window/base/jx_piece_window.h"
#include "window/base/my_static_text.h"
#include "window/base/vq_grid.h"
#include "window/base/wz_check_box.h"
#include "window/base/wz_radio_button.h"
#include "window/base/wz_static_text.h"

namespace {

struct ClassCase {
    const char* name;
    const char* base;
    bool factory;
    friend void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.name; }
};

class KitClassInfo : public ::testing::TestWithParam<ClassCase> {};

TEST_P(KitClassInfo, IsKnownByItsNameUnderItsToolkitBase) {
    const ClassCase& c = GetParam();
    const wxClassInfo* info = wxClassInfo::FindClass(c.name);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsKindOf(wxClassInfo::FindClass(c.base)));
    EXPECT_STREQ(wxString(info->GetBaseClassName1()).utf8_str().data(), c.base);
    EXPECT_EQ(info->IsDynamic(), c.factory);
    if (!c.factory) return;
    wxObject* object = info->CreateObject();
    auto* window = wxDynamicCast(object, wxWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetHandle(), nullptr);
    delete window;
}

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
