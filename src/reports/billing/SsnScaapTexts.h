#pragma once

#include <QDate>
#include <QString>

// One booking of the SSN file as the statement returns it.
struct TSsnRow {
  QString Ssn;  // nine digits or nine zeros
  QString LName, FName, MName;
  QDate Dob;
  QString Sex;
  QDate BookDate;
  QDate RelDate;  // invalid while held
  QString InmateStatus;
  QString BookNo;
};

// What the SSN dialog and the run add to every record.
struct TSsnFileHeader {
  QString ReportType;  // "P", "R", "C", "H" or empty
  QDate Printed;
  QDate From, To;
  QString FacilityId, ReporterId;
  QString FacilityCode;  // the run's facility, trimmed
};

// One booking of the SCAAP file.
struct TScaapRow {
  QString InsNumber;
  QString LName, FName, MName;
  QDate Dob;
  QString EcsoId;
  QString CountryCode;
  QDate BookDate;
  QDate RelDate;
  QString FbiId;
};

namespace SsnScaapTexts {

constexpr int kSsnWidth = 130;
constexpr int kScaapWidth = 158;

// Punctuation dropped, hyphens made blanks.
QString CleanName(const QString& name);

// The 130-character SSN record.
QString SsnRecord(const TSsnRow& row, const TSsnFileHeader& header);
// The 158-character SCAAP record.
QString ScaapRecord(const TScaapRow& row);

// The booking number of field 20: every "JBN" removed, then as many
// leading characters as the facility code has.
QString SsnBookingNumber(const QString& bookNo, const QString& facilityCode);

// A release date that is really one (not null, not the zero date).
bool IsDate(const QDate& date);

// "SCAAP mm dd yyyy.txt": today's short date with blanks for separators.
QString ScaapFileName(const QDate& today);

}  // namespace SsnScaapTexts
