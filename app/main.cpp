#include <cstdlib>

#include "common/logging.h"

int main() {
  if (!ostwyn::logging::初始化()) return -1;
  return 0;
}
