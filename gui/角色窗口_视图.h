#pragma once
// Number texts of the ranking and detail views.
#include <QString>

namespace ostwyn::gui {

// x rounded to n decimals (ties to even) and written with at least one and at most n decimals
// (n = 0: a whole number): 7.0, 7.5, 7.25.
QString 小数文本(double x, int n);
// A ranking row's button: the value in units of 10^8 as a whole number, then its share of the
// top row ("1235 |100.0%", "1200 | 97.3%"; " 0.0%" when the top row is 0).
QString 排行按钮文本(double value, double top);

}  // namespace ostwyn::gui
