#include "jobs/registry.h"

#include "common/logging.h"
#include "jobs/职业库.h"
#include "model/职业.h"

namespace ostwyn {
namespace {

// Author credits as the job pages carry them.
const char* const kQ = "Quillmarch";
const char* const kQF = "Quillmarch、雾岛听风";
const char* const kQM = "Quillmarch、墨染青衣";
const char* const kNK = "南柯一梦、Quillmarch";
const char* const kBY = "白夜行者";
const char* const kSD = "苏打柠檬、Quillmarch";
const char* const kLM = "老猫";
const char* const kBM = "北冥有鱼、Quillmarch";

职业信息 job(const char* 显示名称, const char* 类名, int 序号, const char* 作者, const char* 时间,
             const char* 备注, const char* 类名2 = "无", const char* 类名3 = "",
             const char* 类名4 = "") {
  职业信息 e;
  e.显示名称 = 显示名称;
  e.类名 = 类名;
  e.类名2 = 类名2;
  e.类名3 = 类名3;
  e.类名4 = 类名4;
  e.序号 = 序号;
  e.作者 = 作者;
  e.时间 = 时间;
  e.备注 = 备注;
  return e;
}

std::vector<职业信息> build() {
  std::vector<职业信息> l = {
      job("极诣·剑魂", "极诣剑魂", 1, kQ, "2020/6/10", "修正流系技能，修正拔刀护石神影手伤害"),
      job("极诣·狂战士", "极诣狂战士", 3, kQF, "2020/6/28", "修正血剑技能数据"),
      job("极诣·剑影", "极诣剑影", 5, kQ, "2020/6/15", "增加技能选项"),
      job("极诣·驭剑士", "极诣驭剑士", 6, kQM, "2020/6/30", "修正二觉被动面板算法"),
      job("极诣·契魔者", "极诣契魔者", 8, kQM, "2020/6/23", "修正蛇腹剑：缠被动加成"),
      job("极诣·流浪武士", "极诣流浪武士", 9, kQ, "2020/6/9", "修正飞花逐月百分比(23+1 → 20+1)"),
      job("风暴骑兵", "风暴骑兵", 27, kSD, "2020/6/19", "校准技能数据"),
      job("机械之灵", "机械之灵", 28, kSD, "2020/6/22", "修正双觉数据"),
      job("芙蕾雅", "芙蕾雅", 29, kSD, "2020/6/27", "修正自选次数时子弹伤害"),
      job("绯红玫瑰", "绯红玫瑰", 26, kSD, "2020/6/8", "新增刺踢，修正锁链截击"),
      job("毁灭者", "毁灭者", 22, kQ, "2020/6/8", "无", "极诣枪炮师男"),
      job("大将军", "大将军", 24, kQ, "2020/6/8", "无", "极诣弹药专家男"),
      job("掠天之翼", "掠天之翼", 21, kQF, "2020/6/9", "修正鹰枪计算方式", "极诣漫游枪手男"),
      job("机械元首", "机械元首", 23, kQF, "2020/6/13", "修正斗志之歌成长", "极诣机械师男"),
      job("毒神绝", "毒神绝", 18, kNK, "2020/6/21", "修正部分技能数据", "归元街霸女"),
      job("念帝", "念帝", 16, kNK, "2020/6/8", "无", "归元气功师女"),
      job("极武圣", "极武圣", 17, kNK, "2020/6/29", "校准技能数据"),
      job("归元·气功师", "归元气功师男", 11, kNK, "2020/6/26", "修正技能数据"),
      job("刹那永恒", "刹那永恒", 32, kBY, "2020/6/27", "校准技能数据"),
      job("元素圣灵", "元素圣灵", 36, kQ, "2020/6/8", "无"),
      job("湮灭之瞳", "湮灭之瞳", 31, kBY, "2020/6/8", "无"),
      job("风神", "风神", 34, kBY, "2020/6/8", "无"),
      job("神思者", "BUFF神思者", 41, kBM, "2020/6/14", "校正部分小技能数据", "战斗神思者",
          "BUFF垂迹圣骑士", "战斗垂迹圣骑士"),
      job("弑心镇魂者", "弑心镇魂者", 67, kLM, "2020/6/12", "修改了技能释放次数计算"),
      job("屠戮之魂", "屠戮之魂", 63, kLM, "2020/6/8", "无"),
      job("极诣·暗殿骑士", "极诣暗殿骑士", 7, kQM, "2020/6/9", "无"),
      job("混沌魔灵", "混沌魔灵", 57, kLM, "2020/6/12", "微调部分技能数据"),
      job("炽天使", "奶妈", 46, kBM, "2020/6/13", "修正大祭司的神启礼服属性"),
      job("龙神", "龙神", 59, kLM, "2020/6/13", "无"),
      job("破晓女神", "破晓女神", 58, kLM, "2020/6/13", "无"),
      job("大地女神", "大地女神", 56, kLM, "2020/6/13", "无"),
      job("冥月女神", "奶萝", 40, kBM, "2020/6/29", "基础+17被动-17，优化显示"),
      job("永生者", "永生者", 44, kBM, "2020/7/1", "添加三觉版本", "复仇者"),
      job("归元·柔道家", "归元柔道家男", 14, kNK, "2020/6/19", "修正部分数据"),
      job("不知火", "忍者", 53, kBY, "2020/6/17", "六道复制技能需要打勾"),
      job("正义仲裁者", "正义仲裁者", 42, kBM, "2020/7/1", "添加三觉版本", "蓝拳圣使"),
      job("真龙星君", "真龙星君", 43, kBM, "2020/6/17", "无", "垂迹驱魔师"),
      job("归元·散打", "归元散打男", 12, kNK, "2020/6/22",
          "修正进图面板取整&旋风碎心踢有BUG导致hit丢失"),
      job("极诣·鬼泣", "极诣鬼泣", 2, kQ, "2020/6/19", "无"),
      job("极诣·阿修罗", "极诣阿修罗", 4, kQ, "2020/6/20", "无"),
      job("救世主", "救世主", 49, kBM, "2020/6/21", "无"),
      job("幽冥", "影舞者", 54, kBY, "2020/6/21", ""),
      job("神龙天女", "神龙天女", 48, kBM, "2020/6/21", ""),
      job("铁血统帅", "铁血统帅", 66, kLM, "2020/6/22", "发现了游戏的若干bug"),
      job("古灵精怪", "魔道学者", 39, kBY, "2020/6/29", "校准技能数据"),
      job("巅峰狂徒", "巅峰狂徒", 68, kLM, "2020/6/25", "数据有待修正"),
      job("伊斯塔战灵", "战斗法师", 38, kBY, "2020/7/1", "数据有待修正"),
      job("未来开拓者", "未来开拓者", 69, kLM, "2020/7/1", "数据有待修正"),
      job("混沌行者", "混沌行者", 35, kBY, "2020/7/3", ""),
      job("亡魂主宰", "死灵术士", 52, kBY, "2020/7/4", ""),
      job("圣武枪魂", "圣武枪魂", 62, kLM, "2020/7/4", "待测试"),
      job("幽影夜神", "幽影夜神", 64, kLM, "2020/7/4", "待测试"),
      job("黑暗武士(测试)", "黑暗武士", 72, kQ, "2020/7/4", "实验性功能"),
      job("缔造者(待修正)", "缔造者", 71, kQ, "2020/7/4", "实验性功能"),
      job("月蚀", "月蚀", 37, kBY, "2020/7/4", "待测试"),
      job("不灭战神", "不灭战神", 61, kLM, "2020/7/4", "待测试"),
      job("炎狱裁决者", "炎狱裁决者", 47, kBM, "2020/7/6", "数据有待修正"),
  };
  for (int n : {10, 15, 20, 25, 30, 45, 50, 55, 60, 65, 70, 73, 74, 75}) {
    职业信息 e;
    e.类名 = "空";
    e.序号 = n;
    l.push_back(e);
  }
  return l;
}

struct Registry {
  std::vector<职业信息> list = build();
  std::vector<int> numbers;
  std::unordered_map<int, int> position;
  Registry() {
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
      numbers.push_back(list[i].序号);
      position[list[i].序号] = i;
    }
  }
};

const Registry& registry() {
  static const Registry r;
  return r;
}

}  // namespace

std::vector<std::string> 职业信息::版本() const {
  std::vector<std::string> v{类名};
  if (类名2 != "无") v.push_back(类名2);
  if (!类名3.empty()) v.push_back(类名3);
  if (!类名4.empty()) v.push_back(类名4);
  return v;
}

std::vector<std::string> 职业信息::加载顺序() const {
  std::vector<std::string> v = 版本();
  if (v.size() == 4) return {v[1], v[0], v[3], v[2]};
  return v;
}

const std::vector<职业信息>& 角色列表() { return registry().list; }
const std::vector<int>& 完成职业() { return registry().numbers; }
const std::unordered_map<int, int>& 角色序号() { return registry().position; }

bool 在完成职业中(int 序号) { return registry().position.count(序号) != 0; }

const 职业信息* 序号对应职业(int 序号) {
  const auto& r = registry();
  auto it = r.position.find(序号);
  return it == r.position.end() ? nullptr : &r.list[it->second];
}

std::vector<std::string> 载入职业定义() {
  std::vector<std::string> missing;
  for (const 职业信息& e : 角色列表()) {
    if (e.占位()) continue;
    for (const std::string& name : e.加载顺序()) {
      if (!查找职业(name)) missing.push_back(name);
    }
  }
  if (!missing.empty()) OSTWYN_DEBUG("{}个职业尚无定义", missing.size());
  return missing;
}

int 当前角色数() { return static_cast<int>(registry().list.size()) - 占位职业数; }

}  // namespace ostwyn
