#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "buff/职业.h"
#include "jobs/registry.h"
#include "jobs/职业库.h"
#include "model/职业.h"
#include "support.h"

namespace ostwyn {
namespace {

using testing::run_in;
using testing::shell_quote;

std::string cli() { return shell_quote(std::string(OSTWYN_RUNTIME_DIR) + "/ostwyn-cli"); }

TEST(Cli, ListJsonIsTheRegistryInOrder) {
  const auto dir = testing::fresh_dir("cli_list");
  const auto r = run_in(dir, cli() + " list --json");
  ASSERT_EQ(r.status, 0);
  const auto j = nlohmann::json::parse(r.out);
  ASSERT_TRUE(j.is_array());
  ASSERT_EQ(j.size(), 角色列表().size());
  for (std::size_t i = 0; i < j.size(); ++i) {
    const auto& o = j[i];
    const auto& e = 角色列表()[i];
    EXPECT_EQ(o.size(), 5u);
    EXPECT_EQ(o.at("位置").get<int>(), static_cast<int>(i));
    EXPECT_EQ(o.at("序号").get<int>(), e.序号);
    EXPECT_EQ(o.at("显示名称").get<std::string>(), e.显示名称);
    EXPECT_EQ(o.at("类名").get<std::vector<std::string>>(), e.版本());
    const auto built = o.at("已实现").get<std::vector<bool>>();
    ASSERT_EQ(built.size(), e.版本().size());
    for (std::size_t k = 0; k < built.size(); ++k)
      EXPECT_EQ(built[k], !e.占位() && (查找职业(e.版本()[k]) != nullptr ||
                                        buff::查找职业(e.版本()[k]) != nullptr))
          << e.版本()[k];
  }
  EXPECT_EQ(j[22].at("类名").size(), 4u);
  EXPECT_EQ(j[70].at("类名"), nlohmann::json::array({"空"}));
}

TEST(Cli, ListTextHasOneLinePerEntry) {
  const auto dir = testing::fresh_dir("cli_text");
  const auto r = run_in(dir, cli() + " list");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 71);
  EXPECT_EQ(r.out.rfind("0\t1\t极诣·剑魂\t极诣剑魂", 0), 0u);
  // A built module is listed plain; one not built yet carries "*".
  EXPECT_NE(r.out.find("\n2\t5\t极诣·剑影\t极诣剑影\n"), std::string::npos);
  EXPECT_NE(r.out.find("\t(空)\t空\n"), std::string::npos);
}

TEST(Cli, HelpAndBadUse) {
  const auto dir = testing::fresh_dir("cli_bad");
  const auto help = run_in(dir, cli() + " --help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("list [--json]"), std::string::npos);
  const struct {
    const char* args;
    int status;
  } cases[] = {{"", 2}, {" nosuchcommand", 2}, {" list --yaml", 2}, {" list --json extra", 2}};
  for (const auto& c : cases) {
    const auto r = run_in(dir, cli() + c.args);
    EXPECT_EQ(r.status, c.status) << c.args;
    EXPECT_TRUE(r.out.empty()) << c.args;  // errors go to standard error
  }
}

}  // namespace
}  // namespace ostwyn
