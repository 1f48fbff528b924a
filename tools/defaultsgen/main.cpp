// defaultsgen <runtime dir>: writes the shipped defaults of every defined job into
// <runtime dir>/ResourceFiles/<job>/reset, through the same writer the window saves with, so a
// default folder can never drift from the file formats.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>

#include "buff/职业.h"
#include "catalogue/buff/装备_buff.h"
#include "catalogue/装备.h"
#include "catalogue/辟邪玉.h"
#include "jobs/职业库.h"
#include "model/职业.h"
#include "search/组合计数.h"
#include "settings/职业输入.h"
#include "settings/设置_buff.h"
#include "settings/设置文件.h"
#include "settings/设置模型.h"
#include "默认_buff.h"

namespace {
using namespace ostwyn;
using namespace ostwyn::设置;
namespace fs = std::filesystem;

int 位置(const std::vector<std::string>& items, const std::string& text) {
  auto it = std::find(items.begin(), items.end(), text);
  if (it == items.end()) throw std::runtime_error("默认值不在选项中: " + text);
  return static_cast<int>(it - items.begin());
}

// The crafting preset "一键10/12/8/5" for a percentage-damage job.
void 常用打造(设置模型& m) {
  for (int s = 0; s < 12; ++s) {
    const bool 耳环 = s == 8, 武器 = s == 11;
    m.装备打造选项[s] = (耳环 || 武器) ? 0 : 1;
    m.装备打造选项[12 + s] = (耳环 || 武器) ? 12 : 10;
    m.装备打造选项[24 + s] = 5;
  }
  m.装备打造选项[36] = 8;
}

// Page-3 figures of a typical finished character: guild, adventure team, collection box, medal
// and enchantments. The enchantments follow the job: its main stat (strength for physical damage,
// intelligence otherwise) and the attack its damage type reads.
void 常用基础(设置模型& m, const 职业定义& job) {
  // Through a string value: assigning the literal directly trips a false -Wrestrict in GCC 12.
  auto set = [&](int column, int row, const char* v) {
    m.属性设置输入[column][row] = std::string(v);
  };
  const DamageType t = job.默认伤害类型;
  const bool 物理 = t == DamageType::物理百分比 || t == DamageType::物理固伤;
  const bool 固伤 = t == DamageType::物理固伤 || t == DamageType::魔法固伤;
  const int 主 = 物理 ? 7 : 8;                 // grid 2: 力量 / 智力
  const int 攻 = 固伤 ? 11 : (物理 ? 9 : 10);  // grid 2: 物攻 / 魔攻 / 独立
  set(0, 0, "100"), set(1, 0, "100");          // 工会属性
  set(0, 1, "53"), set(1, 1, "53");            // 训练官BUFF (in dungeon)
  set(0, 3, "40"), set(1, 3, "40");            // 婚房
  set(0, 4, "140"), set(1, 4, "140");          // 冒险团
  set(0, 6, "45"), set(1, 6, "45"), set(2, 6, "20"), set(3, 6, "20"), set(4, 6, "20"),
      set(5, 6, "10");               // 收集箱
  set(0, 7, "85"), set(1, 7, "85");  // 勋章
  set(5, 10, "7");                   // 快捷栏纹章 (in dungeon)
  // Enchantments (grid 2, columns 7-15).
  set(主, 0, "60");                                      // 上衣
  set(主, 1, "60");                                      // 下装
  set(主, 2, "55");                                      // 头肩
  set(攻, 3, "30");                                      // 腰带
  set(主, 4, "55");                                      // 鞋
  set(12, 5, "20"), set(12, 6, "20"), set(12, 7, "20");  // 手镯 项链 戒指 属强
  set(主, 8, "35"), set(主, 9, "35");                    // 左槽 右槽
  set(攻, 10, "30");                                     // 耳环
  set(主, 11, "60");                                     // 武器
  set(主, 12, "30"), set(12, 12, "10");                  // 称号
  set(13, 13, "25");                                     // 光环 徽力智
  set(主, 14, "10");                                     // 武器装扮
  set(13, 15, "15");                                     // 皮肤 徽力智
}

// The rune spread players use when the job says nothing: the three latest rune skills, two
// runes each (attack on the first two, cooldown on the third).
std::vector<std::pair<std::string, std::string>> 常用符文(const 职业定义& job) {
  std::vector<const 技能定义*> skills;
  for (std::size_t i = 1; i < job.符文选项.size(); ++i) {
    const int p = job.查找(job.符文选项[i]);
    if (p >= 0) skills.push_back(&job.技能列表[p]);
  }
  std::stable_sort(skills.begin(), skills.end(),
                   [](const 技能定义* a, const 技能定义* b) { return a->所在等级 > b->所在等级; });
  std::vector<std::pair<std::string, std::string>> out;
  const char* effects[3] = {"攻击+5%,CD+3%", "攻击+5%,CD+3%", "CD-4%"};
  for (int k = 0; k < 3 && !skills.empty(); ++k) {
    const 技能定义* d = skills[std::min<std::size_t>(k, skills.size() - 1)];
    out.emplace_back(d->名称, effects[k]);
    out.emplace_back(d->名称, effects[k]);
  }
  return out;
}

设置模型 默认模型(const 职业定义& job, const 装备目录& cat) {
  设置模型 m = 初始模型(job, cat);
  const 默认设置& def = job.默认;
  const int n = static_cast<int>(job.技能列表.size());
  for (int k = 0; k < n; ++k) {
    m.等级调整[k] = 位置(等级调整项(job, k), "0");
    if (m.次数输入[k] >= 0) m.次数输入[k] = 0;  // "/CD"
    if (m.宠物次数[k] >= 0) m.宠物次数[k] = 0;
  }
  // TP on the skills that carry the rotation.
  for (int k = 0; k < n; ++k) {
    if (m.TP输入[k] < 0) continue;
    const bool listed = def.TP技能.empty() || std::find(def.TP技能.begin(), def.TP技能.end(),
                                                        job.技能列表[k].名称) != def.TP技能.end();
    if (listed) m.TP输入[k] = job.技能列表[k].TP上限;
  }
  for (const auto& name : def.TP技能)
    if (job.查找(name) < 0) throw std::runtime_error(job.职业名称 + " 的默认TP技能不存在: " + name);
  m.时间输入 = 位置(时间输入项(), def.时间);
  // Talismans: the two latest talisman skills unless the job names them.
  std::vector<std::string> talismans(job.护石选项.begin() + 1, job.护石选项.end());
  std::stable_sort(talismans.begin(), talismans.end(), [&](const auto& a, const auto& b) {
    return job.技能列表[job.查找(a)].所在等级 > job.技能列表[job.查找(b)].所在等级;
  });
  const std::string t1 = !def.护石1.empty()     ? def.护石1
                         : talismans.size() > 0 ? talismans[0]
                                                : "无";
  const std::string t2 = !def.护石2.empty()     ? def.护石2
                         : talismans.size() > 1 ? talismans[1]
                                                : "无";
  m.护石第一栏 = 位置(job.护石选项, t1);
  m.护石第二栏 = 位置(job.护石选项, t2);
  const auto effects = 符文效果项();
  const auto runes = def.符文.empty() ? 常用符文(job) : def.符文;
  for (int i = 0; i < 符文数 && i < static_cast<int>(runes.size()); ++i) {
    m.符文[i] = 位置(job.符文选项, runes[i].first);
    m.符文效果[i] = 位置(effects, runes[i].second);
  }
  const auto jades = 辟邪玉项();
  const std::vector<std::string> jade_rows =
      def.辟邪玉.empty() ? std::vector<std::string>{"技能伤害增加增幅", "最终伤害增加增幅",
                                                    "力量智力增加增幅", "物理魔法攻击力增加增幅"}
                         : def.辟邪玉;
  for (int i = 0; i < 辟邪玉行数 && i < static_cast<int>(jade_rows.size()); ++i) {
    m.辟邪玉选择[i] = 位置(jades, jade_rows[i]);
    m.辟邪玉数值[i] = 0;  // the maximum
  }
  常用打造(m);
  常用基础(m, job);
  m.技能设置输入[2] = 位置(技能设置项(job, 2), "Lv1-50(主动)Lv+1");
  m.技能设置输入[13] = 位置(技能设置项(job, 13), "Lv1-50(所有)Lv+1");
  m.时装选项.fill(3);  // 神器
  m.称号 = 0;
  m.宠物 = 0;
  m.觉醒选择状态 = def.觉醒选择;
  if (!def.附加数值.empty()) {
    if (def.附加数值.size() != m.职业数值.size())
      throw std::runtime_error(job.职业名称 + " 的默认附加数值个数不符");
    m.职业数值 = def.附加数值;
  }
  for (const auto& [name, value] : def.输入)
    if (auto err = 设置职业输入(m, job, name, value))
      throw std::runtime_error(job.职业名称 + " 的默认输入: " + *err);

  // Every epic piece of the grouped sets and every weapon the job can wield.
  for (int i = 0; i < static_cast<int>(cat.装备列表.size()); ++i) {
    const 装备& e = cat.装备列表[i];
    if (!可选择(job, cat, i)) continue;
    const bool grouped = std::find(cat.所有套装列表.begin(), cat.所有套装列表.end(), e.所属套装) !=
                         cat.所有套装列表.end();
    if ((e.部位 == 11) || (grouped && e.品质 == Quality::史诗)) m.装备选择状态[i] = 1;
  }

  // The custom outfit: the first armour set of the job's armour type, and the first accessory
  // and special sets.
  std::string armour = cat.防具套装.at(0);
  for (const auto& set : cat.防具套装) {
    const bool fits = std::any_of(cat.装备列表.begin(), cat.装备列表.end(), [&](const 装备& e) {
      return e.所属套装 == set && e.部位 == 0 && e.类型 == job.防具类型;
    });
    if (fits) {
      armour = set;
      break;
    }
  }
  const std::string picks[3] = {armour, cat.首饰套装.at(0), cat.特殊套装.at(0)};
  for (int s = 0; s < 11; ++s) {
    const auto items = 自选装备位置(job, cat, s);
    for (const auto& set : picks) {
      bool found = false;
      for (std::size_t k = 0; k < items.size(); ++k) {
        const 装备& e = cat[items[k]];
        if (e.所属套装 == set && e.所属套装2.empty() && e.品质 != Quality::神话) {
          m.自选装备[s] = static_cast<int>(k);
          found = true;
          break;
        }
      }
      if (found) break;
    }
  }
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "用法: defaultsgen <运行目录>\n";
    return 2;
  }
  try {
    const 装备目录& cat = 目录();
    int failures = 0;
    for (const std::string& name : 已定义职业()) {
      const 职业定义* job = 查找职业(name);
      if (!job) throw std::runtime_error("职业 " + name + " 未能载入");
      if (job->是否辅助) continue;  // the support side writes its own defaults
      const 设置模型 m = 默认模型(*job, cat);
      const fs::path dir = 职业目录(argv[1], job->职业名称) / "reset";
      fs::create_directories(dir);
      const auto failed = 保存配置(m, *job, cat, dir);
      for (const auto& f : failed)
        std::cerr << dir.string() << "/" << f.文件 << ": " << f.原因 << "\n";
      failures += static_cast<int>(failed.size());
      std::cout << dir.string() << ": 极速模式组合 " << 组合数量(cat, m.装备选择状态, 0)
                << ", 套装模式组合 " << 组合数量(cat, m.装备选择状态, 1) << "\n";
    }
    for (const std::string& name : buff::已定义职业()) {
      const buff::职业定义& job = *buff::查找职业(name);
      const auto& bcat = buff::目录_buff();
      const 设置模型_buff m = 默认模型_buff(job, bcat);
      const fs::path dir = 职业目录(argv[1], job.职业名称) / "reset";
      fs::create_directories(dir);
      const auto failed = 保存配置(m, job, bcat, dir);
      for (const auto& f : failed)
        std::cerr << dir.string() << "/" << f.文件 << ": " << f.原因 << "\n";
      failures += static_cast<int>(failed.size());
      std::cout << dir.string() << ": 套装模式组合 " << 组合数量(bcat.索引, m.装备选择状态, 1)
                << "\n";
    }
    if (failures) return 1;
  } catch (const std::exception& e) {
    std::cerr << "defaultsgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
