#include "settings/设置字段.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/logging.h"
#include "common/text.h"
#include "settings/行读取.h"

namespace ostwyn::设置 {
namespace fs = std::filesystem;

std::optional<std::string> 窗口::载入职业输入(计算设置模型&, const std::string&) const {
  throw std::logic_error("此窗口没有职业输入");
}
std::string 窗口::保存职业输入(const 计算设置模型&) const {
  throw std::logic_error("此窗口没有职业输入");
}

列 列::只在有项(项源 s) const {
  列 c = *this;
  c.有项才有 = s;
  return c;
}
列 列::按前列取项() const {
  列 c = *this;
  c.按前列 = true;
  return c;
}
列 列::空表可取负一或零() const {
  列 c = *this;
  c.空表取负一或零 = true;
  return c;
}
列 列::换项时清零后列() const {
  列 c = *this;
  c.换项清零 = true;
  return c;
}
列 列::有等级警告() const {
  列 c = *this;
  c.等级警告 = true;
  return c;
}

namespace {

auto 找文件(std::vector<文件定义>& v, std::string_view name) {
  auto it = std::find_if(v.begin(), v.end(), [&](const 文件定义& f) { return f.名称 == name; });
  if (it == v.end()) throw std::logic_error("设置文件集没有 " + std::string(name));
  return it;
}
auto 找字段(文件定义& f, std::string_view name) {
  auto it =
      std::find_if(f.字段组.begin(), f.字段组.end(), [&](const 字段& x) { return x.名称 == name; });
  if (it == f.字段组.end())
    throw std::logic_error("设置文件 " + f.名称 + " 没有字段 " + std::string(name));
  return it;
}

}  // namespace

文件集& 文件集::替换文件(文件定义 f) {
  const auto it = 找文件(文件, f.名称);
  *it = std::move(f);
  return *this;
}
文件集& 文件集::去掉文件(std::string_view name) {
  文件.erase(找文件(文件, name));
  return *this;
}
文件集& 文件集::替换字段(std::string_view file, std::string_view field, 字段 f) {
  *找字段(*找文件(文件, file), field) = std::move(f);
  return *this;
}
文件集& 文件集::去掉字段(std::string_view file, std::initializer_list<std::string_view> fields) {
  auto& f = *找文件(文件, file);
  for (auto name : fields) f.字段组.erase(找字段(f, name));
  return *this;
}
文件集& 文件集::加文件(文件定义 f) {
  文件.push_back(std::move(f));
  return *this;
}

void 文件集::检查(const std::type_info& model) const {
  for (const auto& f : 文件)
    for (const auto& x : f.字段组) {
      auto ok = [&](const std::type_info* c) {
        if (*c != typeid(计算设置模型) && *c != model)
          throw std::logic_error("设置文件 " + f.名称 + " 的字段 " + x.名称 +
                                 " 不属于此窗口的模型");
      };
      std::visit(
          [&](const auto& k) {
            using K = std::decay_t<decltype(k)>;
            if constexpr (std::is_same_v<K, 种类::序号行>) {
              for (const auto& c : k.列组) ok(c.值.类);
            } else if constexpr (requires { k.值; }) {
              ok(k.值.类);
            }
          },
          x.形式);
    }
}

namespace {

const char* const 等级警告文本 =
    "技能等级调整指调整<font color='#FF0000'>学习等级</font>(非实际等级)<br>"
    "一般用于修正天空下装技能，一二觉时装切装<br>其余等级加成会自动计算，请勿手动调整";

void 写行(std::ostringstream& o, long long v) { o << v << '\n'; }

std::size_t 项数(const 窗口& w, const 列& c, int arg) {
  if (c.项 == 项源::固定) return static_cast<std::size_t>(c.固定项数);
  return w.项数(c.项, arg);
}
bool 有这行(const 窗口& w, const 列& c, int arg) {
  return !c.有项才有 || w.项数(*c.有项才有, arg) != 0;
}
int 行数(const 窗口& w, const 种类::序号行& k) {
  return k.按技能 ? static_cast<int>(w.技能数()) : k.行数;
}

// ---- reading ----

struct 读者 {
  const 窗口& w;
  计算设置模型& m;
  行读取& r;
  载入报告& rep;

  void operator()(const 种类::序号行& k) {
    const int n = 行数(w, k);
    if (k.按技能 && !k.列组.empty() && k.列组[0].值.大小(m) != static_cast<std::size_t>(n))
      throw 文件错误("模型的技能数不符");
    for (int row = 0; row < n; ++row) {
      const std::size_t e = k.起始 + static_cast<std::size_t>(row);
      int prev = -1;
      for (std::size_t ci = 0; ci < k.列组.size(); ++ci) {
        const 列& c = k.列组[ci];
        const int arg = c.按前列 ? prev : row;
        if (!有这行(w, c, arg)) continue;
        const std::size_t count = 项数(w, c, arg);
        if (count == 0 && c.空表取负一或零) {
          const int line = r.行号();
          const long long v = r.整数();
          if (v != -1 && v != 0)
            throw 文件错误("第" + std::to_string(line) + "行序号" + std::to_string(v) + "超出范围");
          continue;
        }
        int& value = c.值.取(m, e);
        const int before = value;
        const int got = r.序号(count);
        if (c.换项清零 && got != before && ci + 1 < k.列组.size()) k.列组[ci + 1].值.取(m, e) = 0;
        value = got;
        if (c.等级警告 && got != before && std::stoi(w.项文本(c.项, arg, got)) > 1)
          rep.消息.emplace_back("警告", 等级警告文本);
        prev = got;
      }
    }
  }
  void operator()(const 种类::勾选行& k) {
    if (r.整数() != 0) k.值.取(m, 0) = true;
  }
  void operator()(const 种类::整数行& k) {
    const int line = r.行号();
    const long long v = r.整数();
    if (v < k.下限 || v > k.上限)
      throw 文件错误(k.越界带行号 ? "第" + std::to_string(line) + "行" + k.越界 : k.越界);
    k.值.取(m, 0) = static_cast<int>(v);
  }
  void operator()(const 种类::文本行& k) { k.值.取(m, 0) = r.文本(); }
  void operator()(const 种类::属性列行& k) {
    if (m.属性设置输入.size() != static_cast<std::size_t>(k.列数))
      throw 文件错误("模型的属性输入列数不符");
    for (int c = 0; c < k.列数; ++c) {
      const auto fields = 分割(r.文本());
      auto& column = m.属性设置输入[c];
      const std::size_t n = std::min(fields.size() - 1, column.size());
      for (std::size_t j = 0; j < n; ++j) column[j] = fields[j];
    }
  }
  void operator()(const 种类::逗号序号行& k) {
    const std::string at = "第" + std::to_string(r.行号()) + "行第";
    const std::string line = r.文本();
    const std::size_t size = k.值.大小(m);
    auto set = [&](std::size_t j, long long v, const char* range_text) {
      if (v < 0 || v >= static_cast<long long>(w.项数(k.项, static_cast<int>(j))))
        throw 文件错误(at + std::to_string(j + 1) + range_text);
      k.值.取(m, j) = static_cast<int>(v);
    };
    if (k.读 == 读法::严格) {
      const auto fields = 分割(line);
      for (std::size_t j = 0; j + 1 < fields.size() && j < size; ++j) {
        long long v = 0;
        if (!文件整数(fields[j], v)) throw 文件错误(at + std::to_string(j + 1) + "项不是整数");
        set(j, v, "项序号超出范围");
      }
      return;
    }
    std::stringstream ss(line);
    std::string f;
    for (std::size_t j = 0; j < size && std::getline(ss, f, ','); ++j) {
      int v = 0;
      try {
        v = std::stoi(f);
      } catch (const std::exception&) {
        throw 文件错误(at + std::to_string(j + 1) + "项不是整数");
      }
      set(j, v, "项超出范围");
    }
  }
  void operator()(const 种类::标记行& k) {
    const std::size_t n = w.目录项数();
    for (std::size_t i = 0; i < n; ++i) {
      const bool one = k.读 == 读法::严格 ? r.整数() == 1 : r.文本() == "1";
      if (one && w.可选择(static_cast<int>(i))) m.装备选择状态[i] = 1;
    }
  }
  void operator()(const 种类::职业输入行&) { throw std::logic_error("job.ini 不按行读"); }
};

// Everything page 1 offers is unmarked before equ.ini is opened, also when it turns out missing.
void 打开前(const 字段& f, const 窗口& w, 计算设置模型& m) {
  if (!std::holds_alternative<种类::标记行>(f.形式)) return;
  m.装备选择状态.resize(w.目录项数(), 0);
  for (std::size_t i = 0; i < m.装备选择状态.size(); ++i)
    if (w.可选择(static_cast<int>(i))) m.装备选择状态[i] = 0;
}

void 整文件载入(const 文件定义& file, const 窗口& w, 计算设置模型& m, const fs::path& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in && !in.eof()) throw 文件错误("文件无法读取");
  for (const auto& f : file.字段组) {
    if (!w.满足(f.仅当)) continue;
    if (!std::holds_alternative<种类::职业输入行>(f.形式))
      throw std::logic_error(file.名称 + " 只能整文件读取职业输入");
    if (const auto err = w.载入职业输入(m, text.str())) throw 文件错误(*err);
  }
}

// ---- writing ----

struct 写者 {
  const 窗口& w;
  const 计算设置模型& m;
  std::ostringstream& o;

  void operator()(const 种类::序号行& k) {
    const int n = 行数(w, k);
    for (int row = 0; row < n; ++row) {
      const std::size_t e = k.起始 + static_cast<std::size_t>(row);
      int prev = -1;
      for (const 列& c : k.列组) {
        const int arg = c.按前列 ? prev : row;
        const int v = c.值.读(m, e);
        prev = v;
        if (有这行(w, c, arg)) 写行(o, v);
      }
    }
  }
  void operator()(const 种类::勾选行& k) { 写行(o, k.值.读(m, 0) ? 1 : 0); }
  void operator()(const 种类::整数行& k) { 写行(o, k.值.读(m, 0)); }
  void operator()(const 种类::文本行& k) {
    for (char c : k.值.读(m, 0))
      if (c != '\n' && c != '\r') o << c;
    o << '\n';
  }
  void operator()(const 种类::属性列行& k) {
    if (m.属性设置输入.size() != static_cast<std::size_t>(k.列数))
      throw 文件错误("模型的属性输入列数不符");
    for (const auto& column : m.属性设置输入) {
      for (const auto& t : column) o << attr字段(t) << ',';
      o << '\n';
    }
  }
  void operator()(const 种类::逗号序号行& k) {
    for (std::size_t j = 0; j < k.值.大小(m); ++j) o << k.值.读(m, j) << ',';
    o << '\n';
  }
  void operator()(const 种类::标记行&) {
    const auto& marks = m.装备选择状态;
    for (std::size_t i = 0; i < w.目录项数(); ++i) 写行(o, i < marks.size() && marks[i] ? 1 : 0);
  }
  void operator()(const 种类::职业输入行&) { o << w.保存职业输入(m); }
};

}  // namespace

载入报告 载入文件集(const 文件集& s, const 窗口& w, 计算设置模型& m, const fs::path& folder) {
  载入报告 rep;
  for (const auto& file : s.文件) {
    if (!file.载入 || !w.满足(file.仅当)) continue;
    const fs::path path = folder / file.名称;
    try {
      if (file.整文件) {
        整文件载入(file, w, m, path);
        continue;
      }
      for (const auto& f : file.字段组)
        if (w.满足(f.仅当)) 打开前(f, w, m);
      行读取 r(path);
      读者 read{w, m, r, rep};
      for (const auto& f : file.字段组)
        if (w.满足(f.仅当)) std::visit(read, f.形式);
    } catch (const std::exception& e) {
      rep.失败.push_back({file.名称, e.what()});
      OSTWYN_WARN("载入配置 {}: {}", path.string(), e.what());
    }
  }
  return rep;
}

std::vector<文件失败> 保存文件集(const 文件集& s, const 窗口& w, const 计算设置模型& m,
                                 const fs::path& folder) {
  // Temporary files an interrupted save left behind would otherwise pile up, one per crash.
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string fn = it->path().filename().string();
    for (const auto& file : s.文件)
      if (fn.rfind(file.名称 + ".tmp", 0) == 0) {
        std::error_code rm;
        fs::remove(it->path(), rm);
        break;
      }
  }
  std::vector<文件失败> failed;
  for (const auto& file : s.文件) {
    if (!w.满足(file.仅当)) continue;
    const fs::path path = folder / file.名称;
    try {
      std::ostringstream o;
      写者 write{w, m, o};
      for (const auto& f : file.字段组)
        if (w.满足(f.仅当)) std::visit(write, f.形式);
      安全写入(path, o.str());
    } catch (const std::exception& e) {
      failed.push_back({file.名称, e.what()});
      OSTWYN_WARN("保存配置 {}: {}", path.string(), e.what());
    }
  }
  return failed;
}

}  // namespace ostwyn::设置
