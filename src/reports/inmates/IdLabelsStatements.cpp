#include "reports/inmates/IdLabelsStatements.h"

#include "data/KsSQLText.h"
#include "reports/operations/JailLogStatements.h"

#include <QStringList>

namespace IdLabelsStatements {

namespace {

const QStringList kLabelColumns = {QStringLiteral("BOOKNO"),
                                   QStringLiteral("ECSOID"),
                                   QStringLiteral("LNAME"),
                                   QStringLiteral("FNAME"),
                                   QStringLiteral("MNAME"),
                                   QStringLiteral("TITLE"),
                                   QStringLiteral("INMPICTURE"),
                                   QStringLiteral("BOOKDATE"),
                                   QStringLiteral("BOOKTIME"),
                                   QStringLiteral("INSNUMBER"),
                                   QStringLiteral("InmatePhonePinNumber")};

}  // namespace

QString BookingColumn(const QString& configured) {
  const QString wanted = configured.trimmed();
  for (QString column : JailLogStatements::BookingColumnList().split(QStringLiteral(", "))) {
    column = column.mid(1, column.size() - 2);
    if (column.compare(wanted, Qt::CaseInsensitive) == 0) return column;
  }
  return {};
}

TStatement Labels(const QString& facility, const QString& barcodeColumn) {
  QStringList columns = kLabelColumns;
  if (!barcodeColumn.isEmpty() && !columns.contains(barcodeColumn, Qt::CaseInsensitive))
    columns << barcodeColumn;
  for (QString& column : columns) column = QLatin1Char('[') + column + QLatin1Char(']');
  return TStatement{QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
                    QStringLiteral(" FROM JAILBOOK (READUNCOMMITTED) WHERE  (NAMERELEAS = 0 OR "
                                   "NAMERELEAS IS NULL) AND FACICODE = ") +
                    KsSQLText::QuotedStr(facility) +
                    QStringLiteral(" ORDER BY LNAME, FNAME, MNAME")};
}

TStatement LabelPrinter() {
  return TStatement{QStringLiteral(
      "SELECT PageWidth, PageHeight, MarginTop, MarginBottom, MarginLeft, MarginRight, "
      "ColumnCount, ColumnPositions, RowSpacing, Portrait FROM CfgLabelPrinters ORDER BY "
      "Description")};
}

}  // namespace IdLabelsStatements
