#pragma once
// 吉凶等級: the verdict levels of the name judgments, best first.

namespace tk {

enum class 吉凶等級 { 大吉, 吉, 半吉, 凶, 大凶 };

}  // namespace tk
