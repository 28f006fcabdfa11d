#include "reports/framework/dialogs/DocReportEntryModel.h"

#include <QXmlStreamWriter>

TDocReportEntryModel::TDocReportEntryModel(std::vector<TDocFacility> facilities,
                                           const QString& facilityId, const QString& countyId,
                                           const QDate& today)
    : Facilities(std::move(facilities)) {
  SetFacilityId(facilityId);
  SetCountyId(countyId);
  const QDate previous = today.addMonths(-1);
  SetMonth(previous.month());
  SetYear(previous.year());
}

QString TDocReportEntryModel::InfoText() {
  return QStringLiteral(
      "This report may take several minutes to complete. Your system may become unresponsive "
      "while the report is processing.");
}

void TDocReportEntryModel::CheckAll(bool checked) {
  for (TDocFacility& facility : Facilities) facility.Checked = checked;
}

bool TDocReportEntryModel::AnyChecked() const {
  for (const TDocFacility& facility : Facilities)
    if (facility.Checked) return true;
  return false;
}

bool TDocReportEntryModel::OkEnabled() const {
  return !FacilityId.isEmpty() && !CountyId.isEmpty() && Month > 0 && Year > 0 && AnyChecked();
}

QDateTime TDocReportEntryModel::StartDate() const {
  if (Month == 0 || Year == 0) return {};
  return QDateTime(QDate(Year, Month, 1), QTime(0, 0), Qt::UTC);
}

QDateTime TDocReportEntryModel::EndDate() const {
  if (Month == 0 || Year == 0) return {};
  const QDate first(Year, Month, 1);
  return QDateTime(QDate(Year, Month, first.daysInMonth()), QTime(23, 59, 59, 999), Qt::UTC);
}

QString TDocReportEntryModel::FacilitiesXml() const {
  QString xml;
  QXmlStreamWriter writer(&xml);
  writer.writeStartElement(QStringLiteral("Facilities"));
  for (const TDocFacility& facility : Facilities)
    if (facility.Checked) writer.writeTextElement(QStringLiteral("FaciCode"), facility.Code);
  writer.writeEndElement();
  return xml;
}

QString TDocReportEntryModel::OkProblem() const {
  if (!AnyChecked()) return QStringLiteral("Please select at least one facility.");
  return {};
}
