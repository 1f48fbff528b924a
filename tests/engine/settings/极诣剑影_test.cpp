// The shipped job with the shipped catalogue: its defaults load completely and its window input
// reaches the record.
#include <gtest/gtest.h>

#include <filesystem>

#include "catalogue/装备.h"
#include "model/职业.h"
#include "jobs/职业库.h"
#include "settings/设置文件.h"
#include "settings/详细计算.h"
#include "settings/输入收集.h"

namespace {
using namespace ostwyn;
using namespace ostwyn::设置;

const std::filesystem::path kReset =
    std::filesystem::path(OSTWYN_RUNTIME_DIR) / "ResourceFiles" / "极诣剑影" / "reset";

class 极诣剑影Test : public ::testing::Test {
 protected:
  const 职业定义* job = 查找职业("极诣剑影");
  const 装备目录& cat = 目录();
  设置模型 m;

  void SetUp() override {
    ASSERT_NE(job, nullptr);
    ASSERT_TRUE(std::filesystem::exists(kReset / "attr.ini")) << "build the shipped defaults first";
    m = 初始模型(*job, cat);
  }
};

TEST_F(极诣剑影Test, ShippedDefaultsLoadWithoutAnyFailureOrMessage) {
  const auto rep = 载入配置(m, *job, cat, kReset);
  for (const auto& f : rep.失败) ADD_FAILURE() << f.文件 << ": " << f.原因;
  EXPECT_TRUE(rep.消息.empty());
  角色属性 r = job->新记录();
  EXPECT_TRUE(输入属性(m, r, 0).empty());
  EXPECT_EQ(r.护石第一栏, job->查找("冥灵断魂斩"));
  EXPECT_EQ(r.护石第二栏, job->查找("共鸣：聚渊"));
  // Only the job's weapons and epic pieces are marked.
  for (std::size_t i = 0; i < cat.装备列表.size(); ++i) {
    if (!m.装备选择状态[i]) continue;
    const 装备& e = cat[static_cast<int>(i)];
    EXPECT_NE(e.品质, Quality::神话) << e.名称;
    if (e.部位 == 11) {
      EXPECT_EQ(e.类型, "太刀") << e.名称;
    }
  }
}

TEST_F(极诣剑影Test, FormChoiceReachesTheEvaluation) {
  载入配置(m, *job, cat, kReset);
  ASSERT_EQ(m.扩展.size(), 1u);
  const auto outfit = 自选装备组合(m, *job, cat);
  const auto sets = 自选套装列表(cat, outfit);
  const int p = job->查找("无式·极影剑");
  ASSERT_GE(p, 0);
  int level = 0;
  auto per_cast = [&](int form) {
    m.扩展[0] = form;
    角色属性 A = job->新记录();
    输入属性(m, A, 0);
    EXPECT_EQ(A.职业字段[0], form);
    const auto d = 详细计算(m, A, outfit, sets);
    level = d.B.技能栏[p].等级;
    for (const auto& s : d.技能)
      if (s.位置 == p) return s.单次;
    return 0.0;
  };
  const double 共鸣 = per_cast(0), 幻鬼 = per_cast(1);
  ASSERT_GT(共鸣, 0);
  // Only the component differs between the forms (87214 + 9848 L against 73375.6 + 8284.4 L).
  EXPECT_NEAR(幻鬼 / 共鸣, (73375.6 + 8284.4 * level) / (87214.0 + 9848 * level), 1e-4);
  EXPECT_DOUBLE_EQ(per_cast(0), 共鸣);
}

}  // namespace
