// defaultsgen <runtime dir>: writes the shipped defaults of the jobs that have them into
// <runtime dir>/ResourceFiles/<job>/reset, through the same writer the window saves with, so a
// default folder can never drift from the file formats.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>

#include "catalogue/装备.h"
#include "catalogue/辟邪玉.h"
#include "model/职业.h"
#include "search/组合计数.h"
#include "settings/设置文件.h"
#include "settings/设置模型.h"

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
// and enchantments. Strength-based, so the enchantments are strength and physical attack.
void 常用基础(设置模型& m) {
  auto set = [&](int column, int row, const char* v) { m.属性设置输入[column][row] = v; };
  set(0, 0, "100"), set(1, 0, "100");  // 工会属性
  set(0, 1, "53"), set(1, 1, "53");    // 训练官BUFF (in dungeon)
  set(0, 3, "40"), set(1, 3, "40");    // 婚房
  set(0, 4, "140"), set(1, 4, "140");  // 冒险团
  set(0, 6, "45"), set(1, 6, "45"), set(2, 6, "20"), set(3, 6, "20"), set(4, 6, "20"),
      set(5, 6, "10");               // 收集箱
  set(0, 7, "85"), set(1, 7, "85");  // 勋章
  set(5, 10, "7");                   // 快捷栏纹章 (in dungeon)
  // Enchantments (grid 2, columns 7-15).
  set(7, 0, "60");                                       // 上衣
  set(7, 1, "60");                                       // 下装
  set(7, 2, "55");                                       // 头肩
  set(9, 3, "30");                                       // 腰带 物攻
  set(7, 4, "55");                                       // 鞋
  set(12, 5, "20"), set(12, 6, "20"), set(12, 7, "20");  // 手镯 项链 戒指 属强
  set(7, 8, "35"), set(7, 9, "35");                      // 左槽 右槽
  set(9, 10, "30");                                      // 耳环 物攻
  set(7, 11, "60");                                      // 武器
  set(7, 12, "30"), set(12, 12, "10");                   // 称号
  set(13, 13, "25");                                     // 光环 徽力智
  set(7, 14, "10");                                      // 武器装扮
  set(13, 15, "15");                                     // 皮肤 徽力智
}

设置模型 极诣剑影默认(const 职业定义& job, const 装备目录& cat) {
  设置模型 m = 初始模型(job, cat);
  const int n = static_cast<int>(job.技能列表.size());
  for (int k = 0; k < n; ++k) {
    m.等级调整[k] = 位置(等级调整项(job, k), "0");
    if (m.次数输入[k] >= 0) m.次数输入[k] = 0;  // "/CD"
    if (m.宠物次数[k] >= 0) m.宠物次数[k] = 0;
  }
  // TP on the skills that carry the rotation.
  for (const char* s : {"共鸣：离魂一闪", "魂破斩", "共鸣：鬼灵斩", "幻鬼：回天", "冥灵断魂斩",
                        "幻鬼：奈落", "共鸣：聚渊"}) {
    const int k = job.查找(s);
    if (k >= 0 && m.TP输入[k] >= 0) m.TP输入[k] = job.技能列表[k].TP上限;
  }
  m.时间输入 = 位置(时间输入项(), "20");
  m.护石第一栏 = 位置(job.护石选项, "冥灵断魂斩");
  m.护石第二栏 = 位置(job.护石选项, "共鸣：聚渊");
  const auto effects = 符文效果项();
  const std::pair<const char*, const char*> runes[符文数] = {
      {"冥灵断魂斩", "攻击+5%,CD+3%"}, {"冥灵断魂斩", "攻击+5%,CD+3%"},
      {"共鸣：聚渊", "攻击+5%,CD+3%"}, {"共鸣：聚渊", "攻击+5%,CD+3%"},
      {"幻鬼：奈落", "CD-4%"},         {"幻鬼：奈落", "CD-4%"}};
  for (int i = 0; i < 符文数; ++i) {
    m.符文[i] = 位置(job.符文选项, runes[i].first);
    m.符文效果[i] = 位置(effects, runes[i].second);
  }
  const auto jades = 辟邪玉项();
  const char* jade_rows[辟邪玉行数] = {"技能伤害增加增幅", "最终伤害增加增幅", "力量智力增加增幅",
                                       "物理魔法攻击力增加增幅"};
  for (int i = 0; i < 辟邪玉行数; ++i) {
    m.辟邪玉选择[i] = 位置(jades, jade_rows[i]);
    m.辟邪玉数值[i] = 0;  // the maximum
  }
  常用打造(m);
  常用基础(m);
  m.技能设置输入[2] = 位置(技能设置项(job, 2), "Lv1-50(主动)Lv+1");
  m.技能设置输入[13] = 位置(技能设置项(job, 13), "Lv1-50(所有)Lv+1");
  m.时装选项.fill(3);  // 神器
  m.称号 = 0;
  m.宠物 = 0;

  // Every epic piece of the grouped sets and every katana of the selection grid.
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
    const 职业定义* job = 查找职业("极诣剑影");
    if (!job) throw std::runtime_error("职业表中没有 极诣剑影");
    const 设置模型 m = 极诣剑影默认(*job, cat);
    const fs::path dir = 职业目录(argv[1], job->职业名称) / "reset";
    fs::create_directories(dir);
    const auto failed = 保存配置(m, *job, cat, dir);
    for (const auto& f : failed) std::cerr << f.文件 << ": " << f.原因 << "\n";
    if (!failed.empty()) return 1;
    std::cout << dir.string() << ": 极速模式组合 " << 组合数量(cat, m.装备选择状态, 0)
              << ", 套装模式组合 " << 组合数量(cat, m.装备选择状态, 1) << "\n";
  } catch (const std::exception& e) {
    std::cerr << "defaultsgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
