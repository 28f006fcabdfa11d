#pragma once

#include <QByteArray>
#include <QString>

// The suite's 8-bit texts are in its ANSI code page, Windows-1252: Latin-1
// with printable characters in 0x80-0x9F. The report library's texts cross
// in it both ways. Header-only: the library is built without the program's
// areas.
namespace AnsiText {

// 0x80-0x9F; the five unassigned bytes stand for the control characters of
// the same number, as Windows maps them.
inline const char16_t* HighControls() {
  static const char16_t table[32] = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  return table;
}

inline QString Decode(const char* text) {
  QString result;
  if (!text) return result;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
    result += *p >= 0x80 && *p <= 0x9F ? QChar(HighControls()[*p - 0x80]) : QChar(*p);
  return result;
}

// Characters the code page lacks become "?", as the suite's conversion does.
inline QByteArray Encode(const QString& text) {
  QByteArray result;
  result.reserve(text.size());
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    char byte = '?';
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      byte = char(u);
    } else {
      for (int i = 0; i < 32; ++i)
        if (HighControls()[i] == u) byte = char(0x80 + i);
    }
    result += byte;
  }
  return result;
}

}  // namespace AnsiText
