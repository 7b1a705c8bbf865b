#include "platform/codepage950.h"

#include <iconv.h>

#include <QList>
#include <cerrno>
#include <memory>

namespace tk::cp950 {
namespace {

// One conversion descriptor per direction, opened on first use and reset before each conversion.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts the whole input; false on the first character that has no code in the target (for decoding, the
  // caller converts piecewise to replace bad bytes).
  bool convert(const char* in, size_t inSize, QByteArray& out) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) return false;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    out.resize(static_cast<qsizetype>(inSize * 2 + 8));
    char* inPtr = const_cast<char*>(in);
    size_t inLeft = inSize;
    char* outPtr = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    while (inLeft > 0) {
      if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
        if (errno == E2BIG) {
          const qsizetype used = outPtr - out.data();
          out.resize(out.size() * 2);
          outPtr = out.data() + used;
          outLeft = static_cast<size_t>(out.size() - used);
          continue;
        }
        return false;
      }
    }
    out.resize(outPtr - out.data());
    return true;
  }

 private:
  iconv_t cd_;
};

Converter& encoder() {
  thread_local Converter c("CP950", "UTF-16LE");
  return c;
}

Converter& decoder() {
  thread_local Converter c("UTF-16LE", "CP950");
  return c;
}

QString fromUtf16Le(const QByteArray& bytes) {
  return QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
}

std::optional<QByteArray> encodeCodePoint(char32_t codePoint) {
  const char32_t one[1] = {codePoint};
  const QString s = QString::fromUcs4(one, 1);
  return encode(s);
}

}  // namespace

std::optional<QByteArray> encode(const QString& text) {
  // A character at a time: glibc's iconv skips the tag characters U+E0000 to U+E007F without failing, so a whole
  // conversion would pass them as characters that take no bytes. A character that gives no bytes has no code.
  QByteArray out;
  QByteArray one;
  const auto* units = text.utf16();
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size;) {
    const qsizetype width =
        (QChar::isHighSurrogate(units[i]) && i + 1 < size && QChar::isLowSurrogate(units[i + 1])) ? 2 : 1;
    if (!encoder().convert(reinterpret_cast<const char*>(units + i), static_cast<size_t>(width) * 2, one) ||
        one.isEmpty())
      return std::nullopt;
    out += one;
    i += width;
  }
  return out;
}

QString decode(const QByteArray& bytes) {
  QByteArray out;
  if (decoder().convert(bytes.constData(), static_cast<size_t>(bytes.size()), out)) return fromUtf16Le(out);
  // Some bytes have no character: convert a character at a time, one or two bytes, replacing what fails.
  QString result;
  qsizetype i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const qsizetype width = (lead >= 0x81 && lead <= 0xFE && i + 1 < bytes.size()) ? 2 : 1;
    if (decoder().convert(bytes.constData() + i, static_cast<size_t>(width), out) && !out.isEmpty()) {
      result += fromUtf16Le(out);
    } else {
      result += QChar(QChar::ReplacementCharacter);
    }
    i += width;
  }
  return result;
}

bool representable(char32_t codePoint) { return encodeCodePoint(codePoint).has_value(); }

qint16 keyCode(char32_t codePoint) {
  const auto bytes = encodeCodePoint(codePoint);
  if (!bytes || bytes->isEmpty() || bytes->size() > 2) return kNoCode;
  if (bytes->size() == 1) return static_cast<qint16>(static_cast<unsigned char>((*bytes)[0]));
  const auto hi = static_cast<unsigned char>((*bytes)[0]);
  const auto lo = static_cast<unsigned char>((*bytes)[1]);
  return static_cast<qint16>(static_cast<quint16>((hi << 8) | lo));
}

QString heldText(const QString& text) {
  QString result;
  result.reserve(text.size());
  for (char32_t cp : text.toUcs4()) {
    if (representable(cp)) {
      result += QString::fromUcs4(&cp, 1);
    } else {
      result += QLatin1Char('?');
    }
  }
  return result;
}

}  // namespace tk::cp950
