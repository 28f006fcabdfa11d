/*
 * Turns Qt strings into the fixed-width single-byte records the submission files need. Field and
 * Line cut or pad each field by character count, and LinesWithoutTrailingBreak joins the records
 * with CR LF. ToWindows1252 maps each code point to one byte through ToByte. The date helpers give
 * the packed digit forms, or an empty string that Field later pads to blanks.
 */
#include "reports/billing/AnsiFixedText.h"

namespace AnsiFixedText {

namespace {

// Code page 1252's bytes 0x80-0x9F; 0 where the page has no character.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Code points below 0x80 and from 0xA0 to 0xFF keep their own value as the byte. Any other is
// looked up in the table by position, so a match at index i gives byte 0x80 + i. Zero slots never
// match.
char ToByte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
  for (int i = 0; i < 32; ++i)
    if (kHighControls[i] != 0 && kHighControls[i] == c) return char(0x80 + i);
  return '?';
}

}  // namespace

QByteArray ToWindows1252(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  // toUcs4 joins surrogate pairs first, so a character outside the basic plane is one code point
  // and becomes one "?" rather than two.
  for (char32_t c : text.toUcs4()) bytes.append(ToByte(c));
  return bytes;
}

QString Field(const QString& text, int length) {
  // Counted in characters as written (a surrogate pair is one "?").
  const QList<uint> code = text.toUcs4();
  QString cut;
  for (int i = 0; i < code.size() && i < length; ++i) {
    const char32_t c = code[i];
    cut += c > 0xFFFF ? QChar(u'?') : QChar(char16_t(c));
  }
  // leftJustified with truncation on pads short text to exactly `length`: "ABC" with length 5
  // becomes "ABC" plus two blanks.
  return cut.leftJustified(length, QLatin1Char(' '), true);
}

QString Line(const std::vector<std::pair<QString, int>>& fields) {
  QString line;
  for (const auto& [text, length] : fields) line += Field(text, length);
  return line;
}

QByteArray LinesWithoutTrailingBreak(const QStringList& lines) {
  return ToWindows1252(lines.join(QStringLiteral("\r\n")));
}

QString Mmddyyyy(const QDate& date) {
  return date.isValid() ? date.toString(QStringLiteral("MMddyyyy")) : QString();
}

QString Yyyymmdd(const QDate& date) {
  return date.isValid() ? date.toString(QStringLiteral("yyyyMMdd")) : QString();
}

}  // namespace AnsiFixedText
