#pragma once
// A text table of the program as a whole: every entry's lines, in the table's order. The tables of the judgments
// and of the hand reading each hand one out, so that one test can check the shape of them all.
#include <QList>
#include <QString>
#include <QStringList>

namespace tk {

struct TextTable {
  QString name;
  QList<QStringList> entries;
};

}  // namespace tk
