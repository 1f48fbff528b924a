#pragma once
// Item icons: <img_dir>/装备/<position>.gif for every record of the damage catalogue, a small
// animated image (quality colour and frame, slot glyph, two characters of the name) at the
// 28×28 size of the window's item labels. Needs a QGuiApplication (fonts).
#include <filesystem>

void draw_item_icons(const std::filesystem::path& img_dir);
