// Which characters the name boxes and the box of a new character take of the double-byte keys.
#include "names/tables/name_characters.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "dictionary/character_table.h"

namespace {

std::string hex(char32_t c) { return QString::number(c, 16).toUpper().toStdString(); }

TEST(NameCharacters, IdeographsPassAndTheFormsOfAnInputMethodDoNot) {
  // Traditional and simplified ideographs (the simplified get their message after the lookup), the two
  // compatibility ideographs of the table, and ideographs outside code page 950, which the box holds as "?".
  for (const char32_t c : {U'張', U'张', U'\uFA0C', U'\uFA0D', U'喆', U'\U00020000', U'\U0002A6D6'}) {
    EXPECT_TRUE(tk::isNameCharacter(c)) << hex(c);
  }
  // Full-width punctuation, digits and letters, the ideographic space, Zhuyin symbols and tone marks, Han
  // numerals, radicals and strokes, and what other scripts or an emoji key types.
  for (const char32_t c : {U'，', U'。', U'、', U'「', U'」', U'１', U'Ａ', U'ａ', U'\u3000', U'ㄅ', U'ˊ',
                           U'〇', U'〡', U'⺀', U'⼀', U'㇀', U'é',  U'가', U'か', U'😀',      U'1',  U' '}) {
    EXPECT_FALSE(tk::isNameCharacter(c)) << hex(c);
  }
}

TEST(NameCharacters, EveryBuiltInCharacterPasses) {
  auto table = std::make_unique<tk::CharacterTable>();
  const QTemporaryDir folder;  // without a record file: the built-in rows alone
  tk::載入全部字庫(*table, folder.path());
  for (int r = 0; r < tk::CharacterTable::kBuiltInRows - 1; ++r) {  // the last row is the placeholder "1"
    const QList<uint> characters = table->row(r).文字.toUcs4();
    if (characters.isEmpty()) continue;  // the one row no block writes
    ASSERT_EQ(characters.size(), 1) << "row " << r;
    ASSERT_TRUE(tk::isNameCharacter(characters[0])) << "row " << r << ": " << hex(characters[0]);
  }
}

}  // namespace
