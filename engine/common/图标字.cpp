#include "common/图标字.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>

namespace ostwyn {
namespace {

std::u32string 解码(const std::string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t v = len == 1 ? c : c & (0xFF >> (len + 1));
    for (int k = 1; k < len && i + k < s.size(); ++k) v = (v << 6) | (s[i + k] & 0x3F);
    out.push_back(v);
    i += len;
  }
  return out;
}

std::string 编码(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Letters and digits of a name (CJK ideographs, Latin, digits), without the part before "："
// when there is one: "共鸣：聚渊" and "共鸣：鬼灵斩" read apart by what follows.
std::u32string 字(const std::string& name) {
  std::u32string s = 解码(name);
  const auto colon = s.find(U'：');
  if (colon != std::u32string::npos && colon + 1 < s.size()) s = s.substr(colon + 1);
  std::u32string out;
  for (char32_t c : s) {
    const bool cjk = c >= 0x4E00 && c <= 0x9FFF;
    const bool latin =
        (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
    if (cjk || latin) out.push_back(c);
  }
  return out;
}

// Candidate glyphs in order of preference: the first two characters, then the first with each
// later one, then later pairs, then single characters.
std::vector<std::u32string> 候选(const std::u32string& s) {
  std::vector<std::u32string> out;
  if (s.empty()) return {U"?"};
  if (s.size() == 1) return {s};
  out.push_back(s.substr(0, 2));
  for (std::size_t j = 2; j < s.size(); ++j) out.push_back({s[0], s[j]});
  for (std::size_t i = 1; i < s.size(); ++i)
    for (std::size_t j = i + 1; j < s.size(); ++j) out.push_back({s[i], s[j]});
  for (char32_t c : s) out.push_back({c});
  return out;
}

unsigned 散列(const std::string& s) {
  unsigned h = 2166136261u;
  for (char32_t c : 解码(s)) h = (h ^ static_cast<unsigned>(c)) * 16777619u;
  return h;
}

}  // namespace

std::vector<std::string> 技能图标字(const std::vector<std::string>& 名称) {
  std::vector<std::u32string> picked(名称.size());
  std::set<std::u32string> used;
  // Two passes: first every name whose preferred glyph nobody else prefers keeps it; then the
  // rest take their first free candidate, in list order.
  std::vector<std::vector<std::u32string>> c(名称.size());
  for (std::size_t i = 0; i < 名称.size(); ++i) c[i] = 候选(字(名称[i]));
  for (std::size_t i = 0; i < 名称.size(); ++i) {
    const bool shared = std::any_of(c.begin(), c.end(), [&](const auto& o) {
      return &o != &c[i] && o.front() == c[i].front();
    });
    if (!shared) {
      picked[i] = c[i].front();
      used.insert(picked[i]);
    }
  }
  // A glyph two names prefer is given to neither: both read apart by what follows it.
  std::set<std::u32string> contested;
  for (std::size_t i = 0; i < 名称.size(); ++i)
    if (picked[i].empty()) contested.insert(c[i].front());
  for (std::size_t i = 0; i < 名称.size(); ++i) {
    if (picked[i].empty() && c[i].front().size() == 2) {
      const std::u32string s = 字(名称[i]);
      if (s.size() > 2) c[i].insert(c[i].begin(), s.substr(s.size() - 2));
    }
  }
  for (std::size_t i = 0; i < 名称.size(); ++i) {
    if (!picked[i].empty()) continue;
    for (const auto& g : c[i]) {
      if (!used.count(g) && !contested.count(g)) {
        picked[i] = g;
        break;
      }
    }
    // Every candidate taken (a name repeated): number it.
    for (int n = 2; picked[i].empty(); ++n) {
      std::u32string g = c[i].front().substr(0, 1);
      for (char ch : std::to_string(n)) g.push_back(static_cast<char32_t>(ch));
      if (!used.count(g)) picked[i] = g;
    }
    used.insert(picked[i]);
  }
  std::vector<std::string> out;
  for (const auto& g : picked) out.push_back(编码(g));
  return out;
}

std::vector<int> 技能图标色(const std::vector<std::string>& 名称) {
  constexpr int 最小间隔 = 7;
  std::vector<int> out;
  for (const auto& n : 名称) {
    int h = static_cast<int>(散列(n) % 360);
    // Steps of a golden angle until the hue is clear of the ones already given.
    for (int tries = 0; tries < 360; ++tries) {
      const bool near = std::any_of(out.begin(), out.end(), [&](int o) {
        const int d = std::abs(o - h) % 360;
        return std::min(d, 360 - d) < 最小间隔;
      });
      if (!near) break;
      h = (h + 137) % 360;
    }
    out.push_back(h);
  }
  // A list too long for the greedy walk to keep every gap (黑暗武士's 44 skills): the hues spread
  // evenly round the circle instead, in the order the names' own hues give.
  bool clear = true;
  for (std::size_t a = 0; a < out.size() && clear; ++a)
    for (std::size_t b = a + 1; b < out.size() && clear; ++b) {
      const int d = std::abs(out[a] - out[b]) % 360;
      clear = std::min(d, 360 - d) >= 最小间隔;
    }
  if (!clear) {
    std::vector<std::size_t> order(名称.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return 散列(名称[a]) % 360 < 散列(名称[b]) % 360;
    });
    const int start = static_cast<int>(散列(名称[order[0]]) % 360);
    for (std::size_t k = 0; k < order.size(); ++k)
      out[order[k]] = (start + static_cast<int>(k * 360 / order.size())) % 360;
  }
  return out;
}

}  // namespace ostwyn
