// ostwyn-cli detail <职业名称> [--settings DIR] [--outfit NAME,…(12)] [--json]: one outfit
// evaluated as the detail view does; without --outfit the custom outfit of page 5.
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "buff/职业.h"
#include "buff_commands.h"
#include "catalogue/装备.h"
#include "command.h"
#include "common/rounding.h"
#include "common/text.h"
#include "model/装备函数.h"
#include "options.h"
#include "settings/自选计算.h"
#include "settings/详细计算.h"
#include "settings/输入收集.h"
#include "settings_common.h"

namespace ostwyn::cli {
namespace {

const char* const kUsage =
    "detail <职业名称> [--settings DIR] [--outfit NAME,…(12)] [--input 名称=值]... [--json]";

// The twelve names as positions; on a bad outfit prints the problem and returns false.
bool parse_outfit(const std::string& text, const 职业定义& job, const 装备目录& cat,
                  std::array<std::int16_t, 部位数>& out) {
  const auto names = 分割(text);
  if (names.size() != 部位数) {
    std::cerr << "--outfit 须列出 12 件装备（按部位顺序，逗号分隔），实为 " << names.size()
              << " 件\n";
    return false;
  }
  for (int s = 0; s < 部位数; ++s) {
    const int p = cat.装备位(names[s]);
    if (p < 0) {
      std::cerr << "未知装备: " << names[s] << "\n";
      return false;
    }
    const 装备& e = cat[p];
    if (e.部位 != s) {
      std::cerr << "装备 " << names[s] << " 属于 " << 部位列表[e.部位] << "，不能放在 "
                << 部位列表[s] << "\n";
      return false;
    }
    if (s == 11 &&
        std::find(job.武器选项.begin(), job.武器选项.end(), e.类型) == job.武器选项.end()) {
      std::cerr << "武器 " << names[s] << " (" << e.类型 << ") 不是 " << job.职业名称
                << " 可用的武器类型\n";
      return false;
    }
    out[s] = static_cast<std::int16_t>(p);
  }
  return true;
}

long long whole(double v) { return static_cast<long long>(v); }

int run(const std::vector<std::string>& args) {
  const auto o = 解析选项(args, {{"--settings", "--outfit", "--json", "--input"}, kUsage});
  if (!o) return 2;
  if (buff::查找职业(o->职业)) return 辅助详情(*o);
  const std::string& name = o->职业;
  const auto& dir = o->settings;
  const auto& outfit = o->outfit;
  const bool json = o->json;

  职业设置 s;
  if (!载入职业设置(name, dir, s)) return 2;
  if (!应用输入(o->inputs, s.m, *s.job)) return 2;
  const 装备目录& cat = 目录();
  std::array<std::int16_t, 部位数> items{};
  if (outfit) {
    if (!parse_outfit(*outfit, *s.job, cat, items)) return 2;
  } else {
    items = 设置::自选装备组合(s.m, *s.job, cat);
  }
  const auto sets = 设置::自选套装列表(cat, items);
  const 角色属性 A = 收集输入(s);
  设置::详细结果 d;
  std::vector<double> jade_rates;
  try {
    d = 设置::详细计算(s.m, A, items, sets);
    if (json) {
      // The custom page's jade gains: a record collected without the skill-attack jade.
      角色属性 A1 = s.job->新记录();
      设置::输入属性(s.m, A1, 1);
      jade_rates = 设置::辟邪玉提升率(A1, items, sets);
    }
  } catch (const std::exception& e) {
    std::cerr << "计算错误: " << e.what() << "\n";
    return 3;
  }
  const 角色属性& B = d.B;
  const 角色属性& C = d.C;

  if (json) {
    nlohmann::json skills = nlohmann::json::array();
    for (const auto& k : d.技能) {
      skills.push_back({{"名称", s.job->技能列表[k.位置].名称},
                        {"等级", B.技能栏[k.位置].等级},
                        {"次数", k.次数},
                        {"总伤害", whole(k.总伤害)},
                        {"单次", whole(k.单次)},
                        {"占比", round_decimals(k.占比, 1)},
                        {"等效CD", round_decimals(k.等效CD, 1)}});
    }
    nlohmann::json names = nlohmann::json::array();
    for (auto p : items) names.push_back(p >= 0 ? cat[p].名称 : "");
    nlohmann::json labels = nlohmann::json::array();
    for (auto k : sets)
      labels.push_back(cat.套装列表[k].名称 + "[" + std::to_string(cat.套装列表[k].件数) + "]");
    using 设置::百分比显示;
    nlohmann::json out = {{"装备", names},
                          {"套装", labels},
                          {"总伤害", whole(d.总伤害)},
                          {"技能", skills},
                          {"面板",
                           {{"力量", whole(B.面板力量())},
                            {"智力", whole(B.面板智力())},
                            {"物理攻击力", whole(B.面板物理攻击力())},
                            {"魔法攻击力", whole(B.面板魔法攻击力())},
                            {"独立攻击力", whole(B.面板独立攻击力())},
                            {"火", whole(B.火属性强化)},
                            {"冰", whole(B.冰属性强化)},
                            {"光", whole(B.光属性强化)},
                            {"暗", whole(B.暗属性强化)},
                            {"站街力量", whole(C.站街力量())},
                            {"站街智力", whole(C.站街智力())},
                            {"站街物理攻击力", whole(C.站街物理攻击力())},
                            {"站街魔法攻击力", whole(C.站街魔法攻击力())},
                            {"站街独立攻击力", whole(C.站街独立攻击力())},
                            {"站街火", whole(C.火属性强化)},
                            {"站街冰", whole(C.冰属性强化)},
                            {"站街光", whole(C.光属性强化)},
                            {"站街暗", whole(C.暗属性强化)}}},
                          {"词条",
                           {{"百分比力智", 百分比显示(B.百分比力智)},
                            {"百分比三攻", 百分比显示(B.百分比三攻)},
                            {"伤害增加", 百分比显示(B.伤害增加)},
                            {"附加伤害", 百分比显示(B.附加伤害)},
                            {"属性附加", 百分比显示(B.属性附加)},
                            {"暴击伤害", 百分比显示(B.暴击伤害)},
                            {"最终伤害", 百分比显示(B.最终伤害)},
                            {"技能攻击力", 百分比显示(B.技能攻击力 - 1)},
                            {"持续伤害", 百分比显示(B.持续伤害)}}}};
    nlohmann::json jades = nlohmann::json::object();
    for (std::size_t i = 1; i < jade_rates.size(); ++i)
      jades[辟邪玉列表()[i].名称] = round_decimals(jade_rates[i] * 100, 2);
    out["辟邪玉提升率"] = jades;
    std::cout << out.dump(2) << "\n";
    return 0;
  }
  std::cout << "装备:";
  for (auto p : items) std::cout << " " << (p >= 0 ? cat[p].名称 : "-");
  std::cout << "\n套装:";
  for (auto k : sets)
    std::cout << " " << cat.套装列表[k].名称 << "[" << cat.套装列表[k].件数 << "]";
  std::cout << "\n总伤害: " << whole(d.总伤害) << "\n";
  for (const auto& k : d.技能) {
    std::cout << "  " << s.job->技能列表[k.位置].名称 << "  Lv." << B.技能栏[k.位置].等级 << "  CD "
              << round_decimals(k.等效CD, 1) << "s  次数 " << k.次数 << "  总伤害 "
              << whole(k.总伤害) << "  单次 " << whole(k.单次) << "  占比 "
              << round_decimals(k.占比, 1) << "%\n";
  }
  std::cout << "面板: 力量 " << whole(B.面板力量()) << "  智力 " << whole(B.面板智力())
            << "  物理攻击力 " << whole(B.面板物理攻击力()) << "  魔法攻击力 "
            << whole(B.面板魔法攻击力()) << "  独立攻击力 " << whole(B.面板独立攻击力()) << "\n";
  std::cout << "站街: 力量 " << whole(C.站街力量()) << "  智力 " << whole(C.站街智力())
            << "  物理攻击力 " << whole(C.站街物理攻击力()) << "  魔法攻击力 "
            << whole(C.站街魔法攻击力()) << "  独立攻击力 " << whole(C.站街独立攻击力()) << "\n";
  return 0;
}

const Registrar reg({"detail", kUsage, "按详情页计算一套装备的技能明细与面板", run});

}  // namespace
}  // namespace ostwyn::cli
