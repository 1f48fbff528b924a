#include "model/装备函数.h"

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "common/rounding.h"

namespace ostwyn {

const std::array<const char*, 8> 品质列表 = {"普通", "高级", "稀有", "神器",
                                             "勇者", "传说", "史诗", "神话"};

const std::array<const char*, 37> 武器类型列表 = {
    "左轮枪", "手炮", "步枪", "手弩", "自动手枪", "短剑", "光剑",  "巨剑", "太刀", "钝器",
    "法杖",   "魔杖", "棍棒", "矛",   "扫把",     "手套", "臂铠",  "爪",   "拳套", "东方棍",
    "十字架", "念珠", "图腾", "镰刀", "战斧",     "匕首", "双剑",  "手杖", "苦无", "战戟",
    "长枪",   "光枪", "暗矛", "长刀", "小太刀",   "重剑", "源力剑"};

const std::array<const char*, 5> 防具类型列表 = {"布甲", "皮甲", "轻甲", "重甲", "板甲"};

const std::array<const char*, 12> 部位列表 = {"上衣", "头肩", "下装", "腰带",     "鞋",     "手镯",
                                              "项链", "戒指", "耳环", "辅助装备", "魔法石", "武器"};

namespace {

template <std::size_t N>
int find_name(const std::array<const char*, N>& list, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i)
    if (name == list[i]) return static_cast<int>(i);
  return -1;
}

constexpr double 无 = std::numeric_limits<double>::quiet_NaN();
using 品质表 = std::array<double, 8>;  // 普通 高级 稀有 神器 勇者 传说 史诗 神话

double 取(const 品质表& t, Quality q, const char* table) {
  const auto i = static_cast<std::size_t>(q);
  if (i >= t.size() || std::isnan(t[i]))
    throw std::out_of_range(std::string(table) + ": no entry for quality " +
                            (i < 品质列表.size() ? 品质列表[i] : "?"));
  return t[i];
}

template <std::size_t N>
double 取(const std::array<double, N>& t, int lv, const char* table) {
  if (lv < 0 || lv >= static_cast<int>(N))
    throw std::out_of_range(std::string(table) + ": level " + std::to_string(lv) + " out of range");
  return t[lv];
}

// Amplification.
constexpr std::array<double, 21> 增幅系数 = {0,  1,  2,  3,   4,   6,   8,   10,  12,  13, 17,
                                             33, 50, 67, 108, 150, 192, 267, 342, 417, 500};
constexpr 品质表 增幅成长系数 = {无, 无, 1.0, 1.3, 1.1, 1.4, 1.5, 1.6};
constexpr 品质表 增幅品级加分 = {无, 无, 45, 45, 45, 46, 46, 46};
constexpr 品质表 增幅品级底数 = {无, 无, 5, 6, 5, 6, 7, 8};
// Qualities with an entry in all three tables (NaN marks a missing one).
constexpr auto 增幅可用 = [] {
  std::array<bool, 8> ok{};
  for (std::size_t i = 0; i < ok.size(); ++i)
    ok[i] = 增幅成长系数[i] == 增幅成长系数[i] && 增幅品级加分[i] == 增幅品级加分[i] &&
            增幅品级底数[i] == 增幅品级底数[i];
  return ok;
}();

// Earring.
constexpr std::array<double, 21> 耳环强化系数 = {0,   18,  27,   36,   45,   54,   68,
                                                 80,  92,  104,  135,  210,  315,  420,
                                                 631, 877, 1123, 1542, 1962, 2383, 2838};
constexpr 品质表 耳环成长系数 = {0.4, 0.7, 1.0, 1.25, 无, 1.35, 1.45, 1.55};
constexpr 品质表 耳环品级加分 = {24, 30, 26, 28, 无, 29, 30, 31};

// Sub-equipment and magic stone.
constexpr std::array<double, 21> 左右强化系数 = {
    0, 8, 12, 16, 20, 24, 28, 33, 38, 43, 48, 90, 135, 180, 270, 375, 480, 660, 840, 1020, 1215};
constexpr 品质表 左右成长系数 = {0.4, 0.7, 1.0, 1.25, 1.1, 1.35, 1.45, 1.55};
constexpr 品质表 左右品级加分 = {24, 24, 26, 28, 27, 29, 30, 31};

// Weapon.
constexpr std::array<double, 21> 武器强化系数 = {
    0, 20, 26, 36, 47, 58, 69, 82, 110, 146, 187, 269, 367, 430, 492, 554, 617, 680, 743, 806, 869};
constexpr const 品质表& 武器成长系数 = 左右成长系数;
constexpr 品质表 武器品级加分 = {8, 8, 10, 12, 11, 13, 14, 15};

// Per weapon type, in 武器类型列表 order.
constexpr std::array<double, 37> 物理系数 = {
    0.9783, 0.9954, 0.99,   0.9684, 0.9576, 0.9855, 0.9837, 1.008,  0.9855, 0.999,
    0.9855, 0.981,  0.9972, 1.008,  0.99,   0.9855, 1.008,  0.99,   0.9945, 0.9855,
    0.99,   0.981,  0.9945, 0.9945, 1.008,  0.9811, 0.9918, 0.9729, 0.981,  1.008,
    0.9945, 0.9855, 0.9855, 0.9972, 0.99,   1.008,  0.9855};
constexpr std::array<double, 37> 魔法系数 = {
    0.9693, 0.9576, 0.9765, 0.9765, 0.9846, 1.0035, 0.981, 0.981,  0.9945, 0.9855,
    1.008,  0.999,  0.981,  0.9765, 0.999,  1.0035, 0.981, 0.99,   0.9855, 0.99,
    0.9855, 1.0035, 0.981,  0.9945, 0.9765, 0.981,  0.972, 1.0035, 0.999,  0.9765,
    0.981,  1.0035, 0.9945, 0.981,  0.99,   0.981,  1.0035};

// Forging.
constexpr std::array<double, 9> 锻造强化系数 = {0, 2, 3, 4, 6, 8, 13, 18, 25};
constexpr const 品质表& 锻造成长系数 = 左右成长系数;
constexpr 品质表 锻造品级加分 = {8, 8, 10, 12, 10, 13, 14, 15};

// Armour mastery (slots 0-4).
constexpr std::array<double, 5> 部位系数 = {0.3, 0.2, 0.25, 0.1, 0.15};
constexpr 品质表 品级加分 = {无, 无, 5, 8, 11, 14, 17, 18};

double 部位(int p) {
  if (p < 0 || p >= static_cast<int>(部位系数.size()))
    throw std::out_of_range("部位系数: slot " + std::to_string(p) + " is not armour");
  return 部位系数[p];
}

}  // namespace

int 品质序号(std::string_view name) { return find_name(品质列表, name); }
int 武器类型序号(std::string_view name) { return find_name(武器类型列表, name); }
int 防具类型序号(std::string_view name) { return find_name(防具类型列表, name); }
int 部位序号(std::string_view name) { return find_name(部位列表, name); }

double 增幅计算(int L, Quality q, int lv) {
  const double level = L == 55 ? 57 : L;
  // Twelve calls per evaluation: one check of the quality and the level instead of four, the
  // same expression; anything outside the tables takes the checked form below, which throws.
  const auto qi = static_cast<std::size_t>(q);
  if (qi < 增幅可用.size() && 增幅可用[qi] && lv >= 0 && lv < static_cast<int>(增幅系数.size()))
      [[likely]]
    return trunc0((level + 增幅品级加分[qi]) * 增幅成长系数[qi] * 增幅系数[lv] / 100) +
           增幅品级底数[qi];
  return trunc0((level + 取(增幅品级加分, q, "增幅品级加分")) *
                取(增幅成长系数, q, "增幅成长系数") * 取(增幅系数, lv, "增幅系数") / 100) +
         取(增幅品级底数, q, "增幅品级底数");
}

double 耳环计算(int L, Quality q, int lv) {
  return trunc0((L + 取(耳环品级加分, q, "耳环品级加分")) / 520.0 *
                取(耳环成长系数, q, "耳环成长系数") * 取(耳环强化系数, lv, "耳环强化系数"));
}

double 左右计算(int L, Quality q, int lv) {
  return trunc0((L + 取(左右品级加分, q, "左右品级加分")) / 320.0 *
                取(左右成长系数, q, "左右成长系数") * 取(左右强化系数, lv, "左右强化系数"));
}

double 武器计算(int L, Quality q, int lv, int 武器类型, bool 物理) {
  const double level = (L >= 50 && L <= 55) ? L + 2 : L;
  if (武器类型 < 0 || 武器类型 >= static_cast<int>(物理系数.size()))
    throw std::out_of_range("武器计算: unknown weapon type " + std::to_string(武器类型));
  const double w = 物理 ? 物理系数[武器类型] : 魔法系数[武器类型];
  return trunc0((level + 取(武器品级加分, q, "武器品级加分")) / 72.0 *
                取(武器成长系数, q, "武器成长系数") * 取(武器强化系数, lv, "武器强化系数") * w);
}

double 锻造计算(int L, Quality q, int 锻造等级) {
  const double v = (L + 取(锻造品级加分, q, "锻造品级加分")) / 8.0 *
                   取(锻造成长系数, q, "锻造成长系数") * 取(锻造强化系数, 锻造等级, "锻造强化系数");
  return round_decimals(v, 0);
}

double 精通计算(int L, Quality q, int lv, int 部位序) {
  // Five calls per evaluation, and consecutive outfits of a search mostly keep a slot's piece and
  // always its reinforcement: the last value of each armour slot is kept per thread.
  struct 上次 {
    int L = -1, lv = -1;
    Quality q = Quality::普通;
    double v = 0;
  };
  thread_local std::array<上次, 5> 缓存;
  上次* c = static_cast<unsigned>(部位序) < 缓存.size() ? &缓存[部位序] : nullptr;
  if (c && c->L == L && c->q == q && c->lv == lv) return c->v;
  const double v = (20 + 2.5 * (L + 取(品级加分, q, "品级加分") + trunc0(lv / 3.0))) * 部位(部位序);
  const double out = round_decimals(v, 2);
  if (c) *c = {L, lv, q, out};
  return out;
}

double 精通体力(int L, Quality q, int lv, int 部位序) {
  const double v = (4 + (L + 取(品级加分, q, "品级加分") + trunc0(lv / 3.0))) * 部位(部位序);
  return round_decimals(v, 2);
}

double 精通精神(int L, Quality q, int lv, int 部位序) { return 2 * 精通体力(L, q, lv, 部位序); }
double 精通智力(int L, Quality q, int lv, int 部位序) { return 2 * 精通体力(L, q, lv, 部位序); }

}  // namespace ostwyn
