#include <algorithm>
#include <stdexcept>
#include <string>

#include "catalogue/装备.h"
#include "model/职业.h"
#include "model/装备函数.h"
#include "model/角色属性.h"

namespace ostwyn {

角色属性 职业定义::新记录() const {
  if (技能列表.size() > static_cast<std::size_t>(最大技能数))
    throw 定义错误("职业定义错误：" + 职业名称 + " 有 " + std::to_string(技能列表.size()) +
                   " 个技能，超过上限 " + std::to_string(最大技能数));
  角色属性 r;
  r.job = this;
  r.装备库 = &目录();
  r.伤害类型 = 默认伤害类型;
  r.防具类型 = static_cast<std::int8_t>(防具类型.empty() ? -1 : 防具类型序号(防具类型));
  r.精通力量 = std::find(防具精通属性.begin(), 防具精通属性.end(), "力量") != 防具精通属性.end();
  r.精通智力 = std::find(防具精通属性.begin(), 防具精通属性.end(), "智力") != 防具精通属性.end();
  r.主BUFF = 主BUFF;
  r.基础力量 = 基础力量;
  r.基础智力 = 基础智力;
  r.力量 = 基础力量;
  r.智力 = 基础智力;
  r.物理攻击力 = 物理攻击力;
  r.魔法攻击力 = 魔法攻击力;
  r.独立攻击力 = 独立攻击力;
  r.火属性强化 = 火属性强化;
  r.冰属性强化 = 冰属性强化;
  r.光属性强化 = 光属性强化;
  r.暗属性强化 = 暗属性强化;
  r.远古记忆 = 远古记忆;
  r.刀魂之卡赞 = 刀魂之卡赞;
  // Until an outfit is worn the record uses the job's first weapon, so weapon-keyed hooks
  // always see a type the job can hold.
  if (!武器选项序号.empty()) r.武器类型 = static_cast<std::int16_t>(武器选项序号.front());
  r.职业字段 = 职业字段默认;
  r.技能数 = static_cast<std::uint8_t>(技能列表.size());
  for (std::size_t i = 0; i < 技能列表.size(); ++i) r.技能栏[i] = 技能列表[i].初值;
  r.附加值数 = static_cast<std::uint16_t>(技能列表.size() * 每技能附加数);
  for (std::size_t i = 0; i < 技能列表.size(); ++i)
    for (std::size_t j = 0; j < 技能列表[i].附加初值.size(); ++j)
      r.附加值[i * 每技能附加数 + j] = 技能列表[i].附加初值[j];
  填写技能摘要(r);
  return r;
}

}  // namespace ostwyn
