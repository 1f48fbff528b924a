// Deriving a job's implicit data once at load: name index, interned-name positions, resolved
// target lists, awakening positions and the talisman and rune choices.
#include "model/职业.h"

#include <algorithm>

#include "common/interning.h"
#include "model/技能摘要.h"
#include "model/被动计划.h"
#include "model/角色属性.h"

namespace ostwyn {
namespace {

void 解析(目标列表& t, const std::unordered_map<std::string, int>& index) {
  // A one-name list "所有" or "无" is that form, not a list of names.
  if (t.kind == 目标列表::种类::名单 && t.名称.size() == 1) {
    if (t.名称[0] == "所有")
      t = 目标列表::所有();
    else if (t.名称[0] == "无")
      t = 目标列表::无();
  }
  t.位置.clear();
  t.未知名称.clear();
  if (t.kind != 目标列表::种类::名单) return;
  for (const auto& n : t.名称) {
    auto it = index.find(n);
    if (it == index.end()) {
      t.位置.push_back(-1);
      if (t.未知名称.empty()) t.未知名称 = n;
    } else {
      t.位置.push_back(static_cast<std::int16_t>(it->second));
    }
  }
}

}  // namespace

int 职业定义::查找(std::string_view name) const {
  auto it = 技能序号.find(std::string(name));
  return it == 技能序号.end() ? -1 : it->second;
}

void 职业定义::完成(const 完成选项& opt) {
  标识.新();
  名号 = 职业名号(职业名称);
  const int n = static_cast<int>(技能列表.size());

  技能序号.clear();
  for (int p = 0; p < n; ++p) 技能序号[技能列表[p].名称] = p;  // a repeated name keeps the last

  名号位置.clear();
  for (int p = 0; p < n; ++p) {
    const int id = 技能名号(技能列表[p].名称);
    if (id >= static_cast<int>(名号位置.size())) 名号位置.resize(id + 1, -1);
    名号位置[id] = static_cast<std::int16_t>(p);
  }

  if (n > 最大技能数)
    throw 定义错误("职业定义错误：" + 职业名称 + " 有 " + std::to_string(n) + " 个技能，超过上限 " +
                   std::to_string(最大技能数));
  auto 失败 = [&](const std::string& skill, const std::string& what) {
    throw 定义错误("职业定义错误：" + 职业名称 + (skill.empty() ? "" : " 的技能「" + skill + "」") +
                   what);
  };
  for (auto& d : 技能列表) {
    if (d.名称.empty()) 失败("", "有未命名的技能");
    for (auto& t : d.关联技能) 解析(t, 技能序号);
    for (auto& t : d.冷却关联技能) 解析(t, 技能序号);
    for (int k = 0; k < 目标列表数; ++k) {
      const std::string no = k == 0 ? "" : std::to_string(k + 1);
      if (!d.关联技能[k].未知名称.empty())
        失败(d.名称, "的关联技能" + no + "含未知技能「" + d.关联技能[k].未知名称 + "」");
      if (!d.冷却关联技能[k].未知名称.empty())
        失败(d.名称, "的冷却关联技能" + no + "含未知技能「" + d.冷却关联技能[k].未知名称 + "」");
      if (d.关联技能[k].kind != 目标列表::种类::无 && !d.加成倍率[k])
        失败(d.名称, "的关联技能" + no + "没有加成倍率" + no);
      if (d.冷却关联技能[k].kind != 目标列表::种类::无 && !d.CD缩减倍率[k])
        失败(d.名称, "的冷却关联技能" + no + "没有CD缩减倍率" + no);
    }
    for (const auto* w : {d.武器因子, d.武器因子魔法}) {
      if (!w) continue;
      for (std::size_t i = 0; i < 武器选项序号.size(); ++i) {
        const double f = (*w)[武器选项序号[i]];
        if (f != f) 失败(d.名称, "的武器冷却因子表没有武器类型 " + 武器选项[i]);
      }
    }
    if (d.冷却覆盖槽 >= static_cast<int>(d.初值.附加.size()) ||
        (d.冷却覆盖槽 >= 0 && !是本表武器冷却(d.等效CD)))
      失败(d.名称, "的冷却覆盖槽需要按本表登记的武器冷却函数，且在附加之内");
    if (d.是否有护石 && d.是否有伤害 && !d.装备护石) 失败(d.名称, "是护石技能却没有护石效果");
    for (const auto* t : {&d.表, &d.表2, &d.表3}) {
      if (t->empty()) continue;
      if (static_cast<int>(t->size()) != d.等级上限 + 1)
        失败(d.名称, "的等级表有 " + std::to_string(t->size()) +
                         " 项，应为等级上限 + 1 = " + std::to_string(d.等级上限 + 1) + " 项");
      if ((*t)[0] != 0) 失败(d.名称, "的等级表第 0 项须为 0");
    }
    if (static_cast<int>(d.附加初值.size()) > 每技能附加数)
      失败(d.名称, "的附加初值多于职业的每技能附加数");
  }
  数值随装备位 = 0;
  for (const std::string& name : 数值随装备技能) {
    const auto it = 技能序号.find(name);
    if (it == 技能序号.end()) 失败("", "的数值随装备技能含未知技能「" + name + "」");
    数值随装备位 |= std::uint64_t{1} << it->second;
  }
  if (每技能附加数 < 0 || 每技能附加数 > 每技能附加上限)
    失败("", "的每技能附加数 " + std::to_string(每技能附加数) + " 超出 0-" +
                 std::to_string(每技能附加上限));
  if (static_cast<int>(职业字段名.size()) > 职业字段数)
    失败("", "的职业字段多于 " + std::to_string(职业字段数) + " 个");
  for (std::size_t i = 0; i < 职业字段名.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (职业字段名[i] == 职业字段名[j]) 失败("", "的职业字段「" + 职业字段名[i] + "」重复");
  for (std::size_t i = 0; i < 窗口输入列表.size(); ++i) {
    const 窗口输入& in = 窗口输入列表[i];
    if (in.名称.empty()) 失败("", "有未命名的窗口输入");
    for (std::size_t j = 0; j < i; ++j)
      if (窗口输入列表[j].名称 == in.名称) 失败("", "的窗口输入「" + in.名称 + "」重复");
    if (!in.字段.empty() &&
        std::find(职业字段名.begin(), 职业字段名.end(), in.字段) == 职业字段名.end())
      失败("", "的窗口输入「" + in.名称 + "」写入未声明的职业字段「" + in.字段 + "」");
    if (in.kind == 窗口输入::种类::列表 &&
        (in.选项.empty() || in.初始 < 0 || in.初始 >= static_cast<int>(in.选项.size())))
      失败("", "的窗口输入「" + in.名称 + "」的初始项不在选项中");
    if (in.字段.empty() && !in.应用) 失败("", "的窗口输入「" + in.名称 + "」没有作用");
  }

  for (std::size_t i = 0; i < 附加文件.size(); ++i) {
    const 附加设置文件& f = 附加文件[i];
    if (f.文件名.empty() || f.行数 <= 0 || f.选项数 <= 0)
      失败("", "的附加设置文件「" + f.文件名 + "」须有文件名、行数和选项数");
    for (std::size_t j = 0; j < i; ++j)
      if (附加文件[j].文件名 == f.文件名) 失败("", "的附加设置文件「" + f.文件名 + "」重复");
  }

  for (auto& g : 技能属强列表) {
    g.位置 = 查找(g.技能);
    if (g.位置 < 0) 失败("", "的属强技能「" + g.技能 + "」不在技能表中");
    if (g.元素 < 0 || g.元素 > 4) 失败(g.技能, "的属强元素须为 0-4");
  }

  // Awakening positions: the job's explicit ones, then the walk (last match wins).
  const int fixed[3] = {opt.一觉, opt.二觉, opt.三觉};
  int* pos[3] = {&一觉序号, &二觉序号, &三觉序号};
  const int levels[3] = {50, 85, 100};
  for (int k = 0; k < 3; ++k) {
    if (fixed[k] >= 0) {
      if (fixed[k] >= n) 失败("", "的觉醒位置 " + std::to_string(fixed[k]) + " 超出技能表");
      *pos[k] = fixed[k];
      continue;
    }
    *pos[k] = 0;
    for (int p = 0; p < n; ++p)
      if (技能列表[p].所在等级 == levels[k]) *pos[k] = p;
  }

  护石选项 = {"无"};
  for (const auto& d : 技能列表)
    if (d.是否有伤害 && d.是否有护石) 护石选项.push_back(d.名称);

  if (!opt.自定符文) {
    符文选项 = {"无"};
    for (const auto& d : 技能列表) {
      if (!d.是否有伤害 || d.所在等级 < opt.符文最低 || d.所在等级 > opt.符文最高) continue;
      if (opt.符文排除50 && d.所在等级 == 50) continue;
      if (!opt.符文排除名称.empty() && d.名称 == opt.符文排除名称) continue;
      符文选项.push_back(d.名称);
    }
  }

  // Level tables of the hooks that depend on the level alone, and the inline weapon cooldown.
  {
    角色属性 probe;
    probe.job = this;
    冷却覆盖位 = 0;
    for (std::size_t p = 0; p < 技能列表.size(); ++p)
      if (技能列表[p].冷却覆盖槽 >= 0 && p < 64) 冷却覆盖位 |= std::uint64_t{1} << p;
    for (auto& d : 技能列表) {
      const int top = std::clamp(d.等级上限, 0, 1000);
      auto fill = [&](倍率钩子 h, std::vector<double>& out) {
        out.clear();
        if (!是等级钩子(h)) return;
        技能状态 s = d.初值;
        for (int L = 0; L <= top; ++L) {
          s.等级 = static_cast<std::int16_t>(L);
          out.push_back(h(probe, d, s, 0));
        }
      };
      d.加成列表位 = d.冷却列表位 = 0;
      for (int k = 0; k < 目标列表数; ++k) {
        fill(d.加成倍率[k], d.加成等级值[k]);
        fill(d.CD缩减倍率[k], d.冷却等级值[k]);
        if (d.关联技能[k].kind != 目标列表::种类::无) d.加成列表位 |= std::uint8_t(1u << k);
        if (d.冷却关联技能[k].kind != 目标列表::种类::无) d.冷却列表位 |= std::uint8_t(1u << k);
      }
      const auto* w = 武器冷却表(d.等效CD);
      const bool 本表 = d.武器因子 != nullptr && 是本表武器冷却(d.等效CD);
      d.冷却武器因子 = 本表 || (w != nullptr && w == d.武器因子) ? d.武器因子 : nullptr;
      d.冷却武器因子魔法 = 本表 ? d.武器因子魔法 : nullptr;
      d.次数可备忘 = d.等效CD == nullptr || d.冷却武器因子 != nullptr;
    }
  }
  被动步骤计划 = 建立被动计划(*this);
  次数可备忘位 = 次数随武器位 = 两位小数位 = 0;
  for (std::size_t p = 0; p < 技能列表.size() && p < 64; ++p) {
    const 技能定义& d = 技能列表[p];
    const std::uint64_t bit = std::uint64_t{1} << p;
    if (d.次数可备忘) 次数可备忘位 |= bit;
    if (d.冷却武器因子 != nullptr) 次数随武器位 |= bit;
    if (d.等效百分比 == &两位小数百分比) 两位小数位 |= bit;
  }

  // The learned-level order, from the levels as a record's summary holds them.
  等级序数 = 0;
  if (n <= static_cast<int>(等级序.size())) {
    std::array<std::uint8_t, 64> 等级{};
    for (int p = 0; p < n; ++p)
      等级[p] = static_cast<std::uint8_t>(std::clamp(技能列表[p].所在等级, 0, 255));
    等级序.fill(0);
    摘要::等级布局(等级.data(), n, 等级序.data(), 等级起点.data());
    等级序数 = n;
    伤害等级序.fill(0);
    int m = 0;
    for (int i = 0; i < n; ++i)
      if (技能列表[等级序[i]].是否有伤害) 伤害等级序[m++] = 等级序[i];
    for (int L = 0, k = 0; L <= 256; ++L) {
      while (k < m && 等级[伤害等级序[k]] < L) ++k;
      伤害等级起点[L] = static_cast<std::uint8_t>(k);
    }
  }
}

}  // namespace ostwyn

namespace ostwyn {

窗口输入 窗口输入::列表(std::string 名称, std::vector<std::string> 选项, int 初始,
                        std::string 字段) {
  窗口输入 in;
  in.名称 = std::move(名称);
  in.kind = 种类::列表;
  in.选项 = std::move(选项);
  in.初始 = 初始;
  in.字段 = std::move(字段);
  return in;
}

窗口输入 窗口输入::复选框(std::string 名称, bool 初始, std::string 字段) {
  窗口输入 in;
  in.名称 = std::move(名称);
  in.kind = 种类::复选框;
  in.初始 = 初始 ? 1 : 0;
  in.字段 = std::move(字段);
  return in;
}

窗口输入 窗口输入::行编辑(std::string 名称, std::string 初始文本, std::string 字段) {
  窗口输入 in;
  in.名称 = std::move(名称);
  in.kind = 种类::行编辑;
  in.初始文本 = std::move(初始文本);
  in.字段 = std::move(字段);
  return in;
}

}  // namespace ostwyn
