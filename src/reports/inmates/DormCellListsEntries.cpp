#include "reports/inmates/DormCellListsEntries.h"

#include "reports/framework/catalogue/ReportFamilies.h"
#include "reports/framework/run/ReportFamily.h"
#include "reports/inmates/DormCellListsLayouts.h"
#include "reports/inmates/DormCellListsRuns.h"
#include "reports/inmates/DormCellListsStatements.h"

namespace {

using namespace DormCellLists;

TEntryStatement Dorms(TStatement (*statement)(const TEntrySelection&, TBookings),
                      TBookings bookings) {
  return [statement, bookings](const TEntrySelection& selection) {
    return statement(selection, bookings);
  };
}

TEntryStatement Cells(TCellOrder order) {
  return [order](const TEntrySelection& selection) { return CellListing(selection, order); };
}

TEntryLayout CellLayout(TCellOrder order, bool pictures) {
  return [order, pictures](TReport& layout, const TEntryInputs& inputs) {
    const bool emptyBeds = WithEmptyCells(inputs.Selection, order);
    if (pictures)
      BuildCellListingPictures(layout, inputs, emptyBeds);
    else
      BuildCellListing(layout, inputs, emptyBeds);
  };
}

std::vector<TEntryRow> Rows() {
  const TEntryQuestion checkedOut{kCheckedOutQuestion};
  const TEntryQuestion newPage{kNewPageQuestion};
  const TEntryQuestion emptyCells{kEmptyCellsQuestion};
  const TEntryDialog cellRange{TEntryDialogKind::dkCellNoRange};
  const QString dormTitle = QStringLiteral("Inmate Listing by Dorm");
  // Both cell modules write the picture listing's note.
  const TReportLogRow cellLog{
      QStringLiteral("JAILBOOK"),
      QStringLiteral("Inmate Reports, By Cell Report with Inmate Picture ")};
  const QString noInmates = QStringLiteral("No inmates were found for the selected criteria.");

  const auto dorm = [&](const QString& handler, std::vector<TEntryQuestion> questions,
                        TEntryStatement statement, TEntryLayout layout, const QString& method) {
    return TEntryRow{.Handler = handler,
                     .Questions = std::move(questions),
                     .Title = dormTitle,
                     .Statement = std::move(statement),
                     .Layout = std::move(layout),
                     .Run = DormListRun(method)};
  };
  const auto cell = [&](const QString& handler, TCellOrder order, bool pictures) {
    std::vector<TEntryQuestion> questions{checkedOut};
    if (order == TCellOrder::Bed) questions.push_back(emptyCells);
    return TEntryRow{.Handler = handler,
                     .Dialogs = {cellRange},
                     .Questions = std::move(questions),
                     .Log = cellLog,
                     .NoData = noInmates,
                     .ErrorStyle = TRunErrorStyle::rsWarning,
                     .Statement = Cells(order),
                     .Layout = CellLayout(order, pictures)};
  };

  return {
      dorm(QStringLiteral("ActDormWithCellGroupingClick"), {checkedOut, newPage},
           Dorms(DormListWithGroup, TBookings::Active), BuildDormList,
           QStringLiteral("DormListWithGroup")),
      dorm(QStringLiteral("ActivewithPictures1Click"), {checkedOut, newPage}, DormListWithPictures,
           BuildDormListPictures, QStringLiteral("DormListWithPictures")),
      dorm(QStringLiteral("InactiveDormWithCellGroupingClick"), {newPage},
           Dorms(DormListWithGroup, TBookings::Released), BuildDormList,
           QStringLiteral("DormListWithGroup")),
      dorm(QStringLiteral("ActiveDormWithoutCellGroupingClick"), {checkedOut, newPage},
           Dorms(DormListWithNoCell, TBookings::Active), BuildDormListNoCell,
           QStringLiteral("DormListWithNoCell")),
      dorm(QStringLiteral("InactiveDormWithoutCellGroupingClick"), {newPage},
           Dorms(DormListWithNoCell, TBookings::Released), BuildDormListNoCell,
           QStringLiteral("DormListWithNoCell")),
      cell(QStringLiteral("ByAlpha2Click"), TCellOrder::Alpha, false),
      cell(QStringLiteral("ByBed2Click"), TCellOrder::Bed, false),
      cell(QStringLiteral("ByAlphaWithPicClick"), TCellOrder::Alpha, true),
      cell(QStringLiteral("ByBedwithPicClick"), TCellOrder::Bed, true),
  };
}

}  // namespace

void RegisterDormCellLists(TReportCatalogue& catalogue) {
  RegisterFamily(catalogue, QString::fromLatin1(ReportFamily::InmatesDormCellLists), Rows());
}
