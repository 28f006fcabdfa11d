#include "MedicalFixture.h"

#include "reports/engine/ReportDocument.h"
#include "reports/framework/dialogs/DialogListProvider.h"
#include "reports/medical/MedicalLayoutParts.h"

#include <cmath>

namespace {

const QString kNotValid = QStringLiteral("The date/time selected is not a valid date/time.");

struct TEntryCase {
  const char* Handler;
  const char* Inmate;  // the booking picked; null: an "All" entry
  bool Active;
  QStringList Names;  // printed after "Name:", in order; empty: the no-data message
  const char* Title;
  const char* LogTable;
  const char* Note;
  const char* NoData = nullptr;
};

class MedicalReportsTest : public MedicalFixture {};

TEST_F(MedicalReportsTest, EveryEntryReadsItsPopulationPrintsItsInmatesAndLogs) {
  const char* visits = "There are no medical visit records that match your criteria.";
  const char* services = "There are no medical service records that match your criteria.";
  const char* labs = "There are no laboratory service records that match your criteria.";
  const QStringList adams{"ADAMS, ANN Q"}, baker{"BAKER, BOB"}, davis{"DAVIS, DAN D"};
  const TEntryCase cases[] = {
      {"AllActMedVisClick", nullptr, true, adams + baker, "Active Inmate Medical Visits",
       "JBMEDVIS", "Reports, Active, Specify Date/Time, Medical Visits By Name"},
      {"ActSel1MedVisClick", "B2", true, baker, "Active Inmate Medical Visits", "JBMEDVIS",
       "Reports, Active, Specify Date/Time, Medical Visits By Name"},
      {"PendMedAptAllClick", nullptr, true, adams, "Active Inmate Follow-Up Appointments", "",
       "Medical Reports, Active, Specify Date/Time, Follow-Up Appointments, Pending"},
      {"ActPendMedApt1Click", "B1", true, adams, "Active Inmate Follow-Up Appointments", "",
       "Medical Reports, Active, Specify Date/Time, Follow-Up Appointments, Pending"},
      {"CompletedMedAptAllClick", nullptr, true, adams, "Active Inmate Follow-Up Appointments", "",
       "Medical Reports, Active, Specify Date/Time, Follow-Up Appointments, Completed"},
      {"ActCompleteMedAptClick", "B2", true, {}, "", "", "", visits},
      {"AllActMedSvcsClick", nullptr, true, adams, "Active Inmate Medical Services", "",
       "Medical Reports, Active, Specify Date/Time, Medical Services"},
      {"Sel1ActMedSvcsClick", "B1", true, adams, "Active Inmate Medical Services", "",
       "Medical Reports, Active, Specify Date/Time, Medical Services"},
      {"AllActiveLabSvcsClick", nullptr, true, adams, "Active Inmate Lab Tests Report", "",
       "Medical Reports, Active, Specify Date/Time, Laboratory Services"},
      {"Sel1ActiveLabSvcsClick", "B1", true, adams, "Active Inmate Lab Tests Report", "",
       "Medical Reports, Active, Specify Date/Time, Laboratory Services"},
      {"AllActPresInfoClick", nullptr, true, adams + baker,
       "Active Inmate Prescription Information", "",
       "Medical Reports, Active, Specify Date/Time, Prescription Information"},
      {"Sel1ActPresInfoClick", "B2", true, baker, "Active Inmate Prescription Information", "",
       "Medical Reports, Active, Specify Date/Time, Prescription Information"},
      // Released runs need the flag set: H2's NULL flag keeps it out.
      {"AllInactiveMedVisClick", nullptr, false, davis, "Inactive Inmate Medical Visits",
       "JBMEDVIS", "Reports, Inactive, Specify Date/Time, Medical Visits By Name"},
      {"InactSel1MedVisClick", "H1", false, davis, "Inactive Inmate Medical Visits", "JBMEDVIS",
       "Reports, Inactive, Specify Date/Time, Medical Visits By Name"},
      {"InactMedAptAllClick", nullptr, false, davis, "Inactive Inmate Follow-Up Appointments", "",
       "Medical Reports, Inactive, Specify Date/Time, Follow-Up Appointments"},
      {"InactCompletedMedAptClick", "H1", false, davis, "Inactive Inmate Follow-Up Appointments",
       "", "Medical Reports, Inactive, Specify Date/Time, Follow-Up Appointments"},
      {"AllInactMedSvcsClick", nullptr, false, {}, "", "", "", services},
      {"Sel1InactMedSvcsClick", "H1", false, {}, "", "", "", services},
      {"AllInactiveLabSvcsClick", nullptr, false, {}, "", "", "", labs},
      {"Sel1InactiveLabSvcsClick", "H1", false, {}, "", "", "", labs},
      {"AllInactPresInfoClick", nullptr, false, davis, "Inactive Inmate Prescription Information",
       "", "Medical Reports, Inactive, Specify Date/Time, Prescription Information"},
      {"Sel1InactPresInfoClick", "H1", false, davis, "Inactive Inmate Prescription Information", "",
       "Medical Reports, Inactive, Specify Date/Time, Prescription Information"},
  };
  for (const TEntryCase& c : cases) {
    SCOPED_TRACE(c.Handler);
    NextCase();
    WholeDay();
    if (c.Inmate) PickInmate(QString::fromLatin1(c.Inmate));
    RunEntry(QString::fromLatin1(c.Handler));

    const QStringList selects = ReportSelects();
    const QString report = selects.isEmpty() ? QString() : selects.last();
    EXPECT_TRUE(report.contains(c.Active ? "\n JAILBOOK" : "\n JBHISTO") ||
                report.contains(c.Active ? "FROM JAILBOOK JB" : "FROM JBHISTO JB"))
        << report.toStdString();
    EXPECT_TRUE(report.contains(" AND JB.FACICODE = 'MAIN'")) << report.toStdString();
    EXPECT_EQ(report.contains(" AND JB.BOOKNO = '"), c.Inmate != nullptr);
    if (c.Inmate) {
      EXPECT_TRUE(report.contains(QStringLiteral(" AND JB.BOOKNO = '%1'").arg(c.Inmate)));
    }

    if (c.NoData) {
      EXPECT_EQ(Messages(), QStringList{QString::fromLatin1(c.NoData)});
      EXPECT_TRUE(LogRows().isEmpty());
      EXPECT_TRUE(Output.Documents.empty());
      continue;
    }
    ASSERT_EQ(Output.Documents.size(), 1u) << Messages().join('\n').toStdString();
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('\n').toStdString();
    EXPECT_EQ(After("Name:"), c.Names);
    EXPECT_TRUE(Output.PageTexts(1).contains(QString::fromLatin1(c.Title)));
    EXPECT_EQ(LogRows(), QStringList{QStringLiteral("17|%1|DEMO|Jail Reports Module|%2")
                                         .arg(QLatin1String(c.LogTable), QLatin1String(c.Note))});
  }
}

TEST_F(MedicalReportsTest, FollowUpsListPendingOrCompletedAppointmentsAndTheCellOfActiveRuns) {
  WholeDay();
  RunEntry("PendMedAptAllClick");
  EXPECT_EQ(After("Follow-Up No:"), QStringList{"FU1"});
  EXPECT_EQ(After("Cell #:"), QStringList{"A-101"});
  EXPECT_TRUE(Output.AllTexts().contains("No comments available."));
  Output.Documents.clear();
  RunEntry("CompletedMedAptAllClick");
  EXPECT_EQ(After("Follow-Up No:"), QStringList{"FU2"});
  Output.Documents.clear();
  RunEntry("InactMedAptAllClick");
  EXPECT_EQ(After("Follow-Up No:"), QStringList{"FU3"});
  EXPECT_FALSE(Output.AllTexts().contains("Cell #:"));
}

TEST_F(MedicalReportsTest, OneInmateTitlesNameTheInmateWhereTheLayoutDoes) {
  WholeDay();
  PickInmate("B1");
  RunEntry("Sel1ActiveLabSvcsClick");
  QStringList page = Output.PageTexts(1);
  EXPECT_TRUE(page.contains("For Inmate: ADAMS, ANN Q"));
  EXPECT_FALSE(page.contains("By Specific Date/Time of Lab Test"));
  EXPECT_EQ(After("Cell No:"), QStringList{"A-101"});
  EXPECT_TRUE(page.contains("Normal."));
  Output.Documents.clear();
  RunEntry("AllActiveLabSvcsClick");
  page = Output.PageTexts(1);
  EXPECT_TRUE(page.contains("By Specific Date/Time of Lab Test"));
  EXPECT_FALSE(page.contains("For Inmate: ADAMS, ANN Q"));
}

// Each prescription of a visit is a group of its own with its own total.
TEST_F(MedicalReportsTest, EveryPrescriptionOfAVisitPrintsItsGroupAndTotal) {
  WholeDay();
  PickInmate("B1");
  RunEntry("Sel1ActPresInfoClick");
  ASSERT_EQ(Output.Documents.size(), 1u);
  EXPECT_EQ(After("MEDVisit No:"), QStringList{"1"});
  EXPECT_EQ(After("Prescription Number:"), (QStringList{"RX1", "RX2"}));
  EXPECT_EQ(After("Prescription Total:"), (QStringList{"$7.50", "$12.00"}));
  const QStringList texts = Output.AllTexts();
  for (const char* cost : {"$3.00", "$4.50", "$12.00"}) EXPECT_TRUE(texts.contains(cost)) << cost;
  EXPECT_TRUE(texts.contains("For Inmate: ADAMS, ANN Q"));
}

// The end literal closes its minute: a range from 10:00 to 10:00 holds a
// visit at 10:00:45 and nothing before.
TEST_F(MedicalReportsTest, ARangeStartingAndEndingInOneMinuteCoversItsSeconds) {
  Range("03/05/2015 10:00 AM", "03/05/2015 10:00 AM");
  RunEntry("AllActMedVisClick");
  ASSERT_EQ(ReportSelects().size(), 1);
  EXPECT_TRUE(ReportSelects().last().contains(
      "BETWEEN  '2015-03-05 10:00:00'  AND  '2015-03-05 10:00:59' )"));
  EXPECT_EQ(After("Name:"), QStringList{"BAKER, BOB"});
}

TEST_F(MedicalReportsTest, AnEmptyTimeIsRefusedBeforeAnyStatement) {
  Range("03/05/2015", "03/05/2015 10:00 AM");
  RunEntry("AllActMedVisClick");
  EXPECT_EQ(Messages(), QStringList{kNotValid});
  EXPECT_TRUE(ReportSelects().isEmpty());
  EXPECT_TRUE(LogRows().isEmpty());
  EXPECT_TRUE(Output.Documents.empty());
}

TEST_F(MedicalReportsTest, CancelsEndTheRunWithNothingReadOrLogged) {
  for (const char* handler : {"AllActMedVisClick", "Sel1ActPresInfoClick"}) {
    SCOPED_TRACE(handler);
    Dialogs.SetAnswer("cancel", "yes");
    RunEntry(handler);
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(ReportSelects().isEmpty());
    EXPECT_TRUE(LogRows().isEmpty());
    EXPECT_TRUE(Output.Documents.empty());
  }
}

// A quote in the facility code or booking number stays inside its literal.
TEST_F(MedicalReportsTest, QuotesInPastedValuesAreDoubled) {
  Exec("INSERT INTO CFGFACI (FACILITYID, FACILITYDESC) VALUES ('O''1', 'Quote')");
  AddBooking("JAILBOOK", "O'1", "QUINN", "QUE", QVariant(), "O'1", 0);
  AddVisit("O'1", "09:00:00");
  AddPrescription("O'1", "RXQ", "09:00:00", 1.0, {{"RXQ-1", 1.0}});
  dtmJailAdminReports->xsFacilityID = QStringLiteral("O'1");
  for (const char* handler : {"ActSel1MedVisClick", "Sel1ActPresInfoClick"}) {
    SCOPED_TRACE(handler);
    Statements.clear();
    Output.Documents.clear();
    WholeDay();
    PickInmate("O'1");
    RunEntry(handler);
    const QString report = ReportSelects().last();
    EXPECT_TRUE(report.contains(" AND JB.BOOKNO = 'O''1'")) << report.toStdString();
    EXPECT_TRUE(report.contains(" AND JB.FACICODE = 'O''1'")) << report.toStdString();
    EXPECT_EQ(After("Name:"), QStringList{"QUINN, QUE"});
  }
}

// Without a facility code every facility is listed and the title band
// closes up: no facility line, the range rows and closing line moved up.
TEST_F(MedicalReportsTest, TheTitleBandFollowsTheFacilityCode) {
  for (const bool facility : {true, false}) {
    SCOPED_TRACE(facility);
    Output.Documents.clear();
    Statements.clear();
    dtmJailAdminReports->xsFacilityID = facility ? QStringLiteral("MAIN  ") : QString();
    WholeDay();
    RunEntry("AllActMedVisClick");
    ASSERT_EQ(Output.Documents.size(), 1u);
    EXPECT_EQ(ReportSelects().last().contains("FACICODE"), facility);
    EXPECT_EQ(After("Name:").contains("CROSS, CY C"), !facility);
    const TMedicalTitleGeometry& at = MedicalTitleGeometry(facility);
    const int top = Um::FromMm(6.35);
    const auto expectTop = [&](const QString& text, double inches) {
      const TTextCommand* command = Output.FindText(text);
      ASSERT_NE(command, nullptr) << text.toStdString();
      EXPECT_NEAR(command->Box.top() - top, inches * 25400, 30) << text.toStdString();
    };
    expectTop("From:", facility ? 0.9271 : 0.7396);
    expectTop("To:", facility ? 1.0833 : 0.8958);
    EXPECT_EQ(Output.FindText("Main Jail") != nullptr, facility);
    EXPECT_EQ(at.FacilityVisible, facility);
    // The first booking heading starts right below the band.
    const TTextCommand* name = Output.FindText("Name:");
    ASSERT_NE(name, nullptr);
    EXPECT_NEAR(name->Box.top() - top, (facility ? 1.375 : 1.1563) * 25400, 3000);
  }
}

// The picker lists the facility's bookings, a missing middle name included,
// never an expunged one.
TEST_F(MedicalReportsTest, ThePickerListsTheFacilitysBookingsButNotExpungedOnes) {
  const TRunContextHolder context(*dtmJailAdminReports);
  TDialogListQueries lists(context.Context().Jail, QStringLiteral("MAIN  "));
  const auto numbers = [](const std::vector<TInmateRow>& rows) {
    QStringList list;
    for (const TInmateRow& row : rows) list << row.BookNo;
    return list;
  };
  EXPECT_EQ(numbers(lists.InmatePopulation("Active")), (QStringList{"B1", "B2"}));
  EXPECT_EQ(numbers(lists.InmatePopulation("Inactive")), QStringList{"H1"});
}

TEST_F(MedicalReportsTest, ABookingNotInThePickersListIsRefused) {
  for (const char* bookNo : {"NOPE", "B3", "H1"}) {
    SCOPED_TRACE(bookNo);
    Prompts.ClearPrompts();
    WholeDay();
    PickInmate(QString::fromLatin1(bookNo));
    RunEntry("ActSel1MedVisClick");
    EXPECT_EQ(Messages(),
              QStringList{QStringLiteral("Booking number '%1' is not in the list.").arg(bookNo)});
    EXPECT_TRUE(LogRows().isEmpty());
    EXPECT_TRUE(Output.Documents.empty());
  }
}

}  // namespace
