#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

// One facility of "Select Facilities": its description and its code.
struct TDocFacility {
  QString Code;
  QString Description;
  bool Checked = true;
};

// TfrmJBDOCFacCountyEntry: "Create DOC Report". The month and year open on
// the month before today; the IDs come from the master configuration and
// are not saved back.
class TDocReportEntryModel {
 public:
  TDocReportEntryModel(std::vector<TDocFacility> facilities, const QString& facilityId,
                       const QString& countyId, const QDate& today = QDate::currentDate());

  static constexpr int kFirstYear = 2000;
  static constexpr int kLastYear = 2030;
  static constexpr int kIdLength = 5;
  static QString InfoText();

  QString Caption = QStringLiteral("Create DOC Report");

  void SetFacilityId(const QString& text) { FacilityId = text.left(kIdLength); }
  void SetCountyId(const QString& text) { CountyId = text.left(kIdLength); }
  // 1-12; 0 for none. A month or year outside the lists selects nothing.
  void SetMonth(int month) { Month = month >= 1 && month <= 12 ? month : 0; }
  void SetYear(int year) { Year = year >= kFirstYear && year <= kLastYear ? year : 0; }
  void CheckAll(bool checked);
  bool AnyChecked() const;

  // OK is enabled exactly when both IDs, a month and a year are there and a
  // facility is checked.
  bool OkEnabled() const;

  // The first day of the month at 00:00 and its last at 23:59:59.999.
  QDateTime StartDate() const;
  QDateTime EndDate() const;

  // <Facilities><FaciCode>X</FaciCode>...</Facilities> of the checked ones.
  QString FacilitiesXml() const;

  // The message OK shows instead of going on (information); empty to go on.
  QString OkProblem() const;

  QString FacilityId, CountyId;
  int Month = 0, Year = 0;
  std::vector<TDocFacility> Facilities;
};
