// 指紋組合解說表: one entry for every hand, in the order of the reading's chain, each text of its form, and the
// characters that look like slips kept exactly.
#include "hand/tables/fingerprint_combination_table.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

namespace {

using tk::指紋組合解說;

QStringList linesOf(QStringView text) { return text.toString().split(QStringLiteral("\r\n")); }

TEST(FingerprintCombinationTable, EveryHandHasOneEntryInTheChainsOrder) {
  const char16_t* const listed[] = {u"00000", u"00001", u"00010", u"00100", u"01000", u"10000", u"00011", u"00110",
                                    u"01100", u"11000", u"10001", u"00101", u"01001", u"01010", u"10010", u"10100",
                                    u"11111", u"11110", u"11101", u"11011", u"10111", u"01111", u"00111", u"11001",
                                    u"11100", u"01110", u"10110", u"10101", u"01101", u"01011", u"10011", u"11010"};
  QStringList expected;
  for (const char16_t* key : listed) expected << QString::fromUtf16(key);
  QStringList keys;
  for (const 指紋組合解說& entry : tk::指紋組合解說表()) keys << entry.鍵.toString();
  EXPECT_EQ(keys, expected);
  // Every one of the 32 hands, each once.
  QSet<QString> all;
  for (int bits = 0; bits < 32; ++bits) all << QString::number(bits, 2).rightJustified(5, u'0');
  EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()), all);
}

TEST(FingerprintCombinationTable, EveryTextHasItsForm) {
  // Four verses of seven characters; a blank may follow the last.
  const QRegularExpression poem(
      QStringLiteral("^(\\p{Han}{7})([，。])(\\p{Han}{7})([，。])(\\p{Han}{7})([，。])"
                     "(\\p{Han}{7})(。) ?$"));
  QSet<QString> poems;
  for (const 指紋組合解說& entry : tk::指紋組合解說表()) {
    SCOPED_TRACE(entry.鍵.toString().toStdString());
    const QRegularExpressionMatch verses = poem.match(entry.詩曰);
    ASSERT_TRUE(verses.hasMatch()) << entry.詩曰.toString().toStdString();
    const QString stops = verses.captured(2) + verses.captured(4) + verses.captured(6) + verses.captured(8);
    EXPECT_EQ(stops, entry.鍵 == u"01001" ? u"，，，。" : u"，。，。");
    EXPECT_FALSE(poems.contains(entry.詩曰.toString().trimmed())) << "poem twice";
    poems << entry.詩曰.toString().trimmed();

    const struct {
      QStringView text;
      qsizetype fewest, most;
    } rows[] = {{entry.性格, 2, 3}, {entry.婚姻, 1, 2}, {entry.運勢, 1, 2}, {entry.健康, 1, 1}, {entry.職業, 1, 1}};
    for (const auto& row : rows) {
      const QStringList lines = linesOf(row.text);
      EXPECT_GE(lines.size(), row.fewest) << row.text.toString().toStdString();
      EXPECT_LE(lines.size(), row.most) << row.text.toString().toStdString();
      for (const QString& line : lines) EXPECT_GT(line.trimmed().size(), 4) << row.text.toString().toStdString();
    }
  }
}

// The texts as the reading has always shown them, slips and all; and the two entries that complete the table.
TEST(FingerprintCombinationTable, TextsStandExactly) {
  const auto entry = [](const char16_t* key) { return *tk::指紋組合查詢(QStringView(key)); };
  EXPECT_EQ(entry(u"00000").詩曰, u"信念堅深為人直，貧賤不移威不屈。行正得尊邪入寇，躬身修行富貴職。");
  EXPECT_EQ(entry(u"11111").詩曰, u"重情富義品格高，多行體驗取中庸。乾坤大道勤求索，功成名就富貴榮。");
  EXPECT_EQ(entry(u"10000").詩曰, u"心想行隨不失機，不爛之舌戰群儒。闖蕩半生晚思靜，雅量戒爆處世宜。");
  EXPECT_EQ(entry(u"00001").詩曰, u"尊長順上仕途順，男帶女腔女悍威。勤于進取得多助，處世切莫太疑心。");
  EXPECT_EQ(entry(u"01100").運勢,
            u"長壽生活美滿，晚年將感受到毛己積的功德，花錢大方，不適合做生意，中年有很好的財運。\"");
  EXPECT_EQ(linesOf(entry(u"01111").婚姻).value(1),
            u"易有衝突，適合晚婚，要以沉著溫和的方式來解決，這樣你的婚姻`才會幸福美滿。");
  EXPECT_EQ(linesOf(entry(u"01111").性格).value(0),
            u"晚年成大器型 , 是急中生智的人, 處事謹慎, 鎮定, 性善良, 但一生成敗起伏不定, 獨立, 不喜歡別人命令你");
  EXPECT_EQ(entry(u"00001").健康, u"宜注意呼吸器官，泌尿.生殖器官。");
  EXPECT_EQ(
      entry(u"01001").婚姻,
      u"男人是位體貼,溫柔很受女性歡迎的人。\r\n女人是個賢妻良母,不喜歡自己的另一半在錢財上以投機取巧的方式得到。 ");
  EXPECT_EQ(entry(u"00010").詩曰, u"溫厚篤實重信譽，人人稱許有仁義。出殿為帥親角遂，更著功勛留后世。 ");
  EXPECT_EQ(entry(u"00010").健康, u"傳染性疾病感冒、結膜炎 ");
  EXPECT_EQ(linesOf(entry(u"10110").性格).value(1),
            u"你應該安份守己一點，不要夢想會有橫財，妥善理財，使全家過著舒適的生活。 外出旅行，儘量不要到有水的地方。");
  // 01000 and 01100 differ in their poems, share their 職業.
  EXPECT_NE(entry(u"01000").詩曰, entry(u"01100").詩曰);
  EXPECT_EQ(entry(u"01000").職業, u"老師。公務人員。科學家。專門技術人員。教育文化事業。");
  EXPECT_EQ(entry(u"01100").職業, entry(u"01000").職業);
  // 11011's poem gains its fourth verse; 10011 reads the spare set, 11010 a set of its own.
  EXPECT_TRUE(entry(u"11011").詩曰.startsWith(u"本是天資聰靈人，思慮飄逸讓人奇。曲高和寡多自嘆，"));
  EXPECT_EQ(entry(u"10011").詩曰, u"心高性強多自信，急進勇退太過急。三十五六逢盛運，乘勢奮力繪晚晴。");
  EXPECT_EQ(entry(u"10011").職業, u"老師。文字工作者。企管顧問。藥品事業。古董事業。");
  EXPECT_EQ(entry(u"11001").詩曰, u"英俊男兒俏麗女，遇事容人曉事理。不傲其貌多耕耘，步入蟾官攀桂枝。");
}

TEST(FingerprintCombinationTable, KeyIsReadThumbFirstAndByNumber) {
  const struct {
    const char16_t* states[5];
    const char16_t* key;
  } cases[] = {
      {{u"1", u"0", u"0", u"0", u"0"}, u"10000"},
      {{u"0", u"0", u"0", u"0", u"1"}, u"00001"},
      {{u"0", u"1", u"1", u"0", u"1"}, u"01101"},
      // A Tag is read as a number: no number reads 0, and a state other than 0 or 1 makes a key of no entry.
      {{u"", u"x", u" 1", u"0", u"1"}, u"00101"},
      {{u"2", u"0", u"0", u"0", u"0"}, u"20000"},
  };
  for (const auto& c : cases) {
    const QString key = tk::指紋組合鍵(c.states[0], c.states[1], c.states[2], c.states[3], c.states[4]);
    EXPECT_EQ(key, QStringView(c.key));
  }
  EXPECT_FALSE(tk::指紋組合查詢(u"20000").has_value());
  EXPECT_FALSE(tk::指紋組合查詢(u"0000").has_value());
  EXPECT_FALSE(tk::指紋組合查詢(u"").has_value());
}

TEST(FingerprintCombinationTable, FirstEntryOfAKeyIsRead) {
  const 指紋組合解說 twice[] = {{u"00000", u"甲"}, {u"11001", u"乙"}, {u"11001", u"丙"}};
  EXPECT_EQ(tk::指紋組合查詢(u"11001", twice)->詩曰, u"乙");
  EXPECT_FALSE(tk::指紋組合查詢(u"10011", twice).has_value());
}

}  // namespace
