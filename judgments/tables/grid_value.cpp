#include "judgments/tables/grid_value.h"

#include <cmath>

namespace tk {

double 格數值(const QString& caption) {
  bool ok = false;
  const double value = caption.trimmed().toDouble(&ok);
  // toDouble takes "inf" and "nan" too; neither is a number a grid can hold.
  return ok && std::isfinite(value) ? value : 0.0;
}

}  // namespace tk
