#include "MedicalFixture.h"

#include "core/RegionalFormats.h"
#include "reports/medical/DispenseLogStatements.h"

namespace {

const QString kNoRows =
    QStringLiteral("There are no prescription dispense log records that match your criteria.");
const QString kActiveNote = QStringLiteral(
    "17|JBMDLOG|DEMO|Jail Reports Module|Medical Reports, Active, Specify "
    "Date/Time, Medication Dispense Log");
const QString kInactiveNote = QStringLiteral(
    "17|JBMDLOG|DEMO|Jail Reports Module|Medical Reports, Inactive, Specify "
    "Date/Time, Medication Dispense Log");

// The statement as sent: the design text with the booking table, the
// booking and facility lines, the emptied "<> 1" line and the flag line.
QString Sent(const char* table, const char* bookNoLine, const char* facilityLine,
             const char* flagLine) {
  return QStringLiteral(
             "SELECT\n"
             "J.LNAME, J.FNAME, J.MNAME, J.TITLE, J.BOOKNO, J.ECSOID,\n"
             "V.[MEDVISIT NO], V.[MEDVISIT DATE], V.[MEDVISIT TIME], V.[VISIT REASON],\n"
             "P.PRESCRPTNO, P.PRESCRIPDATE, P.PRESCRIPTIME, P.[PRESCRIBED BY], P.PRESCRIPTOTAL,\n"
             "I.PRESITEM_NO, I.MEDICATION_NAME, I.DATEFILLED, I.REFILLS, I.FILLEDBY, I.COST,\n"
             "D.DISPENSENO, D.DATEDISP, D.TIMEDISP, D.QTYDISP, D.DISP_BY, D.DISPCMTS\n"
             "\n"
             "FROM\n"
             "%1 J (READUNCOMMITTED), JBMEDVIS V (READUNCOMMITTED), JBMEDS P (READUNCOMMITTED), \n"
             "JBPMITEM I (READUNCOMMITTED), JBMDLOG D (READUNCOMMITTED)\n"
             "\n"
             "WHERE\n"
             "    J.BOOKNO = V.BOOKNO\n"
             "%2\n"
             "%3\n"
             "\n"
             "%4\n"
             "AND P.BOOKNO = V.BOOKNO AND P.[MEDVISIT NO] = V.[MEDVISIT NO]\n"
             "AND I.PRESCRPTNO = P.PRESCRPTNO AND I.[MEDVISIT NO] = P.[MEDVISIT NO]\n"
             "AND D.PRESITEM_NO = I.PRESITEM_NO AND D.[MEDVISIT NO] = P.[MEDVISIT NO]\n"
             "AND I.PRESCRPTNO = D.PRESCRPTNO\n"
             "\n"
             "AND\n"
             "  (dbo.JustTheDate(D.DATEDISP) + dbo.JustTheTime(D.TIMEDISP) BETWEEN :StartDateTime "
             "AND :EndDateTime)\n"
             "\n"
             "ORDER BY\n"
             "J.BOOKNO, V.[MEDVISIT NO], P.PRESCRPTNO, I.PRESITEM_NO, D.DISPENSENO")
      .arg(QLatin1String(table), QLatin1String(bookNoLine), QLatin1String(facilityLine),
           QLatin1String(flagLine));
}

struct TDispenseCase {
  const char* Handler;
  const char* Inmate;
  QString Sql;
  QStringList Bookings;  // printed after "Booking No:"
  QString LogRow;
};

class DispenseLogTest : public MedicalFixture {
 protected:
  // The dose numbers printed, in order, as "<booking>/<prescription item>/<no>".
  QStringList Items() const { return After("Medication No/Name:"); }
};

// Active runs keep bookings whose flag is NULL; released runs read the
// history table and keep its NULL flags too.
TEST_F(DispenseLogTest, TheFourEntriesSendTheirStatementsAndPrintTheirBookings) {
  const char* active = "AND (J.NAMERELEAS = 0 OR J.NAMERELEAS IS NULL)";
  const char* released = "AND (J.NAMERELEAS = 1 OR J.NAMERELEAS IS NULL)";
  const char* main = "AND J.FACICODE = 'MAIN' ";
  const TDispenseCase cases[] = {
      {"AllActMedDispLogClick",
       nullptr,
       Sent("JAILBOOK", "", main, active),
       {"B1", "B2"},
       kActiveNote},
      {"Sel1ActMedDispLogClick",
       "B2",
       Sent("JAILBOOK", "AND J.BOOKNO = 'B2' ", main, active),
       {"B2"},
       kActiveNote},
      {"AllInactMedDispLogClick",
       nullptr,
       Sent("JBHISTO", "", main, released),
       {"H1", "H2"},
       kInactiveNote},
      {"Sel1InactMedDispLogClick",
       "H1",
       Sent("JBHISTO", "AND J.BOOKNO = 'H1' ", main, released),
       {"H1"},
       kInactiveNote},
  };
  for (const TDispenseCase& c : cases) {
    SCOPED_TRACE(c.Handler);
    NextCase();
    WholeDay();
    if (c.Inmate) PickInmate(QString::fromLatin1(c.Inmate));
    RunEntry(QString::fromLatin1(c.Handler));
    ASSERT_FALSE(ReportSelects().isEmpty());
    EXPECT_EQ(ReportSelects().last(), c.Sql);
    ASSERT_EQ(Output.Documents.size(), 1u) << Messages().join('\n').toStdString();
    EXPECT_EQ(After("Booking No:"), c.Bookings);
    EXPECT_EQ(LogRows(), QStringList{c.LogRow});
    EXPECT_EQ(Output.PageTexts(1).contains("Name:"), c.Inmate == nullptr);
  }
}

TEST_F(DispenseLogTest, TheRangeIsBoundAsDateTimesAndItsEndIsExact) {
  Range("03/05/2015 09:00 AM", "03/05/2015 10:00 AM");
  RunEntry("AllActMedDispLogClick");
  const TStatement statement = DispenseLogStatements::DispenseStatement(true, [] {
    TEntrySelection s;
    s.DateFrom = s.DateTo = QDate(2015, 3, 5);
    s.TimeFrom = QTime(9, 0);
    s.TimeTo = QTime(10, 0);
    return s;
  }());
  EXPECT_EQ(statement.Param("EndDateTime"),
            QVariant(QDateTime(QDate(2015, 3, 5), QTime(10, 0), Qt::UTC)));
  ASSERT_EQ(Output.Documents.size(), 1u) << Messages().join('\n').toStdString();
  // 09:59:00 is in; 10:00:30 and B2's 10:00:45 are past the end.
  EXPECT_EQ(After("Booking No:"), QStringList{"B1"});
  EXPECT_EQ(Output.AllTexts().count("NURSE HAYES"), 1);
}

// The range is read from the dialog's values, never again from texts in
// the workstation's order: a day-first format picks the same doses.
TEST_F(DispenseLogTest, ADayFirstDateFormatReadsTheSameRange) {
  for (const char* format : {"mm/dd/yyyy", "dd/mm/yyyy"}) {
    SCOPED_TRACE(format);
    NextCase();
    UseShortDateFormat(QString::fromLatin1(format));
    const bool dayFirst = QString::fromLatin1(format).startsWith("dd");
    Range(dayFirst ? "05/03/2015 09:00 AM" : "03/05/2015 09:00 AM",
          dayFirst ? "05/03/2015 10:00 AM" : "03/05/2015 10:00 AM");
    RunEntry("AllActMedDispLogClick");
    ASSERT_EQ(Output.Documents.size(), 1u) << Messages().join('\n').toStdString();
    EXPECT_EQ(After("Booking No:"), QStringList{"B1"});
    EXPECT_EQ(Output.AllTexts().count("NURSE HAYES"), 1);
  }
}

TEST_F(DispenseLogTest, OneInmateTitlesNameTheInmate) {
  WholeDay();
  PickInmate("B2");
  RunEntry("Sel1ActMedDispLogClick");
  const QStringList page = Output.PageTexts(1);
  EXPECT_TRUE(page.contains("For Inmate: BAKER, BOB"));
  EXPECT_FALSE(page.contains("By Specific Date/Time of Dispensed Medication"));
  EXPECT_TRUE(page.contains("Active Inmate Medication Dispensed Report"));
}

// The log row follows every run that got past the picker: a cancelled
// range, no rows, a refused time; a cancelled picker logs nothing.
TEST_F(DispenseLogTest, EveryRunPastThePickerIsLogged) {
  Dialogs.SetAnswer("cancel", "yes");
  RunEntry("AllActMedDispLogClick");
  EXPECT_TRUE(ReportSelects().isEmpty());
  EXPECT_EQ(LogRows(), QStringList{kActiveNote});

  RunEntry("Sel1InactMedDispLogClick");
  EXPECT_EQ(LogRows(), QStringList{kActiveNote}) << "a cancelled picker logs nothing";

  Dialogs.SetAnswer("cancel", "no");
  Range("03/06/2015 12:00 AM", "03/06/2015 11:59 PM");
  RunEntry("AllInactMedDispLogClick");
  EXPECT_EQ(Messages(), QStringList{kNoRows});
  EXPECT_EQ(LogRows(), (QStringList{kActiveNote, kInactiveNote}));

  Prompts.ClearPrompts();
  Statements.clear();
  Range("03/05/2015", "03/05/2015 10:00 AM");
  RunEntry("AllActMedDispLogClick");
  EXPECT_EQ(Messages(), QStringList{"The date/time selected is not a valid date/time."});
  EXPECT_TRUE(ReportSelects().isEmpty());
  EXPECT_EQ(LogRows().size(), 3);
  EXPECT_TRUE(Output.Documents.empty());
}

TEST_F(DispenseLogTest, WithoutAFacilityCodeEveryFacilityIsListed) {
  dtmJailAdminReports->xsFacilityID = QString();
  WholeDay();
  RunEntry("AllActMedDispLogClick");
  EXPECT_EQ(ReportSelects().last(),
            Sent("JAILBOOK", "", "", "AND (J.NAMERELEAS = 0 OR J.NAMERELEAS IS NULL)"));
  EXPECT_EQ(After("Booking No:"), (QStringList{"B1", "B2", "B3"}));
}

TEST_F(DispenseLogTest, AQuoteInTheFacilityCodeStaysInItsLiteral) {
  dtmJailAdminReports->xsFacilityID = QStringLiteral("O'1");
  WholeDay();
  RunEntry("AllActMedDispLogClick");
  EXPECT_TRUE(ReportSelects().last().contains("\nAND J.FACICODE = 'O''1' \n"));
  EXPECT_EQ(Messages(), QStringList{kNoRows});
  EXPECT_EQ(LogRows(), QStringList{kActiveNote});
}

}  // namespace
