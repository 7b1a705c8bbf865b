// The data of the spirit-of-numbers chart: the grid numbers of the 27 attributes, exact matching, and the 27
// explanations letter for letter.
#include <gtest/gtest.h>

#include <QMap>
#include <cmath>
#include <limits>

#include "judgments/tables/attribute_explanations.h"
#include "judgments/tables/spirit_table.h"

namespace {

using tk::靈動屬性表;

TEST(SpiritAttributes, ListsHoldTheirNumbers) {
  ASSERT_EQ(靈動屬性表().size(), 27u);
  QMap<int, int> listsHolding;  // number → how many lists hold it
  int total = 0;
  for (const tk::靈動屬性& attribute : 靈動屬性表()) {
    for (const int n : tk::數列之數(attribute)) {
      ++listsHolding[n];
      ++total;
    }
  }
  EXPECT_EQ(total, 208);
  for (const int n : {1, 48, 49, 51, 53, 55, 56, 57, 58, 59, 60, 61, 63}) EXPECT_FALSE(listsHolding.contains(n)) << n;
  EXPECT_LE(listsHolding.lastKey(), 62);
  // 20, 28 and 34 stand in nine lists each, and no other number in as many.
  for (auto it = listsHolding.cbegin(); it != listsHolding.cend(); ++it) {
    const bool mostHeld = it.key() == 20 || it.key() == 28 || it.key() == 34;
    EXPECT_EQ(it.value() == 9, mostHeld) << it.key();
    EXPECT_LE(it.value(), 9) << it.key();
  }
  // The first and the last list, as a check on the order.
  EXPECT_EQ(tk::數列之數(靈動屬性表()[0]), (QList<int>{3, 16, 21, 23, 31, 33}));
  EXPECT_EQ(tk::數列之數(靈動屬性表()[26]), (QList<int>{20, 27, 34}));
}

TEST(SpiritAttributes, OnlyAWholeNumberOfTheListCounts) {
  const tk::靈動屬性& 首領 = 靈動屬性表()[0];
  EXPECT_TRUE(tk::屬於(首領, 16));
  EXPECT_TRUE(tk::屬於(首領, 3));
  const double inf = std::numeric_limits<double>::infinity();
  for (const double n : {0.0, 1.0, 15.0, 16.5, 15.999999, -16.0, 64.0, 67.0, 1e300, inf, -inf, std::nan("")}) {
    EXPECT_FALSE(tk::屬於(首領, n)) << n;
  }
}

TEST(SpiritAttributes, NameLabelsShowTheCharactersOneAboveTheOther) {
  EXPECT_EQ(tk::屬性標名(靈動屬性表()[0]), QStringLiteral("首\r\n領"));
  EXPECT_EQ(tk::屬性標名(靈動屬性表()[26]), QStringLiteral("自\r\n殺"));
}

// The explanations as the label shows them, the lines of rows 11 and 12 joined by CR LF; the half-width spaces,
// the full-width semicolons and the slips of the pen are the program's own.
// clang-format off
const char16_t* const kExplanations[] = {
    u"兼備、智、仁、勇、三德、俱有立於上位、統率眾人之能力、乃權威、名望之士",
    u"白手可能獲取鉅財。 24數 財源廣進、 29數 摑取財力、 32數 財帛裕如、33數 有意外性之奇利。",
    u"性順良和平、集上下之信望、圓滿之中、權威輝煌。",
    u"女人涵有良德、孝順父母、順從丈夫、教子有方。",
    u"可蔭家業振興、如出生於貧困家庭者、得漸興家業。",
    u"富於藝才、對於美術、藝術都有表達之能力、具有幻想創造之力。",
    u"其個性、表現於外者、富於愛嬌之質、易受人憐愛。",
    u"生性風流、易親近女人、亦為女人所喜歡、易生桃色事件。",
    u"婦女容易發生紅杏出牆之情事。 21數 的婦人多刑夫。她格配合得宜、雖淫而不亂",
    u"不論男女、凡有三格之教如左列者、男「喪失配偶」、女則「剋夫」。",
    u"此係首領運、幼少時代病弱、只適於男子而不合女子。\r\n凡有首領運的婦人、若子嗣多患者、夫妻的一方必早死亡。",
    u"部屬美貌之數。但生性變倔、男女皆多色情之災。\r\n家屬緣稀薄、或心勞煩悶不絕、或本身病弱。如12、22數、易罹癌疾。",
    u"男人帶有此數、一妾似乎難偕老、如非生離、便是死別、或納有小室、或金屋藏嬌。",
    u"希望理想高、以致高不成、低不就、就者、受到意外阻礙、而難早成婚。",
    u"有此數者、缺乏抵抗力、身體衰弱、易生疾病。",
    u"有品行不良之傾向；行為失檢、 自毀前程之數。",
    u"非具有孤獨性僻、便是中年運陷於孤獨境遇。",
    u"凡有此教、雖屬不住、家境難進步之嫌、但他格配合良好者、未必盡然。",
    u"表面雖是柔弱、但內心甚為剛毅、易現「極端」性之命運。",
    u"外觀雖是剛毅、但內心柔弱、亦有神經過敏者；若四格中、多居此數時、容易誘發腳手之傷害。",
    u"非為過繼人子、便是招婿之數",
    u"此為最凶惡之短命數。姓名的叫格中有此教者、禍難臨身、必陷於不牟。",
    u"因易與人不和、或多受誤會衝突等原因、犯有劍難、刀傷之厄。",
    u"雖然財帛豐惠、且外交手腕亦優秀、因破滅之意濃厚、致使家庭易陷破滅、又一生必流大血一次",
    u"易受排謗、遭難、刑罰或招生離死別之禍。",
    u"其他三格、如有災難數、或火、上相迫者、亦為易發狂之兆",
    u"若有此數而犯火剋者、易生偏狹心理、致生自殺之念、發生不幸",
};
// clang-format on

TEST(AttributeExplanations, EveryRowLetterForLetter) {
  ASSERT_EQ(tk::屬性解說表().size(), std::size(kExplanations));
  for (size_t i = 0; i < std::size(kExplanations); ++i) {
    const tk::屬性解說列& row = tk::屬性解說表()[i];
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(tk::屬性解說文字(row), QString::fromUtf16(kExplanations[i]));
    EXPECT_EQ(row.屬性, 靈動屬性表()[i].名稱);
    EXPECT_EQ(!row.行2.isEmpty(), i + 1 == 11 || i + 1 == 12);
  }
}

}  // namespace
