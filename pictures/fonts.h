#pragma once

namespace tk {

// Maps the design's Windows font names onto the AR PL fonts of Debian: "標楷體" to AR PL UKai TW and "新細明體"
// to AR PL UMing TW. Safe to call any number of times; only the first call does anything.
void installFontSubstitutions();

}  // namespace tk
