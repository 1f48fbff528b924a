// The damage evaluator keeps the record after an outfit's slots 0–9 and reuses it while only the
// magic stone and the weapon change. On a small catalogue whose effects are
// written to trip it: reads of later slots and of the worn sets, which the items' declarations
// must switch the reuse off for, and fractional additions to the base sums at a binary exponent
// edge, where anything but replaying each addition on the outfit's own sums rounds differently.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/基础数值.h"
#include "fixture.h"
#include "search/calc_core.h"
#include "search/评估器.h"

namespace ostwyn {
namespace {

using testing_fixture::小目录;

// Every figure the fixture's effects touch, each with its own weight so that none cancels.
double 看记录(角色属性& r, int, std::vector<double>*) {
  return r.力量 * 3 + r.智力 * 5 + r.物理攻击力 * 7 + r.魔法攻击力 * 11 + r.独立攻击力 * 13 +
         r.伤害增加 * 1000 + r.附加伤害 * 3000;
}

const 职业定义& 共享步骤职业() {
  static const 职业定义 job = [] {
    职业定义 j;
    j.职业名称 = "保留测试职业";
    j.操作.伤害计算 = &看记录;  // the equipment step stays the shared one
    return j;
  }();
  return job;
}

struct 场景 {
  std::unique_ptr<小目录> m = testing_fixture::建目录(3);
  int 上衣, 手镯, 石0, 石1, 武0, 武1, 武2, 读的套装;

  场景() {
    auto& cat = m->cat;
    上衣 = m->位("古代祭祀的神圣仪式·上衣");
    手镯 = m->位("上古尘封术士·手镯");
    石0 = m->位("军神的隐秘遗产·魔法石");
    石1 = m->位("黑魔法探求者·魔法石");
    武0 = m->位("太刀0");
    武1 = m->位("太刀1");
    武2 = m->位("太刀2");
    读的套装 = cat.套装位("黑魔法探求者[2]");
    // Weapons whose plain strength carries the sums across 8192 (where the spacing of doubles
    // doubles) or not; without a weapon type of the tables, they count their plain values only.
    for (int w : {武0, 武1, 武2}) cat.装备列表[w].智慧产物 = true;
    cat.装备列表[武0].力量 = 0;
    cat.装备列表[武1].力量 = 1;
    cat.装备列表[武2].力量 = 3;
    cat.装备列表[武2].独立攻击力 = 5;
  }
  角色属性 记录() const {
    角色属性 r;
    r.job = &共享步骤职业();
    r.装备库 = &m->cat;
    r.力量 = 8191.3;
    r.智力 = 100.25;
    return r;
  }
  候选 身(int stone, int weapon, std::vector<std::int16_t> labels = {}) const {
    候选 c;
    c.outfit.fill(-1);
    c.outfit[0] = static_cast<std::int16_t>(上衣);
    c.outfit[5] = static_cast<std::int16_t>(手镯);
    c.outfit[10] = static_cast<std::int16_t>(stone);
    c.outfit[11] = static_cast<std::int16_t>(weapon);
    c.n = static_cast<std::int8_t>(labels.size());
    std::copy(labels.begin(), labels.end(), c.labels.begin());
    return c;
  }
  // Whether every outfit of the run, evaluated in turn on one workspace, gives the bits of its
  // whole evaluation.
  bool 一致(const std::vector<候选>& run) const {
    const auto kept = 伤害评估器(记录(), {});
    const auto whole = 伤害评估器(记录(), {}, false);
    auto ws = kept->新工作区();
    bool same = true;
    for (const 候选& c : run) {
      结果行 a, b;
      kept->评估(*ws, c, a);
      whole->评估(*whole->新工作区(), c, b);
      same = same && std::bit_cast<std::uint64_t>(a.值) == std::bit_cast<std::uint64_t>(b.值) &&
             a.装备 == b.装备;
    }
    return same;
  }
};

TEST(KeptSlots, AdditionsToTheBaseSumsRoundAsInTheWholeStep) {
  场景 s;
  auto& items = s.m->cat.装备列表;
  // Fractions added from several slots; a mythic-style option adds to all three attacks.
  items[s.上衣].城镇属性 = [](角色属性& r, const 装备&) { r.力量 += 0.1; };
  items[s.上衣].进图属性 = [](角色属性& r, const 装备&) {
    r.力量 += 0.35;
    r.智力 += 1.0 / 3;
  };
  items[s.手镯].城镇属性 = [](角色属性& r, const 装备&) { 效果::三攻(r, 0.7); };
  items[s.石0].城镇属性 = [](角色属性& r, const 装备&) { r.力量 += 0.05; };
  EXPECT_TRUE(s.一致({s.身(s.石0, s.武0), s.身(s.石0, s.武1), s.身(s.石0, s.武2),
                      s.身(s.石1, s.武1), s.身(s.石1, s.武0), s.身(s.石0, s.武2)}));
}

TEST(KeptSlots, AnItemReadingTheWeaponTurnsTheReuseOffWhenItSaysSo) {
  场景 s;
  auto& coat = s.m->cat.装备列表[s.上衣];
  static int 读的武器;
  读的武器 = s.武1;
  coat.城镇属性 = [](角色属性& r, const 装备&) {
    if (r.装备检查(读的武器)) r.伤害增加 += 0.5;
  };
  const std::vector<候选> run{s.身(s.石0, s.武0), s.身(s.石0, s.武1), s.身(s.石0, s.武2)};
  coat.读取部位 = 基础数值::部位位(基础数值::武器);
  EXPECT_TRUE(s.一致(run));
  // Undeclared, the coat's bonus of the first weapon would stay with the others: the check above
  // holds because of the declaration.
  coat.读取部位 = 0;
  EXPECT_FALSE(s.一致(run));
}

TEST(KeptSlots, AnItemReadingTheMagicStoneOrTheSetsKeysTheStateByThem) {
  场景 s;
  auto& items = s.m->cat.装备列表;
  static int 读的石, 读的套装;
  读的石 = s.石1;
  读的套装 = s.读的套装;
  // Runs that change the stone (and with it the bonuses) under the same slots 0–9.
  const std::vector<候选> run{s.身(s.石0, s.武0), s.身(s.石0, s.武1),
                              s.身(s.石1, s.武0, {static_cast<std::int16_t>(s.读的套装)}),
                              s.身(s.石1, s.武1, {static_cast<std::int16_t>(s.读的套装)}),
                              s.身(s.石0, s.武2)};
  auto& coat = items[s.上衣];
  coat.城镇属性 = [](角色属性& r, const 装备&) {
    if (r.装备检查(读的石)) r.伤害增加 += 0.5;
  };
  coat.读取部位 = 基础数值::部位位(基础数值::魔法石);
  EXPECT_TRUE(s.一致(run));
  coat.读取部位 = 0;
  EXPECT_FALSE(s.一致(run));
  coat.城镇属性 = nullptr;

  auto& bracelet = items[s.手镯];
  bracelet.城镇属性 = [](角色属性& r, const 装备&) {
    if (r.套装检查(读的套装)) r.附加伤害 += 0.25;
  };
  bracelet.读取套装 = true;
  EXPECT_TRUE(s.一致(run));
  bracelet.读取套装 = false;
  EXPECT_FALSE(s.一致(run));
}

// Each outfit wears its own set bonuses, whether they are those the kept state was made with or
// others the stone brings or takes away.
TEST(KeptSlots, EachOutfitWearsItsOwnSetBonuses) {
  场景 s;
  s.m->cat.套装列表[static_cast<std::size_t>(s.读的套装)].城镇属性 =
      [](角色属性& r, const 套装效果&) { r.附加伤害 += 0.25; };
  const std::vector<std::int16_t> bonus{static_cast<std::int16_t>(s.读的套装)};
  EXPECT_TRUE(s.一致({s.身(s.石1, s.武0, bonus), s.身(s.石0, s.武0), s.身(s.石1, s.武1, bonus),
                      s.身(s.石1, s.武2, bonus), s.身(s.石0, s.武1)}));
  EXPECT_TRUE(s.一致({s.身(s.石0, s.武0), s.身(s.石1, s.武0, bonus), s.身(s.石0, s.武2)}));
}

// An effect that fails while the state is made leaves nothing behind: the next outfit with the
// same kept slots makes it again.
TEST(KeptSlots, AFailureWhileMakingTheStateIsNotReused) {
  场景 s;
  auto& items = s.m->cat.装备列表;
  static bool 失败;
  items[s.上衣].城镇属性 = [](角色属性& r, const 装备&) { r.伤害增加 += 0.5; };
  items[s.手镯].城镇属性 = [](角色属性& r, const 装备&) {
    if (失败) throw std::runtime_error("效果失败");
    r.附加伤害 += 0.25;
  };
  const auto kept = 伤害评估器(s.记录(), {});
  const auto whole = 伤害评估器(s.记录(), {}, false);
  auto ws = kept->新工作区();
  结果行 a, b;
  失败 = true;
  EXPECT_THROW(kept->评估(*ws, s.身(s.石0, s.武0), a), std::runtime_error);
  失败 = false;
  kept->评估(*ws, s.身(s.石0, s.武1), a);
  whole->评估(*whole->新工作区(), s.身(s.石0, s.武1), b);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(a.值), std::bit_cast<std::uint64_t>(b.值));
}

// A base figure the tables refuse (here a reinforcement level past them) fails the outfit at
// the first refused figure of the whole step, in its order: the stone's reinforcement (second
// kind) before the coat's amplification (third), though the coat is a kept slot.
TEST(KeptSlots, ARefusedBaseFigureFailsAsInTheWholeStep) {
  场景 s;
  角色属性 r = s.记录();
  r.是否增幅[0] = 1;
  r.强化等级[0] = 99;
  r.强化等级[10] = 99;
  auto message = [&](bool keep) {
    const auto e = 伤害评估器(r, {}, keep);
    auto ws = e->新工作区();
    结果行 row;
    try {
      e->评估(*ws, s.身(s.石0, s.武0), row);
    } catch (const std::out_of_range& x) {
      return std::string(x.what());
    }
    return std::string();
  };
  const std::string whole = message(false);
  EXPECT_NE(whole.find("99"), std::string::npos) << whole;
  EXPECT_EQ(message(true), whole);
  // With the stone's level in range the coat's figure is the first refused one on both paths.
  r.强化等级[10] = 0;
  EXPECT_NE(message(false), whole);
  EXPECT_EQ(message(true), message(false));
}

// A job with an equipment step of its own evaluates every outfit whole: its step may read
// anything.
TEST(KeptSlots, AJobWithItsOwnEquipmentStepIsEvaluatedWhole) {
  场景 s;
  static 职业定义 own = 共享步骤职业();
  own.操作.装备属性计算 = [](角色属性& r) {
    共享::装备属性计算(r);
    r.伤害增加 += r.装备栏[11] * 0.01;  // reads the weapon after every effect
  };
  auto& coat = s.m->cat.装备列表[s.上衣];
  static int 读的武器;
  读的武器 = s.武1;
  coat.城镇属性 = [](角色属性& r, const 装备&) {
    if (r.装备检查(读的武器)) r.伤害增加 += 0.5;
  };
  角色属性 r = s.记录();
  r.job = &own;
  const auto kept = 伤害评估器(r, {});
  const auto whole = 伤害评估器(r, {}, false);
  auto ws = kept->新工作区();
  for (int w : {s.武0, s.武1, s.武2}) {
    结果行 a, b;
    kept->评估(*ws, s.身(s.石0, w), a);
    whole->评估(*whole->新工作区(), s.身(s.石0, w), b);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(a.值), std::bit_cast<std::uint64_t>(b.值)) << w;
  }
}

}  // namespace
}  // namespace ostwyn
