#include "settings/设置文件.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "catalogue/装备.h"
#include "model/职业.h"
#include "settings/职业输入.h"
#include "settings/设置字段.h"

namespace ostwyn::设置 {
namespace fs = std::filesystem;

namespace {

std::function<bool(const fs::path&)>& 写入钩子() {
  static std::function<bool(const fs::path&)> h;
  return h;
}

}  // namespace

using M = 计算设置模型;

const 文件集& 伤害文件表() {
  static const 文件集 s = [] {
    文件集 t{{
        {"equ3.ini",
         {序号<&M::称号>("称号", 项源::称号), 序号<&M::宠物>("宠物", 项源::宠物),
          序号<&M::计算模式选择>("计算模式选择", 项源::计算模式),
          勾选<&M::百变怪选项>("百变怪选项"), 勾选<&M::神话排名选项>("神话排名选项"),
          勾选<&设置模型::显示选项>("显示选项"),
          行组("时装选项", 时装选项数, {列之<&M::时装选项>(项源::时装)})}},
        {"attr.ini",
         {属性列("属性设置输入", 属性列数),
          逗号序号<&M::技能设置输入>("技能设置输入", 项源::技能设置, 读法::严格)}},
        {"equ.ini", {装备标记("装备选择状态", 读法::严格)}},
        {"equ1.ini",
         {行组("装备打造选项", 打造选项数,
               {列之<&M::装备打造选项>(项源::打造).空表可取负一或零()})}},
        {"equ2.ini",
         {行组("装备条件选择", 条件选择数, {列之<&设置模型::装备条件选择>(项源::装备条件)})}},
        {"skill1.ini",
         {文本<&设置模型::BUFF输入>("BUFF输入"), 序号<&设置模型::时间输入>("时间输入", 项源::时间),
          序号<&M::护石第一栏>("护石第一栏", 项源::护石),
          序号<&M::护石第二栏>("护石第二栏", 项源::护石),
          行组("符文", 符文数,
               {列之<&设置模型::符文>(项源::符文), 列之<&设置模型::符文效果>(项源::符文效果)}),
          // Stored as it stands: a value other than 1 or 2 then links no awakening at all.
          整数<&设置模型::觉醒选择状态>("觉醒选择状态", -1000000, 1000000, "觉醒选择超出范围",
                                        false),
          序号<&设置模型::远古记忆>("远古记忆", 项源::远古记忆, 条件::有远古记忆),
          序号<&设置模型::刀魂之卡赞>("刀魂之卡赞", 项源::远古记忆, 条件::有刀魂之卡赞)}},
        {"skill2.ini",
         {技能行("技能", {列之<&M::等级调整>(项源::等级调整).有等级警告(),
                          列之<&设置模型::TP输入>(项源::TP).只在有项(项源::TP),
                          列之<&M::次数输入>(项源::次数).只在有项(项源::次数),
                          列之<&设置模型::宠物次数>(项源::宠物次数).只在有项(项源::次数)})}},
        {"skill3.ini",
         {行组("辟邪玉", 辟邪玉行数,
               {列之<&M::辟邪玉选择>(项源::辟邪玉).换项时清零后列(),
                列之<&M::辟邪玉数值>(项源::辟邪玉数值).按前列取项()})}},
        {"equ4.ini", {行组("神话属性选项", 神话选项数, {列之<&M::神话属性选项>(项源::神话属性)})}},
        {"equ5.ini", {行组("自选装备", 12, {列之<&设置模型::自选装备>(项源::自选装备)})}},
    }};
    t.检查(typeid(设置模型));
    return t;
  }();
  return s;
}

namespace {

// A job's set: the shared files, then its own files (values one after the other in 职业数值),
// then job.ini with its inputs.
文件集 职业文件集(const 职业定义& job) {
  文件集 s = 伤害文件表();
  std::size_t first = 0;
  for (const auto& f : job.附加文件) {
    s.加文件({f.文件名,
              {行组(f.文件名, f.行数, {列之<&设置模型::职业数值>(项源::固定, f.选项数)}, first)}});
    first += static_cast<std::size_t>(f.行数);
  }
  文件定义 inputs{职业输入文件, {{"窗口输入列表", 种类::职业输入行{}}}};
  inputs.仅当 = 条件::有职业输入;
  inputs.整文件 = true;
  s.加文件(std::move(inputs));
  return s;
}

// The damage window's controls, as the window fills them for this job and catalogue.
class 伤害窗口 final : public 窗口 {
 public:
  伤害窗口(const 职业定义& job, const 装备目录& cat) : job_(job), cat_(cat) {}
  std::size_t 项数(项源 s, int i) const override {
    if (s == 项源::自选装备) return 自选装备位置(job_, cat_, i).size();
    return 项(s, i).size();
  }
  std::string 项文本(项源 s, int i, int k) const override { return 项(s, i).at(k); }
  bool 满足(条件 c) const override {
    return c == 条件::总是 || (c == 条件::有远古记忆 && job_.远古记忆 != -1) ||
           (c == 条件::有刀魂之卡赞 && job_.刀魂之卡赞 != -1) ||
           (c == 条件::有职业输入 && !job_.窗口输入列表.empty());
  }
  std::size_t 目录项数() const override { return cat_.装备列表.size(); }
  bool 可选择(int item) const override { return 设置::可选择(job_, cat_, item); }
  std::size_t 技能数() const override { return job_.技能列表.size(); }
  std::optional<std::string> 载入职业输入(计算设置模型& m, const std::string& text) const override {
    return 设置::载入职业输入(m, job_, text);
  }
  std::string 保存职业输入(const 计算设置模型& m) const override {
    return 设置::保存职业输入(m, job_);
  }

 private:
  std::vector<std::string> 项(项源 s, int i) const {
    if (s == 项源::称号) return 称号项();
    if (s == 项源::宠物) return 宠物项();
    if (s == 项源::计算模式) return 计算模式项();
    if (s == 项源::时装) return 时装项(i);
    if (s == 项源::技能设置) return 技能设置项(job_, i);
    if (s == 项源::打造) return 打造项(job_, i);
    if (s == 项源::装备条件) return 装备条件项(i);
    if (s == 项源::时间) return 时间输入项();
    if (s == 项源::护石) return 护石项(job_);
    if (s == 项源::符文) return 符文项(job_);
    if (s == 项源::符文效果) return 符文效果项();
    if (s == 项源::远古记忆) return 远古记忆项();
    if (s == 项源::等级调整) return 等级调整项(job_, i);
    if (s == 项源::TP) return TP项(job_, i);
    if (s == 项源::次数) return 次数项(job_, i);
    if (s == 项源::宠物次数) return 宠物次数项(job_, i);
    if (s == 项源::辟邪玉) return 辟邪玉项();
    if (s == 项源::辟邪玉数值) return 辟邪玉数值项(i);
    if (s == 项源::神话属性) return 神话属性项(cat_, i);
    if (s == 项源::自选装备) return 自选装备项(job_, cat_, i);
    throw std::logic_error("伤害窗口没有这个列表");
  }
  const 职业定义& job_;
  const 装备目录& cat_;
};

}  // namespace

const std::array<const char*, 10>& 文件列表() {
  static const std::array<const char*, 10> v = [] {
    std::array<const char*, 10> names{};
    const auto& files = 伤害文件表().文件;
    if (files.size() != names.size()) throw std::logic_error("伤害窗口的设置文件数不符");
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = files[i].名称.c_str();
    return names;
  }();
  return v;
}

std::string attr字段(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != ',' && c != '\n' && c != '\r') out += c;
  return out;
}

void 安全写入(const fs::path& path, const std::string& content) {
  static std::atomic<unsigned> counter{0};
  fs::path tmp = path;
  tmp += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) throw std::runtime_error("无法创建临时文件: " + std::string(std::strerror(errno)));
  const bool ok = std::fwrite(content.data(), 1, content.size(), f) == content.size() &&
                  std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
  const int err = errno;
  if (std::fclose(f) != 0 || !ok) {
    std::error_code ec;
    fs::remove(tmp, ec);
    throw std::runtime_error("写入临时文件失败: " + std::string(std::strerror(ok ? errno : err)));
  }
  if (写入钩子() && !写入钩子()(path)) {
    // A crash at this point leaves the temporary file behind and the old file as it was.
    throw std::runtime_error("写入在改名前中断");
  }
  std::error_code ec;
  fs::rename(tmp, path, ec);
  if (ec) {
    fs::remove(tmp, ec);
    throw std::runtime_error("改名失败: " + ec.message());
  }
}

namespace 测试 {
void 设置写入前钩子(std::function<bool(const fs::path&)> hook) { 写入钩子() = std::move(hook); }
}  // namespace 测试

载入报告 载入配置(设置模型& m, const 职业定义& job, const 装备目录& cat, const fs::path& folder) {
  m.职业数值.resize(职业数值数(job), 0);
  return 载入文件集(职业文件集(job), 伤害窗口(job, cat), m, folder);
}

std::vector<文件失败> 保存配置(const 设置模型& m, const 职业定义& job, const 装备目录& cat,
                               const fs::path& folder) {
  return 保存文件集(职业文件集(job), 伤害窗口(job, cat), m, folder);
}

fs::path 职业目录(const fs::path& resource_root, const std::string& 职业名称) {
  return resource_root / "ResourceFiles" / 职业名称;
}

fs::path 载入来源(const fs::path& job_dir) {
  return fs::exists(job_dir / "set" / "attr.ini") ? job_dir / "set" : job_dir / "reset";
}

载入报告 打开时载入(设置模型& m, const 职业定义& job, const 装备目录& cat,
                    const fs::path& job_dir) {
  fs::create_directories(job_dir / "set");
  return 载入配置(m, job, cat, 载入来源(job_dir));
}

}  // namespace ostwyn::设置
