#include "reports/billing/SsnScaapTexts.h"

#include "core/RegionalFormats.h"
#include "reports/billing/AnsiFixedText.h"

namespace SsnScaapTexts {

namespace {

using AnsiFixedText::Mmddyyyy;
using AnsiFixedText::Yyyymmdd;

const QString kDropped = QStringLiteral("'.()/\\\"`!@#$%^&*<>_=+?");

}  // namespace

bool IsDate(const QDate& date) {
  return date.isValid() && date > QDate(1899, 12, 30);
}

QString CleanName(const QString& name) {
  QString clean;
  for (QChar c : name) {
    if (kDropped.contains(c)) continue;
    clean += c == QLatin1Char('-') ? QChar(u' ') : c;
  }
  return clean;
}

QString SsnBookingNumber(const QString& bookNo, const QString& facilityCode) {
  QString number = bookNo;
  number.remove(QStringLiteral("JBN"));
  return number.mid(facilityCode.trimmed().size());
}

QString SsnRecord(const TSsnRow& row, const TSsnFileHeader& header) {
  const bool noName = row.LName.trimmed().isEmpty() && row.FName.trimmed().isEmpty() &&
                      row.MName.trimmed().isEmpty();
  QString ssn = row.Ssn.trimmed();
  ssn.remove(QLatin1Char('-'));
  if (ssn.isEmpty()) ssn = QStringLiteral("000000000");
  return AnsiFixedText::Line({
      {ssn, 9},
      {QStringLiteral("TPV"), 3},
      {QStringLiteral("317"), 3},
      {noName ? QStringLiteral("0000000000000") : CleanName(row.LName.trimmed()), 13},
      {noName ? QStringLiteral("0000000000") : CleanName(row.FName.trimmed()), 10},
      {noName ? QStringLiteral("0000000") : CleanName(row.MName.trimmed()), 7},
      {IsDate(row.Dob) ? Mmddyyyy(row.Dob) : QString(), 8},
      {row.Sex.trimmed(), 1},
      {header.ReportType.trimmed().left(1), 1},
      {Mmddyyyy(header.Printed), 8},
      {Mmddyyyy(header.From), 8},
      {Mmddyyyy(header.To), 8},
      {QStringLiteral("00000000"), 8},
      {Mmddyyyy(row.BookDate), 8},
      {IsDate(row.RelDate) ? Mmddyyyy(row.RelDate) : QStringLiteral("00000000"), 8},
      {row.InmateStatus.trimmed(), 1},
      {header.FacilityId.trimmed(), 6},
      {QString(), 1},
      {header.ReporterId.trimmed(), 4},
      {SsnBookingNumber(row.BookNo.trimmed(), header.FacilityCode), 10},
      {QString(), 5},
  });
}

QString ScaapRecord(const TScaapRow& row) {
  return AnsiFixedText::Line({
      {row.InsNumber.trimmed(), 9},
      {row.LName.trimmed(), 40},
      {row.FName.trimmed(), 25},
      {row.MName.trimmed(), 25},
      {IsDate(row.Dob) ? Yyyymmdd(row.Dob) : QString(), 8},
      {row.EcsoId.trimmed(), 15},
      {row.CountryCode.trimmed(), 10},
      {Yyyymmdd(row.BookDate), 8},
      {IsDate(row.RelDate) ? Yyyymmdd(row.RelDate) : QString(), 8},
      {row.FbiId.trimmed(), 10},
  });
}

QString ScaapFileName(const QDate& today) {
  TRegionalFormats formats = RegionalFormats();
  QString date = FormatDateTime(formats.ShortDateFormat, today);
  // The date separator is set to a blank for the moment.
  for (QChar& c : date)
    if (!c.isLetterOrNumber()) c = QLatin1Char(' ');
  return QStringLiteral("SCAAP ") + date + QStringLiteral(".txt");
}

}  // namespace SsnScaapTexts
