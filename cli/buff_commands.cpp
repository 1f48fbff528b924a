// catalogue --buff, skills, calc and detail for the support jobs.
#include "buff_commands.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "buff/评估.h"
#include "catalogue/buff/装备_buff.h"
#include "catalogue/宠物.h"
#include "catalogue/称号.h"
#include "catalogue/辟邪玉.h"
#include "catalogue/选项设置.h"
#include "common/format_time.h"
#include "common/rounding.h"
#include "common/text.h"
#include "model/装备函数.h"
#include "ranking_output.h"
#include "search/计算.h"
#include "settings/设置_buff.h"

namespace ostwyn::cli {
namespace fs = std::filesystem;
using buff::目录_buff;
using buff::角色属性;

namespace {

const char* 品质名(Quality q) { return 品质列表[static_cast<int>(q)]; }

// Armour takes its stats from the model's constants, the same for every armour type.
nlohmann::ordered_json 属性值(const buff::装备& e, int stat) {
  const int own[3] = {e.智力, e.体力, e.精神};
  if (e.部位 > 4) return own[stat];
  const int armour[3] = {buff::防具智力, buff::防具体力, buff::防具精神};
  nlohmann::ordered_json by = nlohmann::ordered_json::object();
  for (const char* t : 防具类型列表) by[t] = armour[stat];
  return by;
}

struct 辅助设置 {
  const buff::职业定义* job = nullptr;
  设置::设置模型_buff m;
};

bool 载入(const 选项& o, 辅助设置& s) {
  s.job = buff::查找职业(o.职业);
  const fs::path folder =
      o.settings ? fs::path(*o.settings) : 设置::载入来源(设置::职业目录(".", o.职业));
  std::error_code ec;
  if (!fs::is_directory(folder, ec) || (fs::directory_iterator(folder, ec), ec)) {
    std::cerr << "无法读取设置文件夹: " << folder.string() << "\n";
    return false;
  }
  s.m = 设置::初始模型_buff(*s.job, 目录_buff());
  设置::载入配置(s.m, *s.job, 目录_buff(), folder);
  return true;
}

角色属性 收集(辅助设置& s) {
  角色属性 r = s.job->新记录();
  for (const auto& [title, text] : 设置::输入属性(s.m, r))
    std::cerr << title << ": " << text << "\n";
  return r;
}

计算输入 计算输入之(辅助设置& s, const 角色属性& A, const 选项& o) {
  计算输入 in;
  in.装备选择状态 = s.m.装备选择状态;
  in.拥有百变怪 = s.m.百变怪选项;
  in.mode_index = s.m.计算模式选择;
  in.进程数 = o.processes.value_or(0);
  in.神话排名 = s.m.神话排名选项;
  in.是输出职业 = false;
  in.评估 = buff::BUFF评估器(A, 设置::应用的辟邪玉列表(s.m));
  return in;
}

std::atomic<bool> g_cancel{false};
extern "C" void on_sigint_buff(int) { g_cancel.store(true); }

// The set labels an outfit earns, sets in order of first appearance.
std::vector<std::int16_t> 套装标签(const std::array<std::int16_t, 12>& items) {
  const auto& cat = 目录_buff();
  std::vector<int> order, count(cat.套装.size(), 0);
  for (auto p : items) {
    if (p < 0 || cat[p].套装号 < 0) continue;
    if (count[cat[p].套装号]++ == 0) order.push_back(cat[p].套装号);
  }
  std::vector<std::int16_t> out;
  for (int s : order)
    for (int k = 0; k < 3; ++k)
      if (count[s] >= (k == 0 ? 2 : k == 1 ? 3 : 5) && cat.套装[s].标签[k] >= 0)
        out.push_back(cat.套装[s].标签[k]);
  return out;
}

// An item name as typed: the 遗忘魔法师 pieces may be written with "[???]" as on the damage side.
int 装备位(const std::string& name) {
  int p = 目录_buff().装备位(name);
  if (p < 0) {
    std::string alt = name;
    if (auto k = alt.find("[???]"); k != std::string::npos) alt.replace(k, 5, "[---]");
    p = 目录_buff().装备位(alt);
  }
  return p;
}

}  // namespace

int 辅助目录(bool json) {
  const auto& cat = 目录_buff();
  const auto& idx = cat.索引;
  if (json) {
    nlohmann::ordered_json out;
    auto& items = out["装备"] = nlohmann::ordered_json::array();
    for (const auto& e : cat.装备列表)
      items.push_back({{"位置", e.位置},
                       {"名称", e.名称},
                       {"模式", 0},
                       {"所属套装", e.所属套装},
                       {"等级", 100},
                       {"品质", 品质名(e.品质)},
                       {"部位", 部位列表[e.部位]},
                       {"类型", e.类型},
                       {"智力", 属性值(e, 0)},
                       {"体力", 属性值(e, 1)},
                       {"精神", 属性值(e, 2)},
                       {"物理攻击力", 0},
                       {"魔法攻击力", 0},
                       {"独立攻击力", 0}});
    auto& sets = out["套装"] = nlohmann::ordered_json::array();
    for (std::size_t p = 0; p < cat.套装列表.size(); ++p)
      sets.push_back({{"位置", p},
                      {"名称", cat.套装列表[p].名称},
                      {"件数", cat.套装列表[p].件数},
                      {"类型", idx.套装列表[p].类型}});
    auto names = [](const auto& list) {
      nlohmann::ordered_json a = nlohmann::ordered_json::array();
      for (const auto& x : list) a.push_back(x.名称);
      return a;
    };
    out["宠物"] = names(宠物列表_buff());
    out["称号"] = names(称号列表_buff());
    auto& jades = out["辟邪玉"] = nlohmann::ordered_json::array();
    for (const auto& j : 辟邪玉列表_buff())
      jades.push_back(
          {{"名称", j.名称}, {"最小值", j.最小值}, {"最大值", j.最大值}, {"间隔", j.间隔}});
    out["选项设置"] = names(选项设置列表_buff());
    std::cout << out.dump(2) << "\n";
    return 0;
  }
  std::cout << "装备 (" << cat.装备列表.size() << ")\n";
  for (const auto& e : cat.装备列表)
    std::cout << "  " << e.位置 << "  " << e.名称 << "  " << 部位列表[e.部位] << "  " << e.类型
              << "  " << 品质名(e.品质) << "  " << e.所属套装 << "\n";
  std::cout << "套装 (" << cat.套装列表.size() << ")\n";
  for (std::size_t p = 0; p < cat.套装列表.size(); ++p)
    std::cout << "  " << p << "  " << cat.套装列表[p].名称 << "[" << cat.套装列表[p].件数 << "]  "
              << idx.套装列表[p].类型 << "\n";
  return 0;
}

int 辅助技能(const std::string& name, bool json) {
  const buff::职业定义& job = *buff::查找职业(name);
  if (json) {
    nlohmann::ordered_json out;
    out["职业名称"] = job.职业名称;
    out["武器选项"] = job.武器选项;
    out["系数类型选择"] = job.系数类型选择;
    out["防具类型"] = job.防具类型;
    out["防具精通属性"] = job.防具精通属性;
    out["一觉序号"] = job.一觉序号;
    if (job.三觉序号 >= 0) out["三觉序号"] = job.三觉序号;
    out["基础智力"] = job.智力;
    out["基础体力"] = job.体力;
    out["基础精神"] = job.精神;
    out["护石选项"] = 设置::护石项_buff();
    auto& list = out["技能"] = nlohmann::ordered_json::array();
    for (const auto& d : job.技能列表)
      list.push_back({{"名称", d.名称},
                      {"所在等级", d.所在等级},
                      {"等级上限", d.等级上限},
                      {"基础等级", d.基础等级},
                      {"是否主动", d.是否主动 ? 1 : 0}});
    std::cout << out.dump(2) << "\n";
    return 0;
  }
  std::cout << job.职业名称 << "  一觉序号 " << job.一觉序号 << "  系数 ";
  for (const auto& t : job.系数类型选择) std::cout << t << " ";
  std::cout << "\n";
  for (std::size_t p = 0; p < job.技能列表.size(); ++p) {
    const auto& d = job.技能列表[p];
    std::cout << "  " << p << "  " << d.名称 << "  Lv" << d.所在等级 << "  上限 " << d.等级上限
              << "  基础 " << d.基础等级 << (d.是否主动 ? "  主动" : "  被动") << "\n";
  }
  return 0;
}

int 辅助计算(const 选项& o) {
  if (!o.inputs.empty()) {
    std::cerr << "--input 不适用于辅助职业\n";
    return 2;
  }
  辅助设置 s;
  if (!载入(o, s)) return 2;
  if (o.mode) s.m.计算模式选择 = *o.mode;
  if (o.mythic) s.m.神话排名选项 = true;
  const 角色属性 A = 收集(s);
  计算输入 in = 计算输入之(s, A, o);
  if (auto refusal = 计算检查(in)) {
    std::cerr << refusal->first << ": " << refusal->second << "\n";
    return 2;
  }
  g_cancel.store(false);
  auto previous = std::signal(SIGINT, on_sigint_buff);
  计算结果 res = 同步计算(std::move(in), {}, &g_cancel);
  std::signal(SIGINT, previous);
  return 输出排行(res, 目录_buff().索引, o.json, true);
}

int 辅助详情(const 选项& o) {
  if (!o.inputs.empty()) {
    std::cerr << "--input 不适用于辅助职业\n";
    return 2;
  }
  辅助设置 s;
  if (!载入(o, s)) return 2;
  const auto& cat = 目录_buff();
  const 角色属性 A = 收集(s);
  结果行 row;
  if (o.outfit) {
    const auto names = 分割(*o.outfit);
    if (names.size() != 12) {
      std::cerr << "--outfit 须列出 12 件装备（按部位顺序，逗号分隔），实为 " << names.size()
                << " 件\n";
      return 2;
    }
    for (int k = 0; k < 12; ++k) {
      const int p = 装备位(names[k]);
      if (p < 0) {
        std::cerr << "未知装备: " << names[k] << "\n";
        return 2;
      }
      if (cat[p].部位 != k) {
        std::cerr << "装备 " << names[k] << " 属于 " << 部位列表[cat[p].部位] << "，不能放在 "
                  << 部位列表[k] << "\n";
        return 2;
      }
      if (k == 11 && !设置::可选择_buff(*s.job, cat, p)) {
        std::cerr << "武器 " << names[k] << " (" << cat[p].类型 << ") 不是 " << s.job->职业名称
                  << " 可用的武器类型\n";
        return 2;
      }
      row.装备[k] = static_cast<std::int16_t>(p);
    }
    const auto labels = 套装标签(row.装备);
    row.套装数 = static_cast<std::uint8_t>(std::min<std::size_t>(labels.size(), 标签上限));
    for (int i = 0; i < row.套装数; ++i) row.套装[i] = labels[i];
  } else {
    // No custom page on the support side: the best outfit the settings' calculation ranks.
    计算输入 in = 计算输入之(s, A, o);
    if (auto refusal = 计算检查(in)) {
      std::cerr << refusal->first << ": " << refusal->second << "\n";
      return 2;
    }
    const 计算结果 res = 同步计算(std::move(in));
    if (res.排行数据.empty()) {
      std::cerr << "计算错误: 无有效组合\n";
      return 3;
    }
    row = res.排行数据.front();
  }
  角色属性 B;
  buff::数据表 t;
  角色属性 C;
  try {
    const std::vector<std::int16_t> sets(row.套装.begin(), row.套装.begin() + row.套装数);
    C = 设置::站街计算(A, row.装备, sets);
    B = buff::穿戴副本(A, row, 设置::应用的辟邪玉列表(s.m));
    t = B.BUFF明细();
  } catch (const std::exception& e) {
    std::cerr << "计算错误: " << e.what() << "\n";
    return 3;
  }
  const double value = B.提升率计算(t);
  const auto bp = B.BUFF面板();
  const auto ap = B.一觉面板();
  if (o.json) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (int p = 0; p < t.n; ++p)
      rows.push_back({{"名称", B.定义(p).名称}, {"等级", B.技能栏[p].等级}, {"行", t.行[p]}});
    nlohmann::ordered_json panel = {{"站街智力", C.智力},     {"站街体力", C.体力},
                                    {"站街精神", C.精神},     {"进图智力", B.进图智力},
                                    {"进图体力", B.进图体力}, {"进图精神", B.进图精神}};
    if (bp)
      panel["BUFF面板"] = {{"名称", bp->first},     {"力量", bp->second[0]},
                           {"智力", bp->second[1]}, {"物攻", bp->second[2]},
                           {"魔攻", bp->second[3]}, {"独立", bp->second[4]}};
    if (ap)
      panel["一觉面板"] = {{"名称", ap->first}, {"力量", ap->second[0]}, {"智力", ap->second[1]}};
    nlohmann::ordered_json out = {
        {"排行值", value}, {"BUFF", rows}, {"面板", panel}, {"切换详情", B.切换文本()}};
    std::cout << out.dump(2) << "\n";
    return 0;
  }
  std::cout << "装备:";
  for (auto p : row.装备) std::cout << " " << (p >= 0 ? cat[p].名称 : "-");
  std::cout << "\n排行值: " << round_decimals(value, 1) << "%\n";
  for (int p = 0; p < t.n; ++p) {
    std::cout << "  " << B.定义(p).名称 << "  Lv." << B.技能栏[p].等级 << " ";
    for (double v : t.行[p]) std::cout << " " << static_cast<long long>(v);
    std::cout << "\n";
  }
  std::cout << "站街：" << static_cast<long long>(C.系数数值站街()) << "  适用："
            << static_cast<long long>(B.系数数值进图()) << "\n切换详情: " << B.切换文本() << "\n";
  return 0;
}

}  // namespace ostwyn::cli
