#pragma once
// A small job and catalogue whose control ranges are easy to reason about, and a scratch folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/装备.h"
#include "model/技能.h"
#include "model/职业.h"
#include "model/角色属性.h"
#include "settings/设置模型.h"

namespace fixture {
using namespace ostwyn;

inline 技能定义 技能(const char* name, int lv, int max, int base, bool damage, int tp = 0) {
  技能定义 d = damage ? 主动技能() : 被动技能();
  d.名称 = name;
  d.所在等级 = lv;
  d.等级上限 = max;
  d.基础等级 = base;
  d.是否有伤害 = damage;
  d.TP上限 = tp;
  d.TP成长 = tp ? 0.1 : 0.0;
  d.初值.等级 = static_cast<std::int16_t>(base);
  d.初值.基础 = 1000;
  d.初值.成长 = 100;
  d.初值.CD = 10;
  return d;
}

// Skills: 0 斩月 (damage, TP 7), 1 刀意 (passive), 2 裂空 (50, first awakening), 3 夜隐
// (85, second), 4 极影 (100, third). skill2.ini: 4 + 1 + 3 + 3 + 3 = 14 lines.
inline 职业定义 make_job(bool 远古 = false) {
  职业定义 j;
  j.职业名称 = "测试剑客";
  j.技能列表 = {技能("斩月", 15, 60, 46, true, 7), 技能("刀意", 15, 20, 10, false),
                技能("裂空", 50, 40, 12, true), 技能("夜隐", 85, 40, 5, true),
                技能("极影", 100, 40, 2, true)};
  for (int i = 0; i < static_cast<int>(j.技能列表.size()); ++i) j.技能序号[j.技能列表[i].名称] = i;
  j.一觉序号 = 2;
  j.二觉序号 = 3;
  j.三觉序号 = 4;
  j.护石选项 = {"无", "斩月", "裂空"};
  j.符文选项 = {"无", "斩月", "裂空"};
  j.武器选项 = {"太刀"};
  j.伤害类型选择 = {"物理百分比"};
  j.主BUFF = 2.0;
  j.远古记忆 = 远古 ? 0 : -1;
  return j;
}

inline 装备 item(const char* name, int slot, const char* type, const char* set, int mode = 0,
                 Quality q = Quality::史诗) {
  装备 e;
  e.名称 = name;
  e.部位 = slot;
  e.类型 = type;
  e.所属套装 = set;
  e.模式 = mode;
  e.品质 = q;
  return e;
}

// 0 上衣 (set 深潜), 1 上衣 of 模式 1, 2 太刀, 3 巨剑 (not the job's), 4 手镯 (智慧产物 for 深潜),
// 5 耳环, 6..13 pieces for the remaining slots.
inline 装备目录 make_catalogue() {
  装备目录 c;
  c.装备列表 = {item("深潜者外衣", 0, "皮甲", "深潜"),   item("远古回响外衣", 0, "皮甲", "无", 1),
                item("月光太刀", 11, "太刀", "无"),      item("裂石巨剑", 11, "巨剑", "无"),
                item("轮回手镯", 5, "首饰", "智慧产物"), item("寂静耳环", 8, "首饰", "寂静"),
                item("深潜者护肩", 1, "皮甲", "深潜"),   item("深潜者短裤", 2, "皮甲", "深潜"),
                item("深潜者腰带", 3, "皮甲", "深潜"),   item("深潜者短靴", 4, "皮甲", "深潜"),
                item("寂静项链", 6, "首饰", "寂静"),     item("寂静戒指", 7, "首饰", "寂静"),
                item("寂静魔典", 9, "特殊", "无"),       item("寂静魔石", 10, "特殊", "无")};
  c.装备列表[4].所属套装2 = "寂静";
  for (int i = 0; i < static_cast<int>(c.装备列表.size()); ++i) {
    c.装备列表[i].位置 = i;
    c.装备序号[c.装备列表[i].名称] = i;
  }
  auto 套 = [&](const char* name, int n, const char* kind) {
    套装效果 s;
    s.名称 = name;
    s.件数 = n;
    s.类型 = kind;
    s.位置 = static_cast<int>(c.套装列表.size());
    c.套装序号[std::string(name) + "[" + std::to_string(n) + "]"] = s.位置;
    c.套装列表.push_back(s);
  };
  套("深潜", 2, "防具");
  套("深潜", 3, "防具");
  套("深潜", 5, "防具");
  // 寂静 has no 2-piece effect.
  套("寂静", 3, "首饰");
  套("寂静", 5, "首饰");
  return c;
}

struct 临时目录 {
  std::filesystem::path path;
  临时目录() {
    std::random_device rd;
    path = std::filesystem::temp_directory_path() /
           ("ostwyn_settings_" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path);
  }
  ~临时目录() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

inline void 写文件(const std::filesystem::path& p, const std::string& s) {
  std::ofstream(p, std::ios::binary) << s;
}
inline std::string 读文件(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
inline std::string 行(std::initializer_list<long long> v) {
  std::string s;
  for (auto x : v) s += std::to_string(x) + "\n";
  return s;
}

// A record bound to the fixture job and catalogue, at its skills' starting values.
inline 角色属性 record(const 职业定义& job, const 装备目录& cat) {
  角色属性 r;
  r.job = &job;
  r.装备库 = &cat;
  r.主BUFF = job.主BUFF;
  r.远古记忆 = job.远古记忆;
  r.技能数 = static_cast<std::uint8_t>(job.技能列表.size());
  for (std::size_t i = 0; i < job.技能列表.size(); ++i) r.技能栏[i] = job.技能列表[i].初值;
  return r;
}

}  // namespace fixture
