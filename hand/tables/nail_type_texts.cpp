// The rows of 指甲類型表, a row to a line: title line, summary line, in the order of the drawn nails.
#include "hand/tables/nail_type_table.h"

namespace tk {
namespace {

// clang-format off
constexpr 指甲類型 k指甲類型表[] = {
    {u"【長指甲】", u"呼吸器官較弱"},
    {u"【標準指甲】", u"具有持久力、是位堅忍不拔的類型"},
    {u"【圓指甲】", u"雖然性情不穩定、但是卻有臨機應變的能力"},
    {u"【短指甲】", u"表示漸康、但是過短則不能生育"},
    {u"【貝形指甲】", u"富有神秘性、是屬於妒嫉心很重的類型"},
    {u"【蛋形指甲】", u"比較靈巧、是位社交家、對玩樂較熱心、但是在工作方面卻不用心"},
    {u"【長窄的指甲】", u"器量狹小、神經質、容易把自己關在象牙塔內"},
    {u"【扁平呈四角形的指甲】", u"規規矩矩、誠實、但是缺乏鮮感"},
};
// clang-format on

}  // namespace

std::span<const 指甲類型> 指甲類型表() { return k指甲類型表; }

}  // namespace tk
