// resgen <ResourceFiles dir>: draws every image the program loads into <dir>/img/.
// Runs at build time on the offscreen platform; output is deterministic.
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "job_images.h"
#include "selection_images.h"
#if __has_include("item_icons.h")
#include "item_icons.h"
#define RESGEN_HAS_ITEM_ICONS 1
#endif

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: resgen <ResourceFiles dir>\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (!QFontDatabase().families().contains("WenQuanYi Micro Hei")) {
    std::fprintf(stderr, "resgen: font \"WenQuanYi Micro Hei\" missing (fonts-wqy-microhei)\n");
    return 1;
  }
  try {
    const std::filesystem::path img = std::filesystem::path(argv[1]) / "img";
    std::filesystem::create_directories(img);
    resgen::draw_selection_images(img);
    resgen::draw_job_images(argv[1]);
#ifdef RESGEN_HAS_ITEM_ICONS
    draw_item_icons(img);
#endif
  } catch (const std::exception& e) {
    std::fprintf(stderr, "resgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
