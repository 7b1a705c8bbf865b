#include "judgments/tables/spirit_table.h"

#include <cmath>

namespace tk {

bool 屬於(const 靈動屬性& 屬性, double 格數) {
  // Only a whole number within the 64 bits can be one of the numbers; the test keeps the shift defined.
  if (!(格數 >= 0 && 格數 < 64) || std::floor(格數) != 格數) return false;
  return (屬性.數 >> static_cast<int>(格數)) & 1;
}

QList<int> 數列之數(const 靈動屬性& 屬性) {
  QList<int> numbers;
  for (int n = 0; n < 64; ++n) {
    if ((屬性.數 >> n) & 1) numbers << n;
  }
  return numbers;
}

靈動計數表 計算靈動(const std::array<double, 5>& 五格) {
  靈動計數表 counts{};
  const std::span<const 靈動屬性> table = 靈動屬性表();
  for (const double 格數 : 五格) {
    for (int k = 0; k < k靈動屬性數; ++k) {
      if (屬於(table[k], 格數)) ++counts[k];
    }
  }
  return counts;
}

QString 屬性標名(const 靈動屬性& 屬性) {
  return 屬性.名稱.first(1).toString() + QStringLiteral("\r\n") + 屬性.名稱.sliced(1).toString();
}

TextTable 靈動屬性文字表() {
  TextTable table{QStringLiteral("靈動屬性表"), {}};
  for (const 靈動屬性& 屬性 : 靈動屬性表()) table.entries << QStringList{屬性.名稱.toString()};
  return table;
}

}  // namespace tk
