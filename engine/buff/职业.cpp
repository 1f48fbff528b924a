// Support job definitions: finishing a declaration, fresh records, and the table of support jobs.
#include "buff/职业.h"

#include <stdexcept>

#include "buff/角色属性.h"
#include "catalogue/buff/装备_buff.h"
#include "model/装备函数.h"

namespace ostwyn::buff {

// One builder per module of buff/职业/, listed here so that the static library keeps each.
职业定义 奶妈职业();
职业定义 奶萝职业();
职业定义 BUFF神思者职业();
职业定义 BUFF垂迹圣骑士职业();

int 职业定义::查找(std::string_view name) const {
  auto it = 技能序号.find(std::string(name));
  return it == 技能序号.end() ? -1 : it->second;
}

void 职业定义::完成() {
  auto fail = [&](const std::string& what) { throw std::logic_error(职业名称 + ": " + what); };
  if (技能列表.size() > static_cast<std::size_t>(最大技能数))
    fail(std::to_string(技能列表.size()) + " skills exceed a record's room");
  技能序号.clear();
  for (std::size_t p = 0; p < 技能列表.size(); ++p) {
    const 技能定义& d = 技能列表[p];
    技能序号[d.名称] = static_cast<int>(p);
    所在等级表[p] = static_cast<std::int16_t>(d.所在等级);
    等级上限表[p] = static_cast<std::int16_t>(d.等级上限);
    主动表[p] = d.是否主动;
    for (const auto* t : {&d.表, &d.表2})
      if (!t->empty() && t->size() < static_cast<std::size_t>(d.等级上限 + 1))
        fail(d.名称 + ": table shorter than level cap " + std::to_string(d.等级上限));
  }
  武器选项序号.clear();
  for (const auto& w : 武器选项) {
    const int i = 武器类型序号(w);
    if (i < 0) fail("unknown weapon type " + w);
    武器选项序号.push_back(i);
  }
  防具类型序号 = 防具类型.empty() ? -1 : ostwyn::防具类型序号(防具类型);
  if (!防具类型.empty() && 防具类型序号 < 0) fail("unknown armour type " + 防具类型);
  if (一觉序号 < 0 || 一觉序号 >= static_cast<int>(技能列表.size()))
    fail("first awakening position out of range");
  if (三觉序号 < -1 || 三觉序号 >= static_cast<int>(技能列表.size()))
    fail("third awakening position out of range");
}

角色属性 职业定义::新记录() const {
  角色属性 r;
  r.job = this;
  r.装备库 = &目录_buff();
  r.智力 = 智力;
  r.体力 = 体力;
  r.精神 = 精神;
  r.一觉序号 = 一觉序号;
  for (const auto& m : 防具精通属性) {
    if (m == "智力") r.精通智力 = true;
    if (m == "体力") r.精通体力 = true;
    if (m == "精神") r.精通精神 = true;
  }
  if (!系数类型选择.empty()) r.系数类型 = 解析系数(系数类型选择.front());
  r.技能数 = static_cast<std::uint8_t>(技能列表.size());
  for (std::size_t p = 0; p < 技能列表.size(); ++p) {
    技能状态& s = r.技能栏[p];
    s.等级 = static_cast<std::int16_t>(技能列表[p].基础等级);
    s.字段 = 技能列表[p].字段初值;
  }
  return r;
}

namespace {
const std::vector<职业定义>& 职业表() {
  static const std::vector<职业定义> all = [] {
    std::vector<职业定义> v;
    v.push_back(奶妈职业());
    v.push_back(奶萝职业());
    v.push_back(BUFF神思者职业());
    v.push_back(BUFF垂迹圣骑士职业());
    for (auto& j : v) j.完成();
    return v;
  }();
  return all;
}
}  // namespace

const 职业定义* 查找职业(std::string_view name) {
  for (const auto& j : 职业表())
    if (j.职业名称 == name) return &j;
  return nullptr;
}

std::vector<std::string> 已定义职业() {
  std::vector<std::string> out;
  for (const auto& j : 职业表()) out.push_back(j.职业名称);
  return out;
}

}  // namespace ostwyn::buff
