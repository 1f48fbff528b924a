// The file set's differences and its model check: a mistake in a window's table is a definition
// error the first time the set is built, not a file that silently fails to load.
#include "settings/设置字段.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "settings/设置_buff.h"

namespace {
using namespace ostwyn::设置;

TEST(设置字段, DifferencesThatNameNothingOrAForeignMemberAreDefinitionErrors) {
  EXPECT_NO_THROW(伤害文件表().检查(typeid(设置模型)));
  // The damage set holds damage-only members (显示选项, BUFF输入 …): not a support set as it is.
  EXPECT_THROW(伤害文件表().检查(typeid(设置模型_buff)), std::logic_error);

  文件集 s = 伤害文件表();
  EXPECT_THROW(s.去掉文件("equ9.ini"), std::logic_error);
  EXPECT_THROW(s.去掉字段("equ3.ini", {"切装模式选项"}), std::logic_error);
  EXPECT_THROW(s.替换字段("skill9.ini", "称号", 属性列("属性设置输入", 10)), std::logic_error);
  EXPECT_THROW(s.替换文件({"equ9.ini", {}}), std::logic_error);
}

}  // namespace
