#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "fixture.h"
#include "search/calc_core.h"
#include "search/minheap.h"
#include "search/组合计数.h"

using namespace ostwyn;
using namespace ostwyn::testing_fixture;

namespace {

struct 记录项 {
  装备组 outfit;
  std::vector<std::string> labels;
  std::string marker;
  std::int64_t idx;
};

struct 录制 {
  const 装备目录* cat;
  std::vector<记录项> rows;
  bool operator()(const 装备组& o, const std::int16_t* l, int n, std::int16_t marker,
                  std::int64_t idx) {
    记录项 r{o, {}, 标记文本(marker, *cat), idx};
    for (int i = 0; i < n; ++i) {
      const auto& s = cat->套装列表[l[i]];
      r.labels.push_back(s.名称 + "[" + std::to_string(s.件数) + "]");
    }
    rows.push_back(r);
    return true;
  }
};

CalcData 任务(const 小目录& m, std::vector<std::uint8_t> sel, int mode, bool wildcard = false,
              std::int64_t start = 0, std::int64_t end = 1'000'000'000) {
  CalcData d;
  d.角色属性A = 记录(m);
  d.装备选择状态 = std::move(sel);
  d.mode_index = mode;
  d.拥有百变怪 = wildcard;
  d.start_index = start;
  d.end_index = end;
  pre_calc_needed_data(d);
  return d;
}

录制 走(const 小目录& m, CalcData& d) {
  录制 rec{&m.cat, {}};
  if (d.mode_index == 2)
    calc_single_mode(d, rec);
  else
    calc_speed_and_set_mode(d, rec);
  return rec;
}

std::vector<std::uint8_t> 三主套(const 小目录& m, bool mythic = false) {
  std::vector<std::uint8_t> f(m.cat.装备列表.size(), 0);
  标记套装(m, f, "古代祭祀的神圣仪式", mythic);
  标记套装(m, f, "上古尘封术士", mythic);
  标记套装(m, f, "军神的隐秘遗产", mythic);
  标记武器(m, f);
  return f;
}

const std::vector<std::string> k533标签 = {
    "古代祭祀的神圣仪式[2]", "古代祭祀的神圣仪式[3]", "古代祭祀的神圣仪式[5]", "上古尘封术士[2]",
    "上古尘封术士[3]",       "军神的隐秘遗产[2]",     "军神的隐秘遗产[3]"};

}  // namespace

TEST(SpeedMode, OneSetPerMainGroupGivesOneOutfitPerWeaponWithItsLabels) {
  auto m = 建目录(2);
  auto d = 任务(*m, 三主套(*m), 0);
  auto rec = 走(*m, d);
  ASSERT_EQ(rec.rows.size(), 2u);
  EXPECT_EQ(组合计算(m->cat, d.装备选择状态, 0), 8);
  for (int w = 0; w < 2; ++w) {
    const auto& r = rec.rows[w];
    EXPECT_EQ(r.labels, k533标签);
    EXPECT_EQ(r.marker, "无");
    EXPECT_EQ(r.idx, w);
    EXPECT_EQ(r.outfit[0], m->位("古代祭祀的神圣仪式·上衣"));
    EXPECT_EQ(r.outfit[7], m->位("上古尘封术士·戒指"));
    EXPECT_EQ(r.outfit[10], m->位("军神的隐秘遗产·魔法石"));
    EXPECT_EQ(r.outfit[11], m->位("太刀" + std::to_string(w)));
  }
}

TEST(SpeedMode, MythicSlotsAreWalkedInOrderNoneCoatBraceletEarring) {
  auto m = 建目录(1);
  auto d = 任务(*m, 三主套(*m, true), 0);
  auto rec = 走(*m, d);
  ASSERT_EQ(rec.rows.size(), 4u);
  EXPECT_EQ(rec.rows[0].outfit[0], m->位("古代祭祀的神圣仪式·上衣"));
  EXPECT_EQ(rec.rows[1].outfit[0], m->位("古代祭祀的神圣仪式·神话"));
  EXPECT_EQ(rec.rows[2].outfit[5], m->位("上古尘封术士·神话"));
  EXPECT_EQ(rec.rows[3].outfit[8], m->位("军神的隐秘遗产·神话"));
}

struct 百变怪例 {
  const char* 名称;
  const char* 去掉;  // the unmarked piece
  bool 拥有;
  size_t rows;
  const char* marker;
  const char* id;
};

void PrintTo(const 百变怪例& c, std::ostream* os) { *os << c.id; }

class Wildcard : public ::testing::TestWithParam<百变怪例> {};

TEST_P(Wildcard, ReplacesOneMissingPieceOutsideTheThreeSets) {
  const auto& c = GetParam();
  auto m = 建目录(1);
  std::vector<std::uint8_t> f(m->cat.装备列表.size(), 0);
  const std::string armour =
      std::string(c.去掉).rfind("大自然的呼吸", 0) == 0 ? "大自然的呼吸" : "古代祭祀的神圣仪式";
  const std::string acc =
      std::string(c.去掉).rfind("精灵使的权能", 0) == 0 ? "精灵使的权能" : "上古尘封术士";
  标记套装(*m, f, armour, false);
  标记套装(*m, f, acc, false);
  标记套装(*m, f, "军神的隐秘遗产", false);
  标记武器(*m, f);
  if (*c.去掉) f[m->位(c.去掉)] = 0;
  auto d = 任务(*m, f, 0, c.拥有);
  auto rec = 走(*m, d);
  ASSERT_EQ(rec.rows.size(), c.rows) << c.名称;
  if (c.rows) {
    EXPECT_EQ(rec.rows[0].marker, c.marker);
    if (*c.去掉) {
      // The outfit still lists the replaced piece.
      const auto& o = rec.rows[0].outfit;
      EXPECT_TRUE(std::find(o.begin(), o.end(), m->位(c.去掉)) != o.end());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Wildcard,
    ::testing::Values(百变怪例{"belt replaced", "古代祭祀的神圣仪式·腰带", true, 1,
                               "古代祭祀的神圣仪式·腰带", "belt_replaced"},
                      百变怪例{"belt missing, no wildcard", "古代祭祀的神圣仪式·腰带", false, 0, "",
                               "belt_missing_without_wildcard"},
                      百变怪例{"nothing missing, wildcard unused", "", true, 1, "空",
                               "wildcard_unused"},
                      百变怪例{"nothing missing, no wildcard", "", false, 1, "无", "no_wildcard"},
                      百变怪例{"大自然的呼吸 cannot be replaced", "大自然的呼吸·腰带", true, 0, "",
                               "nature_set_not_replaced"},
                      百变怪例{"精灵使的权能 cannot be replaced", "精灵使的权能·项链", true, 0, "",
                               "spirit_set_not_replaced"}),
    [](const ::testing::TestParamInfo<百变怪例>& i) { return std::string(i.param.id); });

TEST(SpeedMode, WildcardNeverStandsInForAMythicAndReplacesOnlyOnePiece) {
  auto m = 建目录(1);
  auto f = 三主套(*m);  // no mythic marked
  auto d = 任务(*m, f, 0, true);
  EXPECT_EQ(走(*m, d).rows.size(), 1u);  // only k = -1
  f[m->位("古代祭祀的神圣仪式·腰带")] = 0;
  f[m->位("古代祭祀的神圣仪式·鞋")] = 0;
  auto d2 = 任务(*m, f, 0, true);
  EXPECT_TRUE(走(*m, d2).rows.empty());
}

TEST(SpeedMode, CrossPatternsComeAfter533InTheirOrderWithTheirLabels) {
  auto m = 建目录(1);
  auto f = 三主套(*m);
  for (auto s : {"深渊窥视者", "黑魔法探求者", "地狱求道者"}) 标记套装(*m, f, s, false);
  auto d = 任务(*m, f, 0);
  auto rec = 走(*m, d);
  ASSERT_EQ(rec.rows.size(), 5u);
  EXPECT_EQ(组合计算(m->cat, f, 0), (1 + 4) * 4 * 1);
  const std::string a = "古代祭祀的神圣仪式", dd = "深渊窥视者", e = "黑魔法探求者",
                    ff = "地狱求道者";
  // Slot 0, 2, 4 hold a in the second, third, fourth cross pattern; the first has d, e, f there.
  const std::vector<std::array<std::string, 3>> owner = {
      {dd, e, ff}, {a, e, ff}, {dd, a, ff}, {dd, e, a}};
  const std::vector<std::vector<std::string>> labels = {
      {a + "[2]", dd + "[2]", dd + "[3]", e + "[2]", e + "[3]", ff + "[2]", ff + "[3]"},
      {a + "[2]", dd + "[2]", a + "[3]", e + "[2]", e + "[3]", ff + "[2]", ff + "[3]"},
      {a + "[2]", dd + "[2]", dd + "[3]", e + "[2]", a + "[3]", ff + "[2]", ff + "[3]"},
      {a + "[2]", dd + "[2]", dd + "[3]", e + "[2]", e + "[3]", ff + "[2]", a + "[3]"}};
  for (int i = 0; i < 4; ++i) {
    const auto& r = rec.rows[1 + i];
    EXPECT_EQ(m->cat.装备列表[r.outfit[0]].所属套装, owner[i][0]);
    EXPECT_EQ(m->cat.装备列表[r.outfit[2]].所属套装, owner[i][1]);
    EXPECT_EQ(m->cat.装备列表[r.outfit[4]].所属套装, owner[i][2]);
    EXPECT_EQ(m->cat.装备列表[r.outfit[6]].所属套装, dd);
    EXPECT_EQ(m->cat.装备列表[r.outfit[10]].所属套装, e);
    EXPECT_EQ(r.labels, labels[i]);
  }
}

TEST(SetMode, OneArmourSetAddsNothingAndTwoAddTenPatternsEach) {
  auto m = 建目录(1);
  auto f = 三主套(*m);
  auto d1 = 任务(*m, f, 1);
  EXPECT_EQ(走(*m, d1).rows.size(), 1u);
  EXPECT_EQ(组合计算(m->cat, f, 1), 组合计算(m->cat, f, 0));

  标记套装(*m, f, "天堂舞姬", false);
  EXPECT_EQ(组合计算(m->cat, f, 0), 2 * 4);
  EXPECT_EQ(组合计算(m->cat, f, 1), (2 + 20) * 4);
  auto d2 = 任务(*m, f, 1);
  auto rec = 走(*m, d2);
  ASSERT_EQ(rec.rows.size(), 2u + 20u);
  // The first double-armour row gives g (天堂舞姬) slots 3 and 4; the tenth slots 0 and 1.
  const auto& first = rec.rows[2];
  EXPECT_EQ(m->cat.装备列表[first.outfit[3]].所属套装, "天堂舞姬");
  EXPECT_EQ(m->cat.装备列表[first.outfit[4]].所属套装, "天堂舞姬");
  EXPECT_EQ(m->cat.装备列表[first.outfit[0]].所属套装, "古代祭祀的神圣仪式");
  EXPECT_EQ(first.labels[2], "天堂舞姬[2]");
  const auto& tenth = rec.rows[11];
  EXPECT_EQ(m->cat.装备列表[tenth.outfit[0]].所属套装, "天堂舞姬");
  EXPECT_EQ(m->cat.装备列表[tenth.outfit[1]].所属套装, "天堂舞姬");
  // Speed mode never walks them.
  auto d0 = 任务(*m, f, 0);
  EXPECT_EQ(走(*m, d0).rows.size(), 2u);
}

TEST(SpeedMode, RangesSplitTheRunningIndexWithoutGapsOrOverlap) {
  auto m = 建目录(3);
  auto f = 三主套(*m, true);
  标记套装(*m, f, "天堂舞姬", true);
  auto all = 任务(*m, f, 1);
  auto whole = 走(*m, all);
  ASSERT_GT(whole.rows.size(), 10u);
  std::vector<std::int64_t> seen;
  for (auto [s, e] : std::vector<std::pair<int, int>>{{0, 6}, {7, 7}, {8, 40}, {41, 100000}}) {
    auto d = 任务(*m, f, 1, false, s, e);
    for (const auto& r : 走(*m, d).rows) seen.push_back(r.idx);
  }
  std::vector<std::int64_t> expect;
  for (const auto& r : whole.rows) expect.push_back(r.idx);
  EXPECT_EQ(seen, expect);
  // A range beyond the complete outfits yields nothing.
  auto late = 任务(*m, f, 1, false, static_cast<std::int64_t>(whole.rows.size()), 1'000'000);
  EXPECT_TRUE(走(*m, late).rows.empty());
}

// The cursor resumes exactly where it stopped: taken one outfit at a time, every mode's walk is
// the walk taken in one go (a stale loop position or kind limit would show here).
TEST(Walk, TakenInSmallPiecesItIsTheSameWalk) {
  auto m = 建目录(2);
  std::vector<std::uint8_t> f(m->cat.装备列表.size(), 0);
  for (auto s : {"古代祭祀的神圣仪式", "天堂舞姬", "大自然的呼吸", "上古尘封术士", "精灵使的权能",
                 "军神的隐秘遗产", "深渊窥视者", "黑魔法探求者", "地狱求道者"})
    标记套装(*m, f, s, true);
  f[m->位("智慧产物·上衣")] = 1;
  标记武器(*m, f);
  for (int mode : {0, 1, 2})
    for (bool wildcard : {false, true}) {
      auto d = 任务(*m, f, mode, wildcard, 3, mode == 2 ? 40 : 5000);
      std::vector<候选> whole, pieces, one;
      走法 all(d);
      while (all.取(whole, 1'000'000)) {
      }
      走法 w(d);
      while (w.取(one, 1)) {
        pieces.insert(pieces.end(), one.begin(), one.end());
        one.clear();
      }
      ASSERT_GT(whole.size(), 100u) << mode;
      ASSERT_EQ(pieces.size(), whole.size()) << mode << wildcard;
      for (size_t i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(pieces[i].outfit, whole[i].outfit) << mode << " at " << i;
        EXPECT_EQ(pieces[i].idx, whole[i].idx);
        EXPECT_EQ(pieces[i].marker, whole[i].marker);
        EXPECT_EQ(pieces[i].n, whole[i].n);
        EXPECT_TRUE(std::equal(pieces[i].labels.begin(), pieces[i].labels.begin() + pieces[i].n,
                               whole[i].labels.begin()));
      }
      EXPECT_TRUE(w.已结束());
      EXPECT_FALSE(w.取(one, 1));
    }
}

// --- single-piece mode -----------------------------------------------------------------------

namespace {

// An outfit's labels counted afresh from its slots: per set in order of its first slot.
int 重新计标签(const 单件状态& st, const CalcData& d, std::int16_t* out) {
  std::int16_t order[11];
  int count[11] = {};
  int n = 0;
  for (int x = 0; x < 11; ++x) {
    const std::int16_t s = st.套装[x];
    if (s < 0) continue;
    int i = 0;
    while (i < n && order[i] != s) ++i;
    if (i == n) order[n++] = s;
    ++count[i];
  }
  int k = 0;
  for (int i = 0; i < n; ++i) k = 加套装标签(d.有效.套装表[order[i]], count[i], out, k);
  return k;
}

// The single-piece walk as the filter alone defines it: every piece of every level goes through
// 筛选, in list order, with the running index counted at level 3 and the labels worked out
// afresh for each complete outfit. The walk's shortcuts must hand out exactly this sequence.
void 逐件走(const CalcData& d, std::vector<候选>& out) {
  单件状态 st;
  st.套装.fill(-1);
  st.件数.assign(d.有效.套装表.size(), 0);
  std::int64_t idx = -1;
  const auto& S = d.有效.有效部位列表;
  auto level = [&](auto&& self, int lv) -> void {
    for (const std::int16_t n : S[单件顺序[lv]]) {
      if (筛选(n, lv, st, d)) continue;
      if (lv == 3) ++idx;
      if (lv < 10) {
        self(self, lv + 1);
        continue;
      }
      候选 c;
      c.outfit = st.outfit;
      c.n = static_cast<std::int8_t>(重新计标签(st, d, c.labels.data()));
      c.marker = 标记空;
      c.idx = idx;
      for (const std::int16_t w : d.有效.有效武器列表) {
        c.outfit[11] = w;
        out.push_back(c);
      }
    }
  };
  level(level, 0);
}

std::vector<候选> 逐件走(const CalcData& d) {
  std::vector<候选> out;
  逐件走(d, out);
  return out;
}

void 同一序列(const std::vector<候选>& got, const std::vector<候选>& want, const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < want.size(); ++i) {
    ASSERT_EQ(got[i].outfit, want[i].outfit) << what << " at " << i;
    ASSERT_EQ(got[i].idx, want[i].idx) << what << " at " << i;
    ASSERT_EQ(got[i].n, want[i].n) << what << " at " << i;
    ASSERT_TRUE(std::equal(got[i].labels.begin(), got[i].labels.begin() + got[i].n,
                           want[i].labels.begin()))
        << what << " at " << i;
  }
}

}  // namespace

// Random wardrobes of the small catalogue: many sets per slot, so the kind limit tightens early
// and most pieces of the deep levels are passed over.
TEST(SingleMode, TheWalkIsTheFilterWalkOnRandomWardrobes) {
  auto m = 建目录(3);
  std::mt19937 rng(20261226);
  std::uniform_int_distribution<int> percent(0, 99);
  for (int round = 0; round < 40; ++round) {
    const int keep = 20 + 2 * round;  // from sparse wardrobes to nearly full ones
    std::vector<std::uint8_t> f(m->cat.装备列表.size(), 0);
    for (auto& x : f) x = percent(rng) < keep ? 1 : 0;
    for (int slot = 0; slot < 部位数; ++slot) {  // every slot keeps a piece, so outfits exist
      std::vector<int> in_slot;
      for (const auto& e : m->cat.装备列表)
        if (e.部位 == slot) in_slot.push_back(e.位置);
      f[in_slot[static_cast<size_t>(percent(rng)) % in_slot.size()]] = 1;
    }
    auto d = 任务(*m, f, 2);
    const auto want = 逐件走(d);
    std::vector<候选> got, piece;
    走法 w(d);
    while (w.取(piece, static_cast<std::size_t>(1 + round % 7))) {
      got.insert(got.end(), piece.begin(), piece.end());
      piece.clear();
    }
    同一序列(got, want, "round " + std::to_string(round));
  }
}

// A set that reaches a bonus the catalogue lacks fails the walk at the outfit that first needs
// it, with the message a fresh count of that outfit gives, wherever the missing piece sits.
TEST(SingleMode, AMissingBonusFailsTheWalkAsTheFilterWalkDoes) {
  // 军神的隐秘遗产 (slots 8, 9, 10) has no [5]. Two more pieces make five with its magic stone;
  // three more make five in slots 0–9 already, under a magic stone of another set.
  for (const std::vector<int>& extra : {std::vector<int>{0, 6}, std::vector<int>{0, 1, 6}}) {
    auto m = 建目录(1);
    for (int slot : extra)
      m->加装备("军神的隐秘遗产·多余" + std::to_string(slot), "军神的隐秘遗产", Quality::史诗, slot);
    std::vector<std::uint8_t> f(m->cat.装备列表.size(), 1);
    if (extra.size() == 3) f[m->位("军神的隐秘遗产·魔法石")] = 0;
    auto d = 任务(*m, f, 2);
    std::string want, got;
    std::vector<候选> before, out;
    try {
      逐件走(d, before);
    } catch (const 查找错误& e) {
      want = e.what();
    }
    走法 w(d);
    try {
      while (w.取(out, out.size() + 16)) {
      }
    } catch (const 查找错误& e) {
      got = e.what();
    }
    EXPECT_EQ(want, "套装序号 has no 军神的隐秘遗产[5]");
    EXPECT_EQ(got, want) << extra.size();
    同一序列(out, before, "before the failure, " + std::to_string(extra.size()) + " more pieces");
  }
}

// Long slot lists (a hundred pieces more in three slots), pieces of every set and of none mixed
// through: deep levels skip and cut most of them.
TEST(SingleMode, TheWalkIsTheFilterWalkOverLongSlotLists) {
  auto m = 建目录(2);
  // Per long slot, the sets that cover it (a set never gets more pieces than it has bonuses for).
  const std::vector<std::pair<int, std::vector<std::string>>> extra = {
      {0, {"古代祭祀的神圣仪式", "无", "大自然的呼吸", "深渊窥视者", "智慧产物", "天堂舞姬"}},
      {6, {"上古尘封术士", "深渊窥视者", "无", "精灵使的权能"}},
      {10, {"军神的隐秘遗产", "无", "黑魔法探求者", "智慧产物"}}};
  for (const auto& [slot, sets] : extra)
    for (size_t i = 0; i < 100; ++i) {
      const std::string& set = sets[(i * 5 + i / 7) % sets.size()];
      m->加装备(set + "·" + std::to_string(slot) + "·" + std::to_string(i), set, Quality::史诗, slot);
    }
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> percent(0, 99);
  for (int round = 0; round < 6; ++round) {
    std::vector<std::uint8_t> f(m->cat.装备列表.size(), 0);
    for (const auto& e : m->cat.装备列表) {
      const bool long_list = e.部位 == 0 || e.部位 == 6 || e.部位 == 10;
      f[e.位置] = percent(rng) < (long_list ? 75 : 25) ? 1 : 0;
    }
    for (int slot = 0; slot < 部位数; ++slot)
      if (std::none_of(m->cat.装备列表.begin(), m->cat.装备列表.end(),
                       [&](const 装备& e) { return e.部位 == slot && f[e.位置]; }))
        for (const auto& e : m->cat.装备列表)
          if (e.部位 == slot) {
            f[e.位置] = 1;
            break;
          }
    auto d = 任务(*m, f, 2);
    const auto want = 逐件走(d);
    std::vector<候选> got, piece;
    走法 w(d);
    while (w.取(piece, 50)) {
      got.insert(got.end(), piece.begin(), piece.end());
      piece.clear();
    }
    同一序列(got, want, "round " + std::to_string(round));
  }
}


TEST(SingleMode, NoTwoMythicsAndThePrefixCountMatches) {
  auto m = 建目录(2);
  std::vector<std::uint8_t> f(m->cat.装备列表.size(), 0);
  for (auto s :
       {"古代祭祀的神圣仪式", "大自然的呼吸", "上古尘封术士", "军神的隐秘遗产", "深渊窥视者"})
    标记套装(*m, f, s, true);
  标记武器(*m, f);
  auto d = 任务(*m, f, 2);
  std::int64_t prefixes = 0;
  录制 rec{&m->cat, {}};
  calc_single_mode(
      d, [&](const 装备组& o, const std::int16_t* l, int n, std::int16_t mk, std::int64_t idx) {
        int mythics = 0;
        for (int s : {0, 5, 8}) mythics += m->cat.装备列表[o[s]].品质 == Quality::神话;
        EXPECT_LE(mythics, 1);
        EXPECT_EQ(mk, 标记空);
        prefixes = std::max(prefixes, idx + 1);
        return rec(o, l, n, mk, idx);
      });
  EXPECT_FALSE(rec.rows.empty());
  // Count the prefixes the walk numbers when nothing is cut: a walk over an empty range still
  // numbers every prefix, so compare with the window's count through a range past the end.
  const std::int64_t count = 单件模式前四层组合(m->cat, f);
  auto none = 任务(*m, f, 2, false, count, count + 5);
  EXPECT_TRUE(走(*m, none).rows.empty());
  auto last = 任务(*m, f, 2, false, count - 1, count - 1);
  EXPECT_FALSE(走(*m, last).rows.empty());
}

TEST(SingleMode, KindLimitCutsOutfitsWithMoreSetsThanTheFewestSeenButNeverFourOrFewer) {
  auto m = 建目录(1);
  // Coats: a 5-set-kind coat first (深渊窥视者) then armour; the first complete outfit decides.
  std::vector<std::uint8_t> f(m->cat.装备列表.size(), 0);
  for (auto s : {"古代祭祀的神圣仪式", "大自然的呼吸", "上古尘封术士", "精灵使的权能",
                 "军神的隐秘遗产", "深渊窥视者", "黑魔法探求者", "地狱求道者"})
    标记套装(*m, f, s, false);
  标记武器(*m, f);
  auto d = 任务(*m, f, 2);
  int fewest = 99;
  bool four_seen_after_cut = false;
  calc_single_mode(d, [&](const 装备组& o, const std::int16_t*, int, std::int16_t, std::int64_t) {
    std::set<std::string> kinds;
    for (int s = 0; s < 11; ++s) {
      const auto& set = m->cat.装备列表[o[s]].所属套装;
      if (set != "智慧产物" && set != "无") kinds.insert(set);
    }
    const int k = static_cast<int>(kinds.size());
    if (fewest != 99) {
      EXPECT_LE(k, std::max(fewest, 4)) << "an outfit above the kind limit was evaluated";
    }
    if (fewest <= 4 && k <= 4) four_seen_after_cut = true;
    fewest = std::min(fewest, k);
    return true;
  });
  EXPECT_LE(fewest, 4);
  EXPECT_TRUE(four_seen_after_cut);
}

TEST(SingleMode, FirstOutfitWithSixSetsCutsSevenButKeepsFour) {
  // Direct check of the filter: after a complete outfit of 6 kinds the limit is 6.
  auto m = 建目录(1);
  std::vector<std::uint8_t> f(m->cat.装备列表.size(), 1);
  auto d = 任务(*m, f, 2);
  单件状态 st;
  st.套装.fill(-1);
  st.种类数 = 6;
  // Seven distinct sets over the first seven levels are cut at the seventh.
  const std::vector<std::string> seven = {
      "古代祭祀的神圣仪式·上衣", "上古尘封术士·手镯", "军神的隐秘遗产·耳环", "大自然的呼吸·头肩",
      "天堂舞姬·腰带",           "黑魔法探求者·下装", "地狱求道者·鞋"};
  for (int lv = 0; lv < 6; ++lv) EXPECT_FALSE(筛选(m->位(seven[lv]), lv, st, d)) << lv;
  EXPECT_TRUE(筛选(m->位(seven[6]), 6, st, d));
  // At limit 4 (never lower), four kinds pass to the end.
  st.种类数 = 4;
  const std::vector<std::string> four = {
      "古代祭祀的神圣仪式·上衣", "上古尘封术士·手镯",       "军神的隐秘遗产·耳环",
      "古代祭祀的神圣仪式·头肩", "古代祭祀的神圣仪式·腰带", "古代祭祀的神圣仪式·下装",
      "古代祭祀的神圣仪式·鞋",   "上古尘封术士·项链",       "深渊窥视者·辅助装备",
      "上古尘封术士·戒指",       "军神的隐秘遗产·魔法石"};
  for (int lv = 0; lv < 11; ++lv) EXPECT_FALSE(筛选(m->位(four[lv]), lv, st, d)) << lv;
  EXPECT_EQ(st.种类数, 4);
}

TEST(SingleMode, MythicRuleRejectsASecondMythicAtTheFirstThreeLevels) {
  auto m = 建目录(1);
  std::vector<std::uint8_t> f(m->cat.装备列表.size(), 1);
  auto d = 任务(*m, f, 2);
  单件状态 st;
  st.套装.fill(-1);
  EXPECT_FALSE(筛选(m->位("古代祭祀的神圣仪式·神话"), 0, st, d));
  EXPECT_TRUE(筛选(m->位("上古尘封术士·神话"), 1, st, d));
  EXPECT_FALSE(筛选(m->位("上古尘封术士·手镯"), 1, st, d));
  EXPECT_TRUE(筛选(m->位("军神的隐秘遗产·神话"), 2, st, d));
  // A new coat clears the later flags.
  EXPECT_FALSE(筛选(m->位("古代祭祀的神圣仪式·上衣"), 0, st, d));
  EXPECT_FALSE(筛选(m->位("上古尘封术士·神话"), 1, st, d));
}

TEST(SingleMode, CraftedItemsCountTowardNoSetAndLabelsFollowSlotOrder) {
  auto m = 建目录(1);
  std::vector<std::uint8_t> f(m->cat.装备列表.size(), 0);
  f[m->位("智慧产物·上衣")] = 1;
  for (int s : {1, 2, 3, 4}) f[m->位(std::string("古代祭祀的神圣仪式·") + 部位列表[s])] = 1;
  for (int s : {5, 6, 7}) f[m->位(std::string("上古尘封术士·") + 部位列表[s])] = 1;
  for (int s : {8, 9, 10}) f[m->位(std::string("军神的隐秘遗产·") + 部位列表[s])] = 1;
  标记武器(*m, f);
  auto d = 任务(*m, f, 2);
  auto rec = 走(*m, d);
  ASSERT_EQ(rec.rows.size(), 1u);
  const std::vector<std::string> want = {"古代祭祀的神圣仪式[2]", "古代祭祀的神圣仪式[3]",
                                         "上古尘封术士[2]",       "上古尘封术士[3]",
                                         "军神的隐秘遗产[2]",     "军神的隐秘遗产[3]"};
  EXPECT_EQ(rec.rows[0].labels, want);
  EXPECT_EQ(rec.rows[0].marker, "空");
}

// --- batches ---------------------------------------------------------------------------------

TEST(CalcCore, SendsBatchesOfExactly100AndTheRest) {
  auto m = 建目录(40);
  auto f = 三主套(*m, true);
  标记套装(*m, f, "天堂舞姬", true);
  CalcData d;
  d.角色属性A = 记录(*m);
  d.装备选择状态 = f;
  d.mode_index = 0;
  d.start_index = 0;
  d.end_index = 249;
  d.minheap_queue = std::make_shared<结果队列>();
  calc_core(d);
  std::deque<std::vector<结果行>> got;
  ASSERT_TRUE(d.minheap_queue->take_all(got));
  std::vector<size_t> sizes;
  for (auto& b : got) sizes.push_back(b.size());
  EXPECT_EQ(sizes, (std::vector<size_t>{100, 100, 50}));
  // Rows carry the evaluated value and the worn outfit.
  const auto& r = got[0][0];
  EXPECT_EQ(r.装备[0], m->位("古代祭祀的神圣仪式·上衣"));
  EXPECT_EQ(r.套装数, 7);
  EXPECT_GT(r.值, 1000.0);
}

// --- window counts ---------------------------------------------------------------------------

TEST(Counts, SingleModeTriplesAllowAtMostOneMythic) {
  小目录 m;
  for (int i = 0; i < 2; ++i) m.加装备("神话上衣" + std::to_string(i), "无", Quality::神话, 0);
  m.加装备("史诗上衣", "无", Quality::史诗, 0);
  m.加装备("神话手镯", "无", Quality::神话, 5);
  m.加装备("史诗手镯", "无", Quality::史诗, 5);
  m.加装备("史诗耳环", "无", Quality::史诗, 8);
  m.加装备("史诗头肩", "无", Quality::史诗, 1);
  m.完成();
  std::vector<std::uint8_t> f(m.cat.装备列表.size(), 1);
  EXPECT_EQ(单件模式前四层组合(m.cat, f), 4);
  EXPECT_EQ(组合数量(m.cat, f, 2), 0);  // other slots empty
  EXPECT_FALSE(神话数量判断(m.cat, f));
  std::fill(f.begin(), f.end(), 0);
  EXPECT_TRUE(神话数量判断(m.cat, f));
  EXPECT_EQ(组合计算(m.cat, f, 0), 0);
}

TEST(Counts, ModeTextsFollowTheSelection) {
  auto m = 建目录(1);
  auto f = 三主套(*m);
  for (auto s : {"深渊窥视者", "黑魔法探求者", "地狱求道者"}) 标记套装(*m, f, s, false);
  EXPECT_EQ(组合数量计算(m->cat, f, 0), "20");
  EXPECT_EQ(组合数量计算(m->cat, f, 1), "20");
  标记套装(*m, f, "天堂舞姬", false);
  EXPECT_EQ(组合数量计算(m->cat, f, 0, 1), "40");
  EXPECT_EQ(组合数量计算(m->cat, f, 1, 1), "120");
  std::fill(f.begin(), f.end(), 0);
  for (int mode = 0; mode < 3; ++mode) EXPECT_EQ(组合数量计算(m->cat, f, mode), "0");
}

TEST(Counts, DisplayTexts) {
  const std::vector<std::pair<std::int64_t, std::string>> cases = {{0, "0"},
                                                                   {9999, "9999"},
                                                                   {12345, "1.23万"},
                                                                   {20000, "2.0万"},
                                                                   {123456789, "1.23亿"},
                                                                   {10000, "1.0万"},
                                                                   {1234567890123LL, "1.23万亿"}};
  for (const auto& [n, t] : cases) EXPECT_EQ(组合数量文本(n), t) << n;
}
