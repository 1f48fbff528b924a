// 奶妈 (炽天使): a cross-wielding support whose buffs scale on intelligence. Eight skills read
// from per-level tables; 专属词条计算 passes the record's bonus fields into them, and BUFF计算
// derives 勇气圣歌's row from the main buff.
#include <cmath>

#include "buff/角色属性.h"
#include "common/rounding.h"

namespace ostwyn::buff {

namespace {

enum 技能 { 启示圣歌, 勇气祝福, 勇气圣歌, 虔诚信念, 圣光天启, 大天使的庇护, 卓越之力, 超卓之心 };

// Fields of the skills' states.
constexpr int 额外智力 = 0;                                                     // 启示圣歌
constexpr int 力量per = 0, 智力per = 1, 物攻per = 2, 魔攻per = 3, 独立per = 4;  // 勇气祝福
constexpr int 加力量 = 5, 加智力 = 6, 加物攻 = 7, 加魔攻 = 8, 加独立 = 9;
constexpr int 增幅倍率 = 0;                   // 勇气圣歌
constexpr int 额外力智 = 0;                   // 虔诚信念
constexpr int 一觉力智 = 0, 一觉力智per = 1;  // 圣光天启

const std::vector<double> 启示圣歌智力 = {
    0,   86,  90,  94,  98,  102, 107, 112, 117, 123, 129, 135, 141, 147, 154, 161,
    169, 177, 185, 193, 201, 210, 219, 229, 238, 248, 258, 269, 279, 290, 301, 313,
    325, 337, 349, 361, 375, 388, 401, 415, 429, 443, 457, 473, 487, 503, 519, 535,
    551, 567, 584, 598, 614, 630, 646, 662, 677, 693, 709, 725, 741};
const std::vector<double> 勇气祝福力智 = {0,   131, 140, 149, 158, 167, 175, 184, 193, 202, 211,
                                          220, 229, 238, 247, 256, 264, 273, 282, 291, 300, 309,
                                          318, 327, 336, 345, 353, 362, 371, 380, 389, 398, 407,
                                          416, 425, 434, 442, 451, 460, 469, 478};
const std::vector<double> 勇气祝福三攻 = {0,  34, 35, 37, 38, 39, 41, 42, 43, 45, 46, 47, 49, 50,
                                          51, 53, 54, 55, 57, 58, 60, 61, 62, 64, 65, 66, 68, 69,
                                          70, 72, 73, 74, 76, 77, 78, 80, 81, 82, 84, 85, 87};
const std::vector<double> 虔诚信念力智 = {0,   14,  37,  59,  82,  104, 127, 149, 172, 194, 217,
                                          239, 262, 284, 307, 329, 352, 374, 397, 419, 442, 464,
                                          487, 509, 532, 554, 577, 599, 622, 644, 667, 689, 712,
                                          734, 757, 779, 802, 824, 847, 869, 892};
const std::vector<double> 圣光天启力智 = {
    0,   43,  57,   74,   91,   111,  131,  153,  176,  201,  228,  255,  284, 315,
    346, 379, 414,  449,  487,  526,  567,  608,  651,  696,  741,  789,  838, 888,
    941, 993, 1047, 1103, 1160, 1219, 1278, 1340, 1403, 1467, 1533, 1600, 1668};
const std::vector<double> 超卓之心智力 = {0, 40, 43, 45, 48, 50, 53, 55, 58, 60, 63, 65};

std::vector<double> 线性表(int 上限, double a, double b) {
  std::vector<double> t(static_cast<std::size_t>(上限 + 1), 0.0);
  for (int L = 1; L <= 上限; ++L) t[static_cast<std::size_t>(L)] = a + b * L;
  return t;
}

数据行 自身智力(const 技能定义& d, const 技能状态& s) {
  return {d.表[s.等级], 0, 0, 0, 0, 0, 0, 0};
}

数据行 启示圣歌行(const 技能定义& d, const 技能状态& s) {
  return {d.表[s.等级] + s.字段[额外智力], 0, 0, 0, 0, 0, 0, 0};
}

double 主值(double T, double add, double mul) { return round_decimals((T + add) * mul, 3); }

数据行 勇气祝福行(const 技能定义& d, const 技能状态& s) {
  const double k = s.适用数值 / 675 + 1;
  const double 力智 = d.表[s.等级], 三攻 = d.表2[s.等级];
  const auto& f = s.字段;
  auto v = [&](double T, int add, int mul) { return trunc0(主值(T, f[add], f[mul]) * k); };
  return {0,
          0,
          0,
          v(力智, 加力量, 力量per),
          v(力智, 加智力, 智力per),
          v(三攻, 加物攻, 物攻per),
          v(三攻, 加魔攻, 魔攻per),
          v(三攻, 加独立, 独立per)};
}

std::vector<int> 勇气祝福面板(const 技能定义& d, const 技能状态& s) {
  const double 力智 = d.表[s.等级], 三攻 = d.表2[s.等级];
  const auto& f = s.字段;
  auto v = [&](double T, int add, int mul) {
    return static_cast<int>(round_decimals((T + f[add]) * f[mul], 0));
  };
  return {v(力智, 加力量, 力量per), v(力智, 加智力, 智力per), v(三攻, 加物攻, 物攻per),
          v(三攻, 加魔攻, 魔攻per), v(三攻, 加独立, 独立per)};
}

数据行 虔诚信念行(const 技能定义& d, const 技能状态& s) {
  const double x = d.表[s.等级] + s.字段[额外力智];
  return {x, 0, 0, x, x, 0, 0, 0};
}

数据行 圣光天启行(const 技能定义& d, const 技能状态& s) {
  const double k = s.适用数值 / 750 + 1;
  const double v = (d.表[s.等级] + s.字段[一觉力智]) * k;
  const double x = trunc0(v * s.字段[一觉力智per]);
  return {0, 0, 0, x, x, 0, 0, 0};
}

std::vector<int> 圣光天启面板(const 技能定义& d, const 技能状态& s) {
  const int v =
      static_cast<int>(round_decimals((d.表[s.等级] + s.字段[一觉力智]) * s.字段[一觉力智per], 0));
  return {v, v};
}

技能定义 技能(const char* 名称, bool 主动, int 所在等级, int 等级上限, int 基础等级, bool 站街,
              结算钩子 row) {
  技能定义 d;
  d.名称 = 名称;
  d.是否主动 = 主动;
  d.所在等级 = 所在等级;
  d.等级上限 = 等级上限;
  d.基础等级 = 基础等级;
  d.站街生效 = 站街;
  d.结算统计 = row;
  return d;
}

void 奶妈专属词条(角色属性& r) {
  auto& S = r.技能栏;
  auto 升 = [&](int p, int lv) { 等级加成(r.定义(p), S[p], lv); };
  升(启示圣歌, r.转职被动Lv);
  S[启示圣歌].字段[额外智力] += r.转职被动智力;
  S[勇气圣歌].字段[增幅倍率] += r.BUFF额外增幅率;
  升(勇气祝福, r.BUFFLv);
  auto& f = S[勇气祝福].字段;
  f[力量per] = r.BUFF力量per, f[智力per] = r.BUFF智力per, f[物攻per] = r.BUFF物攻per;
  f[魔攻per] = r.BUFF魔攻per, f[独立per] = r.BUFF独立per;
  f[加力量] = r.BUFF力量, f[加智力] = r.BUFF智力, f[加物攻] = r.BUFF物攻;
  f[加魔攻] = r.BUFF魔攻, f[加独立] = r.BUFF独立;
  升(圣光天启, r.一觉Lv);
  S[圣光天启].字段[一觉力智] = r.一觉力智;
  S[圣光天启].字段[一觉力智per] = r.一觉力智per;
  升(虔诚信念, r.一觉被动Lv);
  S[虔诚信念].字段[额外力智] = r.一觉被动力智;
}

void 奶妈BUFF计算(角色属性& r, 数据表& t) {
  t = r.数据计算();
  if (r.技能栏[勇气圣歌].参与) {
    const double rate = r.技能栏[勇气圣歌].字段[增幅倍率];
    for (int j = 0; j < 8; ++j) t.行[勇气圣歌][j] = trunc0(t.行[勇气祝福][j] * rate);
  }
}

}  // namespace

职业定义 奶妈职业() {
  职业定义 job;
  job.职业名称 = "奶妈";
  auto& L = job.技能列表;
  L.push_back(技能("启示圣歌", false, 15, 60, 31, true, &启示圣歌行));
  L.back().表 = 启示圣歌智力;
  L.push_back(技能("勇气祝福", true, 30, 40, 10, false, &勇气祝福行));
  L.back().表 = 勇气祝福力智;
  L.back().表2 = 勇气祝福三攻;
  L.back().BUFF面板 = &勇气祝福面板;
  L.back().有自身属性 = false;
  L.push_back(技能("勇气圣歌", true, 35, 60, 24, false, nullptr));
  L.back().字段初值[增幅倍率] = 0.25;
  L.back().有自身属性 = false;
  L.push_back(技能("虔诚信念", false, 48, 40, 20, false, &虔诚信念行));
  L.back().表 = 虔诚信念力智;
  L.push_back(技能("圣光天启", true, 50, 40, 12, false, &圣光天启行));
  L.back().表 = 圣光天启力智;
  L.back().一觉面板 = &圣光天启面板;
  L.back().有自身属性 = false;
  L.push_back(技能("大天使的庇护", false, 75, 40, 11, true, &自身智力));
  L.back().表 = 线性表(40, 140, 10);
  L.push_back(技能("卓越之力", false, 95, 40, 4, true, &自身智力));
  L.back().表 = 线性表(40, 150, 10);
  L.push_back(技能("超卓之心", false, 95, 11, 1, true, &自身智力));
  L.back().表 = 超卓之心智力;
  job.武器选项 = {"十字架"};
  job.系数类型选择 = {"智力"};
  job.智力 = 952;
  job.一觉序号 = 4;
  job.防具类型 = "板甲";
  job.防具精通属性 = {"智力"};
  job.操作.专属词条计算 = &奶妈专属词条;
  job.操作.BUFF计算 = &奶妈BUFF计算;
  job.默认 = {
      .护石1 = "buff力智增加量+6%", .护石2 = "buff力智增加量+4%", .不参与 = {}, .辟邪玉 = {}};
  return job;
}

}  // namespace ostwyn::buff
