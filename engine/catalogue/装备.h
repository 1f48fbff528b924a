#pragma once
// The damage-side equipment catalogue: 375 item records and 101 set-bonus records, each with the
// three effect hooks, and the indexes built from them. Read-only after it is built; positions are
// persistent (settings files and icon names use them).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/角色属性.h"
#include "model/装备函数.h"

namespace ostwyn {

struct 装备;
struct 套装效果;
using 装备效果 = void (*)(角色属性& r, const 装备& self);
using 套装效果钩子 = void (*)(角色属性& r, const 套装效果& self);

// One item record (装备0 ... 装备374). An aggregate: data files fill it with designated
// initialisers in field order.
struct 装备 {
  std::string 名称;
  int 模式 = 0;                 // 0: selection grid and search; 1: custom-outfit page only
  std::string 所属套装 = "无";  // "无", "智慧产物" or a set name
  std::string 所属套装2;        // 轮回 pieces only: the set they count toward on the custom page
  int 等级 = 100;
  Quality 品质 = Quality::史诗;
  int 部位 = 0;                 // slot index in 部位列表
  std::string 类型;             // armour type, "首饰", "特殊" or the weapon type
  // Armour: per armour type (布甲 皮甲 轻甲 重甲 板甲); other slots use 力量 / 智力.
  std::array<int, 5> 力量甲{}, 智力甲{};
  int 力量 = 0, 智力 = 0;
  int 物理攻击力 = 0, 魔法攻击力 = 0, 独立攻击力 = 0;
  // Mythic options: label ("无" when absent) and [max, min, step] ([] as {0,0,0}).
  std::array<std::string, 4> 属性描述{"无", "无", "无", "无"};
  std::array<std::array<int, 3>, 4> 属性范围{};
  // 原初之梦 growth per refit level.
  int 物攻成长 = 0, 魔攻成长 = 0, 独立成长 = 0, 力智成长 = 0;
  装备效果 城镇属性 = nullptr;
  装备效果 进图属性 = nullptr;
  装备效果 其它属性 = nullptr;
  // What the town and dungeon effects look at besides the item itself and the record's inputs:
  // the items of other slots (bit 1 << slot, 装备检查; the weapon's bit also for the weapon type)
  // and the worn set bonuses (套装检查). A search keeps the state after an outfit's first slots'
  // effects and reuses it while only later slots change; an item reading what those later slots
  // decide turns that reuse off. Effects add to each of the five base sums (strength,
  // intelligence, the three attacks) at most once per hook and never read them.
  std::uint16_t 读取部位 = 0;
  bool 读取套装 = false;

  // Filled by the catalogue at load.
  int 位置 = -1;       // position in 装备列表
  int 神话序号 = -1;   // index among the 35 mythics (row of 角色属性::神话选择), -1 otherwise
  int 武器类型 = -1;   // index in 武器类型列表 for weapons
  bool 智慧产物 = false;

  // The chosen value index of mythic option j (1-4) on record r.
  int 选择(const 角色属性& r, int j) const { return r.神话选择[神话序号][j - 1]; }
};

// One set-bonus record (套装效果0 ... 套装效果100).
struct 套装效果 {
  std::string 名称;
  int 件数 = 2;        // 2, 3 or 5
  std::string 类型;    // "防具", "首饰", "特殊", "上链左", "镯下右", "环鞋指"; "" for ungrouped
  套装效果钩子 城镇属性 = nullptr;
  套装效果钩子 进图属性 = nullptr;
  套装效果钩子 其它属性 = nullptr;
  int 位置 = -1;       // position in 套装列表, filled at load
};

struct 装备目录 {
  std::vector<装备> 装备列表;
  std::unordered_map<std::string, int> 装备序号;
  std::unordered_map<std::string, int> 套装映射;  // "<所属套装>-<品质>-<部位>" -> position
  std::vector<套装效果> 套装列表;
  std::unordered_map<std::string, int> 套装序号;  // "<名称>[<件数>]" -> position
  std::vector<std::string> 防具套装, 首饰套装, 特殊套装, 上链左套装, 镯下右套装, 环鞋指套装;
  std::vector<const std::vector<std::string>*> 总套装列表;  // the six lists in order
  std::vector<std::string> 所有套装列表;                    // their 35 names
  std::vector<int> 神话位置;  // catalogue positions of the 35 mythics, in catalogue order

  int 装备位(std::string_view name) const;  // -1 when unknown
  int 套装位(std::string_view key) const;   // -1 when unknown
  const 装备& operator[](int p) const { return 装备列表[p]; }
};

// The catalogue, built on first use (thread-safe).
const 装备目录& 目录();

// Offered texts of a mythic option (label followed by each kept value, "%" when step is 1).
std::vector<std::string> 神话选项文本(const std::string& 描述, const std::array<int, 3>& 范围);

// --- effect vocabulary, named after the notation of the catalogue's rows ---
namespace 效果 {

// A skill named by an effect, interned once (use as a function-local static).
struct 技能名 {
  int id;
  explicit 技能名(const char* n);
};
// An item or set referred to by an effect, resolved once (function-local static).
int 装备位(const char* name);
int 套装位(const char* key);
// A job identifier tested by an effect.
int 职业位(const char* name);
inline bool 职业是(const 角色属性& r, int 职业id) { return r.job->名号 == 职业id; }

void 技攻(角色属性& r, double b);                      // skill attack b
void 属强(角色属性& r, double n);                      // elements +n
void 三攻(角色属性& r, double n);                      // attacks +n
void 等级(角色属性& r, int a, int b, double n);        // levels a–b +n
void 冷却(角色属性& r, int a, int b, double x);        // cooldown a–b −x
void 恢复(角色属性& r, int a, int b, double x);        // recovery a–b +x
void 伤害Lv(角色属性& r, int l, double x);             // damage Lv l ±x
void 技能等级(角色属性& r, const 技能名& s, int n);     // S level +n
void 技能修改(角色属性& r, const 技能名& s, double m, double c = 1.0);  // S ×m, CD ×c
void 三速(角色属性& r, double a, double m, double c);  // speeds a/m/c
void 暴击(角色属性& r, double x);                      // crit +x
// Sets a skill's job-specific number (技能状态::附加[slot]) when the job has the skill.
void 技能附加(角色属性& r, const 技能名& s, int slot, double v);

}  // namespace 效果

}  // namespace ostwyn
