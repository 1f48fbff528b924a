#include "common/links.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support.h"

namespace ostwyn {
namespace {

namespace fs = std::filesystem;

class Links : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testing::fresh_dir("links");
    std::ofstream(dir / "说明 页.html") << "<html></html>";
    std::ofstream(dir / "tool.sh") << "#!/bin/sh\necho hi\n";
    fs::permissions(dir / "tool.sh", fs::perms::owner_exec, fs::perm_options::add);
    std::ofstream(dir / "run.desktop") << "[Desktop Entry]\nExec=xterm\n";
    fs::create_directory(dir / "sub");
    fs::create_symlink(dir / "tool.sh", dir / "link_to_tool");
    fs::create_symlink(dir / "说明 页.html", dir / "link_to_page");
  }
  fs::path dir;
};

TEST_F(Links, WhichAddressesOpen) {
  const std::string page = (dir / "说明 页.html").string();
  const struct {
    std::string address;
    bool opens;
    bool file;
  } cases[] = {
      {"https://example.org/ostwyn/releases", true, false},
      {"HTTP://example.org", true, false},
      {"http://", false, false},
      {"https:///path-only", false, false},
      {"http://example.org/a b", false, false},
      {"ftp://example.org/x", false, false},
      {"mailto:someone@example.org", false, false},
      {"javascript:alert(1)", false, false},
      {"smb://server/share", false, false},
      {"说明 页.html", true, true},  // relative to the base folder
      {page, true, true},
      {"file://" + page, true, true},
      {"file:///" + (dir / "%E8%AF%B4%E6%98%8E%20%E9%A1%B5.html").string().substr(1) + "#part",
       true, true},
      {"file://otherhost" + page, false, false},
      {"file:" + (dir / "bad%zzescape").string(), false, false},
      {"tool.sh", false, false},
      {"link_to_tool", false, false},  // a link to a program is a program
      {"link_to_page", true, true},
      {"run.desktop", false, false},
      {"sub", false, false},
      {"missing.html", false, false},
      {"", false, false},
      {"/bin/sh", false, false},
  };
  for (const auto& c : cases) {
    const 链接检查 r = 检查链接(c.address, dir);
    EXPECT_EQ(r.可打开, c.opens) << c.address << " " << r.原因;
    EXPECT_EQ(r.是文件, c.file) << c.address;
    if (r.可打开 && r.是文件) {
      EXPECT_EQ(r.目标, fs::canonical(page).string()) << c.address;
    }
    if (!r.可打开) {
      EXPECT_FALSE(r.原因.empty()) << c.address;
    }
  }
}

TEST_F(Links, ConfigurationFileKeepsOrderAndSkipsNoise) {
  std::ofstream(dir / "links.txt") << "# 注释\n"
                                      "\n"
                                      "查看更新 = https://a.example/1\n"
                                      "  查看更新=https://b.example/2  \n"
                                      "没有等号的行\n"
                                      "= 无名\n"
                                      "使用说明 = 说明 页.html\n";
  testing::LogCapture capture;
  const auto links = 读取链接配置(dir / "links.txt");
  EXPECT_EQ(links.size(), 2u);
  EXPECT_EQ(links.at("查看更新"),
            (std::vector<std::string>{"https://a.example/1", "https://b.example/2"}));
  EXPECT_EQ(links.at("使用说明"), std::vector<std::string>{"说明 页.html"});
  const auto lines = capture.lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("warning|", 0), 0u);
  EXPECT_TRUE(读取链接配置(dir / "none.txt").empty());
}

// The shipped configuration opens real, shipped files.
TEST(ShippedLinks, EveryAddressOpensAFileOfTheRuntimeFolder) {
  const fs::path runtime = OSTWYN_RUNTIME_DIR;
  const auto links = 读取链接配置(runtime / "ResourceFiles" / "links.txt");
  const struct {
    const char* button;
    std::size_t count;
  } buttons[] = {{"查看更新", 2}, {"查看源码", 1}, {"使用说明", 2}};
  for (const auto& b : buttons) {
    ASSERT_TRUE(links.count(b.button)) << b.button;
    EXPECT_EQ(links.at(b.button).size(), b.count) << b.button;
    for (const auto& a : links.at(b.button)) {
      const 链接检查 r = 检查链接(a, runtime);
      EXPECT_TRUE(r.可打开 && r.是文件) << a << " " << r.原因;
    }
  }
}

}  // namespace
}  // namespace ostwyn
