#pragma once
// A settings file as a list of field descriptors. A field names the model member that holds its
// values, how its lines are read (with the checks the stored files have always had) and how they
// are written; a file is a name and its fields; a window kind's file set is a list of files. One
// load loop and one save loop serve every set.
//
// Fields name item lists by what they are (称号, 打造, 辟邪玉数值 …), and each window kind
// resolves a name to its own controls' items (窗口). So a field written once reads the damage
// window's titles in the damage window and the support window's titles there, and the support
// set is the damage set with its differences named (设置_buff.cpp).
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "settings/计算设置模型.h"
#include "settings/设置文件.h"

namespace ostwyn::设置 {

// The item lists a field can read its indexes against; 固定 is a count the column gives itself
// (列::固定项数).
enum class 项源 : std::uint8_t {
  称号,
  宠物,
  计算模式,
  时装,
  技能设置,
  打造,
  装备条件,
  时间,
  护石,
  符文,
  符文效果,
  远古记忆,
  等级调整,
  TP,
  次数,
  宠物次数,
  辟邪玉,
  辟邪玉数值,
  神话属性,
  自选装备,
  固定
};

// When a field or a file exists, by the job.
enum class 条件 : std::uint8_t { 总是, 有远古记忆, 有刀魂之卡赞, 有三觉选择, 有职业输入 };

// Two ways a line has been read: 严格 as every other line (an integer, blanks around allowed);
// 宽松 as the support window has always read it (see 逗号序号行 and 标记行).
enum class 读法 : std::uint8_t { 严格, 宽松 };

// What the loops need of one window kind, bound to its job and catalogue.
class 窗口 {
 public:
  virtual ~窗口() = default;
  // Items of list `s` for argument i (a row, a skill position or a jade).
  virtual std::size_t 项数(项源 s, int i) const = 0;
  virtual std::string 项文本(项源 s, int i, int k) const = 0;
  virtual bool 满足(条件 c) const = 0;
  virtual std::size_t 目录项数() const = 0;
  virtual bool 可选择(int item) const = 0;
  virtual std::size_t 技能数() const = 0;
  // job.ini; only a window whose jobs have inputs of their own has it.
  virtual std::optional<std::string> 载入职业输入(计算设置模型& m, const std::string& text) const;
  virtual std::string 保存职业输入(const 计算设置模型& m) const;
};

// Where a field's values live: element i of a member of 计算设置模型 (both windows) or of one
// window's own model, reached through the shared base. 类 is the class that declares it.
template <class T>
struct 位置 {
  const std::type_info* 类 = nullptr;
  T& (*取)(计算设置模型&, std::size_t) = nullptr;
  const T& (*读)(const 计算设置模型&, std::size_t) = nullptr;
  std::size_t (*大小)(const 计算设置模型&) = nullptr;
};

namespace 细节 {
template <class>
struct 成员之;
template <class C, class V>
struct 成员之<V C::*> {
  using 类 = C;
  using 值 = V;
};
// A scalar member is its own only element; arrays and vectors are checked by index.
template <class V>
struct 元素 {
  using 类型 = V;
  template <class X>
  static auto& at(X& v, std::size_t) {
    return v;
  }
  static std::size_t size(const V&) { return 1; }
};
template <class T, std::size_t N>
struct 元素<std::array<T, N>> {
  using 类型 = T;
  template <class X>
  static auto& at(X& v, std::size_t i) {
    return v.at(i);
  }
  static std::size_t size(const std::array<T, N>&) { return N; }
};
template <class T>
struct 元素<std::vector<T>> {
  using 类型 = T;
  template <class X>
  static auto& at(X& v, std::size_t i) {
    return v.at(i);
  }
  static std::size_t size(const std::vector<T>& v) { return v.size(); }
};
}  // namespace 细节

template <auto P>
auto 成员() {
  using C = typename 细节::成员之<decltype(P)>::类;
  using E = 细节::元素<typename 细节::成员之<decltype(P)>::值>;
  using T = typename E::类型;
  static_assert(std::is_base_of_v<计算设置模型, C>);
  return 位置<T>{
      &typeid(C),
      [](计算设置模型& m, std::size_t i) -> T& { return E::at(static_cast<C&>(m).*P, i); },
      [](const 计算设置模型& m, std::size_t i) -> const T& {
        return E::at(static_cast<const C&>(m).*P, i);
      },
      [](const 计算设置模型& m) { return E::size(static_cast<const C&>(m).*P); }};
}

// One line of a row of indexes (序号行).
struct 列 {
  位置<int> 值;
  项源 项 = 项源::固定;
  int 固定项数 = 0;
  // The list's argument is the index just read in the row's previous column (a jade's values);
  // otherwise it is the row.
  bool 按前列 = false;
  // The line exists only where this list has items for the row (TP, counts).
  std::optional<项源> 有项才有;
  // A list without items (a damage type the window option sets) takes -1 or 0 and keeps its
  // value.
  bool 空表取负一或零 = false;
  // A changed index starts the next column at its first item: choosing another jade rebuilds the
  // row's value list with its maximum current, so a value line that then fails leaves 0.
  bool 换项清零 = false;
  // Changing to a level adjustment above 1 shows the window's warning.
  bool 等级警告 = false;

  列 只在有项(项源 s) const;
  列 按前列取项() const;
  列 空表可取负一或零() const;
  列 换项时清零后列() const;
  列 有等级警告() const;
};
template <auto P>
列 列之(项源 s, int 固定项数 = 0) {
  列 c;
  c.值 = 成员<P>();
  c.项 = s;
  c.固定项数 = 固定项数;
  return c;
}

namespace 种类 {
// 行数 rows (one per skill when 按技能), each row its columns in order, one line each.
struct 序号行 {
  int 行数 = 1;
  bool 按技能 = false;
  std::size_t 起始 = 0;  // element of the first row
  std::vector<列> 列组;
};
// A check box: 0/1; a non-zero value ticks it, 0 leaves it as it is.
struct 勾选行 {
  位置<bool> 值;
};
// An integer stored as it stands within [下限, 上限]; outside, 越界 (after "第N行" when
// 越界带行号) ends the file.
struct 整数行 {
  位置<int> 值;
  long long 下限 = 0, 上限 = 0;
  std::string 越界;
  bool 越界带行号 = false;
};
// A free text line; line breaks are dropped when written.
struct 文本行 {
  位置<std::string> 值;
};
// attr.ini's columns of 属性设置输入: one line per column, every text followed by a comma; the
// field after the last comma is not a value.
struct 属性列行 {
  int 列数 = 0;
};
// One line of indexes, each followed by a comma. 严格: each an integer, the field after the last
// comma ignored. 宽松: each read as a number's leading part, the last field read too.
struct 逗号序号行 {
  位置<int> 值;
  项源 项 = 项源::技能设置;
  读法 读 = 读法::严格;
};
// equ.ini: one 0/1 line per catalogue item; only what page 1 offers can be marked, and all of
// it is unmarked before the file is opened. 严格: a line that is no integer ends the file; 宽松:
// only a line of exactly "1" marks, any other text is no error.
struct 标记行 {
  读法 读 = 读法::严格;
};
// job.ini as a whole (名称=值 lines).
struct 职业输入行 {};
}  // namespace 种类

struct 字段 {
  std::string 名称;
  std::variant<种类::序号行, 种类::勾选行, 种类::整数行, 种类::文本行, 种类::属性列行,
               种类::逗号序号行, 种类::标记行, 种类::职业输入行>
      形式;
  条件 仅当 = 条件::总是;
};

struct 文件定义 {
  std::string 名称;
  std::vector<字段> 字段组;
  条件 仅当 = 条件::总是;
  bool 载入 = true;     // false: written (maybe empty), never read
  bool 整文件 = false;  // read as one text; a missing file is no failure
};

// A window kind's files in save and load order, and the differences another kind names against
// it. Each difference throws std::logic_error when what it names is not there.
struct 文件集 {
  std::vector<文件定义> 文件;

  文件集& 替换文件(文件定义 f);
  文件集& 去掉文件(std::string_view 文件名);
  文件集& 替换字段(std::string_view 文件名, std::string_view 字段名, 字段 f);
  文件集& 去掉字段(std::string_view 文件名, std::initializer_list<std::string_view> 字段名);
  文件集& 加文件(文件定义 f);
  // Every member a field names belongs to 计算设置模型 or to `model`; throws otherwise.
  void 检查(const std::type_info& model) const;
};

// --- field makers, in the words of the tables ---
template <auto P>
字段 序号(std::string 名称, 项源 s, 条件 c = 条件::总是) {
  return {std::move(名称), 种类::序号行{1, false, 0, {列之<P>(s)}}, c};
}
inline 字段 行组(std::string 名称, int 行数, std::vector<列> 列组, std::size_t 起始 = 0) {
  return {std::move(名称), 种类::序号行{行数, false, 起始, std::move(列组)}, 条件::总是};
}
inline 字段 技能行(std::string 名称, std::vector<列> 列组) {
  return {std::move(名称), 种类::序号行{0, true, 0, std::move(列组)}, 条件::总是};
}
template <auto P>
字段 勾选(std::string 名称) {
  return {std::move(名称), 种类::勾选行{成员<P>()}, 条件::总是};
}
template <auto P>
字段 整数(std::string 名称, long long 下限, long long 上限, std::string 越界, bool 越界带行号,
          条件 c = 条件::总是) {
  return {std::move(名称), 种类::整数行{成员<P>(), 下限, 上限, std::move(越界), 越界带行号}, c};
}
template <auto P>
字段 文本(std::string 名称) {
  return {std::move(名称), 种类::文本行{成员<P>()}, 条件::总是};
}
inline 字段 属性列(std::string 名称, int 列数) {
  return {std::move(名称), 种类::属性列行{列数}, 条件::总是};
}
template <auto P>
字段 逗号序号(std::string 名称, 项源 s, 读法 r) {
  return {std::move(名称), 种类::逗号序号行{成员<P>(), s, r}, 条件::总是};
}
inline 字段 装备标记(std::string 名称, 读法 r) {
  return {std::move(名称), 种类::标记行{r}, 条件::总是};
}

// The damage window's files in save and load order, without a job's own files.
const 文件集& 伤害文件表();

// Reads every file of `s` from `folder` into `m`, each file its own failure scope (logged as a
// WARNING "载入配置 <path>: <reason>").
载入报告 载入文件集(const 文件集& s, const 窗口& w, 计算设置模型& m,
                    const std::filesystem::path& folder);
// Writes every file of `s` into `folder` through 安全写入, each its own failure scope (logged as
// "保存配置 <path>: <reason>"), after removing temporary files an interrupted save of one of them
// left behind.
std::vector<文件失败> 保存文件集(const 文件集& s, const 窗口& w, const 计算设置模型& m,
                                 const std::filesystem::path& folder);

}  // namespace ostwyn::设置
