// The twelve non-weapon crafted items ("智慧产物"), in their catalogue order. They count toward no
// set and grow with the refit level of their own slot instead of reinforcement.
#include "catalogue/基础数值.h"
#include "catalogue/装备数据.h"

// Records name only the fields they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace ostwyn::装备数据 {

namespace {
using namespace 基础数值;
using namespace 效果;

int 改造(const 角色属性& r, const 装备& self) { return r.获取改造(self.部位); }

void 力智(角色属性& r, double x) {
  r.力量 += x;
  r.智力 += x;
}
}  // namespace

std::vector<装备> 智慧产物() {
  return {
      {.名称 = "无念的仪服", .所属套装 = "智慧产物", .部位 = 上衣, .类型 = "布甲",
       .力量甲 = 上衣力量, .智力甲 = 上衣智力,
       .城镇属性 =
           [](角色属性& r, const 装备& self) {
             const int 改 = 改造(r, self);
             r.最终伤害 += 0.03 * 改;
             if (改 >= 1) r.百分比力智 += 0.16;
             if (改 >= 5) 等级(r, 1, 48, 1);
           },
       .进图属性 = [](角色属性& r, const 装备& self) { 力智(r, 25 * 改造(r, self)); },
       .其它属性 =
           [](角色属性& r, const 装备& self) {
             if (改造(r, self) >= 5) 三速(r, 0.05, 0.05, 0.075);
           }},
      {.名称 = "完美掌控", .所属套装 = "智慧产物", .部位 = 头肩, .类型 = "板甲",
       .力量甲 = 头肩力量, .智力甲 = 头肩智力,
       .城镇属性 =
           [](角色属性& r, const 装备& self) {
             等级(r, 1, 85, 1);
             等级(r, 100, 100, 1);
             if (改造(r, self) >= 5) 技攻(r, 0.2);
           },
       .进图属性 = [](角色属性& r, const 装备& self) { 属强(r, 20 * 改造(r, self)); },
       .其它属性 =
           [](角色属性& r, const 装备& self) {
             if (改造(r, self) >= 5) 三速(r, 0.15, 0.15, 0.225);
           }},
      {.名称 = "无意识的花", .所属套装 = "智慧产物", .部位 = 头肩, .类型 = "布甲",
       .力量甲 = 头肩力量, .智力甲 = 头肩智力,
       .城镇属性 =
           [](角色属性& r, const 装备& self) {
             const int 改 = 改造(r, self);
             技攻(r, 0.04 * 改);
             if (改 >= 1) {
               伤害Lv(r, 50, 0.3);
               伤害Lv(r, 85, 0.25);
               伤害Lv(r, 100, 0.16);
               r.伤害增加 += 0.07;
             }
             if (改 >= 5) 技攻(r, 0.12);
           },
       .其它属性 = [](角色属性& r, const 装备&) { 暴击(r, 0.05); }},
      {.名称 = "无形的贞节", .所属套装 = "智慧产物", .部位 = 下装, .类型 = "皮甲",
       .力量甲 = 下装力量, .智力甲 = 下装智力,
       .城镇属性 =
           [](角色属性& r, const 装备& self) {
             const int 改 = 改造(r, self);
             r.暴击伤害 += 0.03 * 改;
             if (改 >= 1) r.伤害增加 += 0.15;
             if (改 >= 5) 技攻(r, 0.1);
           },
       .进图属性 = [](角色属性& r, const 装备& self) { 三攻(r, 30 * 改造(r, self)); },
       .其它属性 = [](角色属性& r, const 装备&) { 暴击(r, 0.05); }},
      {.名称 = "无我之轮", .所属套装 = "智慧产物", .部位 = 腰带, .类型 = "轻甲",
       .力量甲 = 腰带力量, .智力甲 = 腰带智力,
       .城镇属性 =
           [](角色属性& r, const 装备& self) {
             const int 改 = 改造(r, self);
             r.百分比三攻 += 0.02 * 改;
             if (改 >= 1) 属强(r, 30);
             if (改 >= 5) r.附加伤害 += 0.12;
           },
       .进图属性 = [](角色属性& r, const 装备& self) { 力智(r, 20 * 改造(r, self)); }},
      {.名称 = "无言的罪恶", .所属套装 = "智慧产物", .部位 = 鞋, .类型 = "重甲",
       .力量甲 = 鞋力量, .智力甲 = 鞋智力,
       .城镇属性 =
           [](角色属性& r, const 装备& self) {
             const int 改 = 改造(r, self);
             r.附加伤害 += 0.02 * 改;
             if (改 >= 1) 技攻(r, 0.12);
             if (改 >= 4) 冷却(r, 1, 45, 0.1);
           },
       .进图属性 = [](角色属性& r, const 装备& self) { 三攻(r, 25 * 改造(r, self)); },
       .其它属性 =
           [](角色属性& r, const 装备& self) {
             r.移动速度 += 0.04;
             if (改造(r, self) >= 5) 三速(r, 0.1, 0.1, 0.15);
           }},
      {.名称 = "噙毒手套", .所属套装 = "智慧产物", .部位 = 手镯, .类型 = "首饰",
       .力量 = 史诗首饰, .智力 = 史诗首饰,
       .城镇属性 =
           [](角色属性& r, const 装备& self) {
             const int 改 = 改造(r, self);
             r.百分比力智 += 0.02 * 改;
             if (改 >= 1) r.最终伤害 += 0.12;
             if (改 >= 5) r.伤害增加 += 0.1;
           },
       .进图属性 = [](角色属性& r, const 装备& self) { 三攻(r, 35 * 改造(r, self)); }},
      {.名称 = "先知者的预言", .所属套装 = "智慧产物", .部位 = 项链, .类型 = "首饰",
       .力量 = 史诗首饰, .智力 = 史诗首饰,
       .城镇属性 =
           [](角色属性& r, const 装备& self) {
             const int 改 = 改造(r, self);
             r.伤害增加 += 0.04 * 改;
             if (改 >= 1) r.百分比力智 += 0.18;
             if (改 >= 4) {
               // The expected value is stored as the game's averages came out.
               switch (r.先知者的预言) {
                 case 0:
                   r.属性附加 += 0.017499999999999998;
                   技攻(r, 0.07999999999999999);
                   break;
                 case 1: r.属性附加 += 0.05; break;
                 case 2: 技攻(r, 0.1); break;
                 case 3: 技攻(r, 0.15); break;
                 default: break;
               }
             }
           },
       .其它属性 = [](角色属性& r, const 装备&) { 三速(r, 0.1, 0.1, 0.15); }},
      {.名称 = "骸麒之戒", .所属套装 = "智慧产物", .部位 = 戒指, .类型 = "首饰",
       .力量 = 史诗首饰, .智力 = 史诗首饰,
       .城镇属性 =
           [](角色属性& r, const 装备& self) {
             const int 改 = 改造(r, self);
             if (改 >= 5) r.附加伤害 += 0.58;
             else if (改 >= 1) r.附加伤害 += 0.4;
           },
       .进图属性 = [](角色属性& r, const 装备& self) { 力智(r, 30 * 改造(r, self)); }},
      {.名称 = "窥视未来耳环", .所属套装 = "智慧产物", .部位 = 耳环, .类型 = "特殊",
       .力量 = 史诗耳环, .智力 = 史诗耳环,
       .城镇属性 =
           [](角色属性& r, const 装备& self) {
             const int 改 = 改造(r, self);
             if (改 >= 1) r.伤害增加 += 0.4;
             if (改 >= 5) 属强(r, 40);
           },
       .进图属性 = [](角色属性& r, const 装备& self) { 三攻(r, 40 * 改造(r, self)); }},
      {.名称 = "青面修罗的面具", .所属套装 = "智慧产物", .部位 = 辅助装备, .类型 = "特殊",
       .力量 = 史诗左右, .智力 = 史诗左右,
       .城镇属性 =
           [](角色属性& r, const 装备& self) {
             const int 改 = 改造(r, self);
             r.伤害增加 += 0.03 * 改;
             if (改 >= 1) r.附加伤害 += 0.16;
             if (改 >= 4) 技攻(r, 0.08);
           },
       .进图属性 = [](角色属性& r, const 装备& self) { 力智(r, 30 * 改造(r, self)); }},
      {.名称 = "赤鬼的次元石", .所属套装 = "智慧产物", .部位 = 魔法石, .类型 = "特殊",
       .力量 = 史诗左右, .智力 = 史诗左右,
       .城镇属性 =
           [](角色属性& r, const 装备& self) {
             static const int 面具 = 效果::装备位("青面修罗的面具");
             static const int 手套 = 效果::装备位("噙毒手套");
             const int 改 = 改造(r, self);
             r.暴击伤害 += 0.04 * 改;
             if (改 >= 1) r.百分比三攻 += 0.18;
             if (改 >= 4) r.伤害增加 += 0.14;
             if (r.装备检查(面具) || r.装备检查(手套)) r.附加伤害 += 0.07;
           },
       .读取部位 = 部位位(辅助装备) | 部位位(手镯)},
  };
}

}  // namespace ostwyn::装备数据
