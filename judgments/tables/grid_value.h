#pragma once
// A grid caption of the name section read as a number, as the judgments read it at their click.
#include <QString>

namespace tk {

// The caption read as a decimal number: blanks around it allowed, a sign, a fraction or an exponent too. An empty
// caption, or one that holds no finite number, reads 0.
double 格數值(const QString& caption);

}  // namespace tk
