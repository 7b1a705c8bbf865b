#pragma once
// The general text of the box 指甲解說 on the hand-reading section's explanation panel: 58 lines on the signs of
// healthy and unhealthy nails, fingertips, the reading of nails in Chinese medicine, seven signs and their causes,
// and the colours of nails. The user may edit it in the box; nothing else reads or writes it.
#include <QString>

#include "tables/text_table.h"

namespace tk {

// The text as the box holds it at start: the lines, each ended by CR LF.
QString 指甲解說文字();

// The lines, for the check of the table's shape.
TextTable 指甲解說文字表();

}  // namespace tk
