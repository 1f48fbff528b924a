#include "settings/设置文件.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "catalogue/装备.h"
#include "common/logging.h"
#include "common/text.h"
#include "model/职业.h"
#include "settings/职业输入.h"
#include "settings/行读取.h"

namespace ostwyn::设置 {
namespace fs = std::filesystem;

namespace {

std::function<bool(const fs::path&)>& 写入钩子() {
  static std::function<bool(const fs::path&)> h;
  return h;
}

void 写行(std::ostringstream& o, long long v) { o << v << '\n'; }

// ---- the files ----

constexpr int 时装数 = 时装选项数;

void 载入equ3(设置模型& m, 行读取& r) {
  m.称号 = r.序号(称号项().size());
  m.宠物 = r.序号(宠物项().size());
  m.计算模式选择 = r.序号(计算模式项().size());
  // A check-box line only ever ticks: 0 leaves the box as it is.
  if (r.整数() != 0) m.百变怪选项 = true;
  if (r.整数() != 0) m.神话排名选项 = true;
  if (r.整数() != 0) m.显示选项 = true;
  for (int c = 0; c < 时装数; ++c) m.时装选项[c] = r.序号(时装项(c).size());
}
void 保存equ3(const 设置模型& m, std::ostringstream& o) {
  写行(o, m.称号);
  写行(o, m.宠物);
  写行(o, m.计算模式选择);
  写行(o, m.百变怪选项 ? 1 : 0);
  写行(o, m.神话排名选项 ? 1 : 0);
  写行(o, m.显示选项 ? 1 : 0);
  for (int c = 0; c < 时装数; ++c) 写行(o, m.时装选项[c]);
}

void 载入attr(设置模型& m, const 职业定义& job, 行读取& r) {
  if (m.属性设置输入.size() != 属性列数) throw 文件错误("模型的属性输入列数不符");
  for (int k = 0; k < 属性列数; ++k) {
    const auto fields = 分割(r.文本());
    auto& column = m.属性设置输入[k];
    // The field after the last comma is the line's tail, not a value.
    const std::size_t n = std::min(fields.size() - 1, column.size());
    for (std::size_t j = 0; j < n; ++j) column[j] = fields[j];
  }
  const int line = r.行号();
  const auto fields = 分割(r.文本());
  for (std::size_t j = 0; j + 1 < fields.size() && j < 技能设置行数; ++j) {
    long long v = 0;
    if (!文件整数(fields[j], v))
      throw 文件错误("第" + std::to_string(line) + "行第" + std::to_string(j + 1) + "项不是整数");
    if (v < 0 || v >= static_cast<long long>(技能设置项(job, static_cast<int>(j)).size()))
      throw 文件错误("第" + std::to_string(line) + "行第" + std::to_string(j + 1) +
                     "项序号超出范围");
    m.技能设置输入[j] = static_cast<int>(v);
  }
}
void 保存attr(const 设置模型& m, std::ostringstream& o) {
  if (m.属性设置输入.size() != 属性列数) throw 文件错误("模型的属性输入列数不符");
  for (const auto& column : m.属性设置输入) {
    for (const auto& t : column) o << attr字段(t) << ',';
    o << '\n';
  }
  for (int v : m.技能设置输入) o << v << ',';
  o << '\n';
}

void 载入equ(设置模型& m, const 职业定义& job, const 装备目录& cat, 行读取& r) {
  const std::size_t n = cat.装备列表.size();
  for (std::size_t i = 0; i < n; ++i) {
    const long long v = r.整数();
    // Only what page 1 offers can be marked: 模式 1 items and weapons of other types never are.
    if (v == 1 && 可选择(job, cat, static_cast<int>(i))) m.装备选择状态[i] = 1;
  }
}
void 保存equ(const 设置模型& m, const 装备目录& cat, std::ostringstream& o) {
  for (std::size_t i = 0; i < cat.装备列表.size(); ++i)
    写行(o, i < m.装备选择状态.size() && m.装备选择状态[i] ? 1 : 0);
}

void 载入equ1(设置模型& m, const 职业定义& job, 行读取& r) {
  for (int i = 0; i < 打造选项数; ++i) {
    const std::size_t n = 打造项(job, i).size();
    // A list without items (the damage type of a job whose window option sets it) has no choice
    // to restore: the window stores -1 for it, the shipped defaults 0.
    if (n == 0) {
      const int line = r.行号();
      const long long v = r.整数();
      if (v != -1 && v != 0)
        throw 文件错误("第" + std::to_string(line) + "行序号" + std::to_string(v) + "超出范围");
      continue;
    }
    m.装备打造选项[i] = r.序号(n);
  }
}
void 载入equ2(设置模型& m, 行读取& r) {
  for (int i = 0; i < 条件选择数; ++i) m.装备条件选择[i] = r.序号(装备条件项(i).size());
}

void 载入skill1(设置模型& m, const 职业定义& job, 行读取& r) {
  m.BUFF输入 = r.文本();
  m.时间输入 = r.序号(时间输入项().size());
  m.护石第一栏 = r.序号(job.护石选项.size());
  m.护石第二栏 = r.序号(job.护石选项.size());
  for (int i = 0; i < 符文数; ++i) {
    m.符文[i] = r.序号(job.符文选项.size());
    m.符文效果[i] = r.序号(符文效果项().size());
  }
  // Stored as it stands: a value other than 1 or 2 then links no awakening at all.
  const long long a = r.整数();
  if (a < -1000000 || a > 1000000) throw 文件错误("觉醒选择超出范围");
  m.觉醒选择状态 = static_cast<int>(a);
  if (job.远古记忆 != -1) m.远古记忆 = r.序号(远古记忆项().size());
  if (job.刀魂之卡赞 != -1) m.刀魂之卡赞 = r.序号(远古记忆项().size());
}
void 保存skill1(const 设置模型& m, const 职业定义& job, std::ostringstream& o) {
  std::string buff;
  for (char c : m.BUFF输入)
    if (c != '\n' && c != '\r') buff += c;
  o << buff << '\n';
  写行(o, m.时间输入);
  写行(o, m.护石第一栏);
  写行(o, m.护石第二栏);
  for (int i = 0; i < 符文数; ++i) {
    写行(o, m.符文[i]);
    写行(o, m.符文效果[i]);
  }
  写行(o, m.觉醒选择状态);
  if (job.远古记忆 != -1) 写行(o, m.远古记忆);
  if (job.刀魂之卡赞 != -1) 写行(o, m.刀魂之卡赞);
}

const char* const 等级警告文本 =
    "技能等级调整指调整<font color='#FF0000'>学习等级</font>(非实际等级)<br>"
    "一般用于修正天空下装技能，一二觉时装切装<br>其余等级加成会自动计算，请勿手动调整";

void 载入skill2(设置模型& m, const 职业定义& job, 行读取& r, 载入报告& rep) {
  const int n = static_cast<int>(job.技能列表.size());
  if (static_cast<int>(m.等级调整.size()) != n) throw 文件错误("模型的技能数不符");
  for (int k = 0; k < n; ++k) {
    const auto items = 等级调整项(job, k);
    const int before = m.等级调整[k];
    m.等级调整[k] = r.序号(items.size());
    // The window marks a level choice when its index changes; a value above 1 also warns.
    if (m.等级调整[k] != before && std::stoi(items[m.等级调整[k]]) > 1)
      rep.消息.emplace_back("警告", 等级警告文本);
    const auto tp = TP项(job, k);
    if (!tp.empty()) m.TP输入[k] = r.序号(tp.size());
    const auto cnt = 次数项(job, k);
    if (!cnt.empty()) {
      m.次数输入[k] = r.序号(cnt.size());
      m.宠物次数[k] = r.序号(宠物次数项(job, k).size());
    }
  }
}
void 保存skill2(const 设置模型& m, const 职业定义& job, std::ostringstream& o) {
  const int n = static_cast<int>(job.技能列表.size());
  for (int k = 0; k < n; ++k) {
    写行(o, m.等级调整.at(k));
    if (!TP项(job, k).empty()) 写行(o, m.TP输入.at(k));
    if (!次数项(job, k).empty()) {
      写行(o, m.次数输入.at(k));
      写行(o, m.宠物次数.at(k));
    }
  }
}

void 载入skill3(设置模型& m, 行读取& r) {
  const std::size_t jades = 辟邪玉项().size();
  for (int i = 0; i < 辟邪玉行数; ++i) {
    const int j = r.序号(jades);
    if (j != m.辟邪玉选择[i]) {
      // Choosing another jade rebuilds the row's value list with its maximum current.
      m.辟邪玉选择[i] = j;
      m.辟邪玉数值[i] = 0;
    }
    m.辟邪玉数值[i] = r.序号(辟邪玉数值项(j).size());
  }
}
void 保存skill3(const 设置模型& m, std::ostringstream& o) {
  for (int i = 0; i < 辟邪玉行数; ++i) {
    写行(o, m.辟邪玉选择[i]);
    写行(o, m.辟邪玉数值[i]);
  }
}

void 载入equ4(设置模型& m, const 装备目录& cat, 行读取& r) {
  for (int i = 0; i < 神话选项数; ++i) m.神话属性选项[i] = r.序号(神话属性项(cat, i).size());
}
void 载入equ5(设置模型& m, const 职业定义& job, const 装备目录& cat, 行读取& r) {
  for (int s = 0; s < 12; ++s) m.自选装备[s] = r.序号(自选装备位置(job, cat, s).size());
}

template <class Array>
void 保存数组(const Array& a, std::ostringstream& o) {
  for (int v : a) 写行(o, v);
}

}  // namespace

const std::array<const char*, 10>& 文件列表() {
  static const std::array<const char*, 10> v{"equ3.ini", "attr.ini",   "equ.ini",    "equ1.ini",
                                             "equ2.ini", "skill1.ini", "skill2.ini", "skill3.ini",
                                             "equ4.ini", "equ5.ini"};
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
  载入报告 rep;
  for (const char* name : 文件列表()) {
    const std::string file = name;
    try {
      if (file == "equ.ini") {
        // Everything page 1 offers is unmarked first, also when the file turns out missing.
        m.装备选择状态.resize(cat.装备列表.size(), 0);
        for (std::size_t i = 0; i < m.装备选择状态.size(); ++i)
          if (可选择(job, cat, static_cast<int>(i))) m.装备选择状态[i] = 0;
      }
      行读取 r(folder / file);
      if (file == "equ3.ini")
        载入equ3(m, r);
      else if (file == "attr.ini")
        载入attr(m, job, r);
      else if (file == "equ.ini")
        载入equ(m, job, cat, r);
      else if (file == "equ1.ini")
        载入equ1(m, job, r);
      else if (file == "equ2.ini")
        载入equ2(m, r);
      else if (file == "skill1.ini")
        载入skill1(m, job, r);
      else if (file == "skill2.ini")
        载入skill2(m, job, r, rep);
      else if (file == "skill3.ini")
        载入skill3(m, r);
      else if (file == "equ4.ini")
        载入equ4(m, cat, r);
      else if (file == "equ5.ini")
        载入equ5(m, job, cat, r);
    } catch (const std::exception& e) {
      rep.失败.push_back({file, e.what()});
      OSTWYN_WARN("载入配置 {}: {}", (folder / file).string(), e.what());
    }
  }
  // The job's own files, after the shared ones, each its own failure scope.
  std::size_t first = 0;
  m.职业数值.resize(职业数值数(job), 0);
  for (const auto& f : job.附加文件) {
    try {
      行读取 r(folder / f.文件名);
      for (int i = 0; i < f.行数; ++i)
        m.职业数值[first + static_cast<std::size_t>(i)] =
            r.序号(static_cast<std::size_t>(f.选项数));
    } catch (const std::exception& e) {
      rep.失败.push_back({f.文件名, e.what()});
      OSTWYN_WARN("载入配置 {}: {}", (folder / f.文件名).string(), e.what());
    }
    first += static_cast<std::size_t>(f.行数);
  }
  // The job's own inputs, read after the others; a folder without the file keeps them as built.
  const fs::path job_file = folder / 职业输入文件;
  std::error_code ec;
  if (!job.窗口输入列表.empty() && fs::exists(job_file, ec)) {
    std::ifstream in(job_file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<std::string> err;
    if (!in && !in.eof())
      err = "文件无法读取";
    else
      err = 载入职业输入(m, job, text.str());
    if (err) {
      rep.失败.push_back({职业输入文件, *err});
      OSTWYN_WARN("载入配置 {}: {}", job_file.string(), *err);
    }
  }
  return rep;
}

std::vector<文件失败> 保存配置(const 设置模型& m, const 职业定义& job, const 装备目录& cat,
                               const fs::path& folder) {
  std::vector<文件失败> failed;
  // Temporary files an interrupted save left behind would otherwise pile up, one per crash.
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string fn = it->path().filename().string();
    std::vector<std::string> names(文件列表().begin(), 文件列表().end());
    names.emplace_back(职业输入文件);
    for (const auto& f : job.附加文件) names.push_back(f.文件名);
    for (const auto& name : names) {
      if (fn.rfind(name + ".tmp", 0) == 0) {
        std::error_code rm;
        fs::remove(it->path(), rm);
        break;
      }
    }
  }
  for (const char* name : 文件列表()) {
    const std::string file = name;
    try {
      std::ostringstream o;
      if (file == "equ3.ini")
        保存equ3(m, o);
      else if (file == "attr.ini")
        保存attr(m, o);
      else if (file == "equ.ini")
        保存equ(m, cat, o);
      else if (file == "equ1.ini")
        保存数组(m.装备打造选项, o);
      else if (file == "equ2.ini")
        保存数组(m.装备条件选择, o);
      else if (file == "skill1.ini")
        保存skill1(m, job, o);
      else if (file == "skill2.ini")
        保存skill2(m, job, o);
      else if (file == "skill3.ini")
        保存skill3(m, o);
      else if (file == "equ4.ini")
        保存数组(m.神话属性选项, o);
      else if (file == "equ5.ini")
        保存数组(m.自选装备, o);
      安全写入(folder / file, o.str());
    } catch (const std::exception& e) {
      failed.push_back({file, e.what()});
      OSTWYN_WARN("保存配置 {}: {}", (folder / file).string(), e.what());
    }
  }
  std::size_t first = 0;
  for (const auto& f : job.附加文件) {
    try {
      std::ostringstream o;
      for (int i = 0; i < f.行数; ++i) 写行(o, m.职业数值.at(first + static_cast<std::size_t>(i)));
      安全写入(folder / f.文件名, o.str());
    } catch (const std::exception& e) {
      failed.push_back({f.文件名, e.what()});
      OSTWYN_WARN("保存配置 {}: {}", (folder / f.文件名).string(), e.what());
    }
    first += static_cast<std::size_t>(f.行数);
  }
  if (!job.窗口输入列表.empty()) {
    try {
      安全写入(folder / 职业输入文件, 保存职业输入(m, job));
    } catch (const std::exception& e) {
      failed.push_back({职业输入文件, e.what()});
      OSTWYN_WARN("保存配置 {}: {}", (folder / 职业输入文件).string(), e.what());
    }
  }
  return failed;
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
