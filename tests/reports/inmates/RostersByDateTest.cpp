#include "reports/inmates/RostersByDateFixture.h"

#include <QRegularExpression>

namespace {

// One entry: its menu item, the range asked, the checked-out answer (none:
// not asked), what the read statement holds, the names printed and not,
// and its log row (none for the data-module rosters).
struct TRosterCase {
  const char* Item;
  const char* CheckedOut;
  QStringList Sql;
  QStringList Printed;
  QStringList Absent;
  const char* Log;
};

class RostersByDateTest : public RostersByDateFixture {
 protected:
  QStringList Names() const {
    return Output.AllTexts().filter(QRegularExpression(QStringLiteral("^[A-Z]+, [A-Z]+")));
  }
};

TEST_F(RostersByDateTest, EveryEntryListsItsBookingsAndLogsOnlyWhereItShould) {
  const TRosterCase cases[] = {
      {"ActiveShort2",
       "No",
       {"SELECT [BOOKNO], [ECSOID], [CELLKEY]", "[MARITALSTATUS], [UNIQUEKEY] FROM JAILBOOK",
        "BETWEEN  '2026-03-01 00:00:00'  AND  '2026-03-02 23:59:59' )", " AND NAMERELEAS = 0 ",
        "ORDER BY BOOKDATE,LNAME,FNAME"},
       {"Active Inmates By Booking Date/Time", "ADAMS, ANN", "Inmates Booked:", "Not Applicable",
        "Cell not assigned."},
       {"BAKER, BOB", "COLE, CY", "DUNN, DEE", "HILL, HAL"},
       "17|JAILBOOK|DEMO|Jail Reports Module|Inmate Reports, By BookDate, Active, Short Report "},
      {"InactiveShort3",
       nullptr,
       {"FROM JBHISTO (READUNCOMMITTED) WHERE NAMERELEAS = :NAMERELEAS",
        "(BOOKDATE = :BOOKDATE AND BOOKTIME > :BOOKTIME) OR (BOOKDATE = :BOOKDATE2"},
       {"Inactive Inmates By Booking Date/Time", "HILL, HAL", "KING, KAY", "Inmates Released:"},
       {"ADAMS, ANN"},
       "17|JBHISTO|DEMO|Jail Reports Module|Inmate Reports, By BookDate, InActive, Short Report "},
      {"mniRosterByBookDateShort_Both",
       "Yes",
       {"From VedaVavi (READUNCOMMITTED) WHERE", "Union", " From jbhisto (READUNCOMMITTED) ",
        " And NAMERELEAS = 1"},
       {"All Inmates By Booking Date/Time", "ADAMS, ANN", "HILL, HAL", "IVES, IDA"},
       {"DUNN, DEE"},
       "17|JAILBOOK|DEMO|Jail Reports Module|Jail Reports, Inmate Rosters, By BookDate, Both, "
       "Short"},
      {"ActiveLong2",
       "Yes",
       {"1 as IsActiveInmate", "AND (A.FACICODE = 'MAIN')"},
       {"Active Inmates By Booking Date with Cases/Charges", "ADAMS, ANN", "BURGLARY", "THEFT",
        "Case No:"},
       {"HILL, HAL"},
       nullptr},
      {"InactiveLongwithCharges2",
       nullptr,
       {"0 as IsActiveInmate", " AND (A.NAMERELEAS = 1)"},
       {"Inactive Inmates By Booking Date with Cases/Charges", "HILL, HAL", "KING, KAY"},
       {"ADAMS, ANN"},
       nullptr},
      {"BothLongwithCharges",
       "Yes",
       {"1 as IsActiveInmate", "UNION", "0 as IsActiveInmate",
        "ORDER BY A.BOOKDATE, A.LNAME, A.FNAME, A.BOOKNO, A.ECSOID, B.CASENO, C.CHARGENO"},
       {"All Inmates By Booking Date with Cases/Charges", "ADAMS, ANN", "HILL, HAL", "BURGLARY"},
       {"DUNN, DEE"},
       nullptr},
      {"ActiveArrestDateShort",
       nullptr,
       {"JBCase B (READUNCOMMITTED) on B.Agency = 'MAIN' and B.BookNo = A.BookNo",
        "ORDER BY B.ARR_DATE, A.LNAME, A.FNAME, A.MNAME"},
       {"Active Inmates By Arrest Date", "ADAMS, ANN", "Inmates Arrested:  ", "Book Date"},
       {"BAKER, BOB"},
       nullptr},
      {"InactArrestDateShor1", nullptr, {" (A.NAMERELEAS = 1)"}, {}, {}, nullptr},
      {"ActiveArrestDateLong",
       nullptr,
       {"B.Arr_Date", "ORDER BY B.ARR_DATE,A.LNAME, A.FNAME, A.BOOKNO"},
       {"Active Inmates By Arrest Date with Cases/Charges", "ADAMS, ANN", "THEFT", "LOITERING",
        "Inmates Arrested:"},
       {"BAKER, BOB"},
       nullptr},
      {"InactArrestDateLong", nullptr, {"FROM JBHISTO A (READUNCOMMITTED)"}, {}, {}, nullptr},
  };
  for (const TRosterCase& c : cases) {
    SCOPED_TRACE(c.Item);
    Output.Documents.clear();
    Statements.clear();
    Prompts.ClearPrompts();
    Exec("DELETE FROM JailTransLog");
    Range("03/01/2026", "12:00 AM", "03/02/2026", "11:59 PM");
    if (c.CheckedOut) AnswerCheckedOut(c.CheckedOut);
    RunEntry(QString::fromLatin1(c.Item));
    EXPECT_EQ(Prompts.Count(TPromptKind::pkConfirmation), c.CheckedOut ? 1 : 0);
    ASSERT_EQ(Selects().size(), 1);
    for (const QString& fragment : c.Sql)
      EXPECT_TRUE(Selects().first().contains(fragment)) << fragment.toStdString();
    if (c.Printed.isEmpty()) {
      EXPECT_EQ(Prompts.Texts(TPromptKind::pkInformation),
                QStringList{"There are no records that match your search."});
      continue;
    }
    ASSERT_EQ(Output.Documents.size(), 1u);
    const QStringList texts = Output.AllTexts();
    for (const QString& text : c.Printed)
      EXPECT_TRUE(texts.join('|').contains(text)) << text.toStdString();
    for (const QString& text : c.Absent)
      EXPECT_FALSE(texts.join('|').contains(text)) << text.toStdString();
    EXPECT_EQ(LogRows(), c.Log ? QStringList{QString::fromLatin1(c.Log)} : QStringList());
  }
}

// Strict at both ends and split over the days: the start and end minutes
// are out, the minutes next to them in.
TEST_F(RostersByDateTest, TheInactiveShortWindowIsStrictAtBothEnds) {
  Range("03/01/2026", "10:00 AM", "03/02/2026", "09:00 AM");
  RunEntry("BookDateRelClick");
  const QString texts = Output.AllTexts().join('|');
  EXPECT_TRUE(texts.contains("IVES, IDA")) << "10:01 on the first day";
  EXPECT_TRUE(texts.contains("JONES, JO")) << "08:59 on the last day";
  EXPECT_FALSE(texts.contains("HILL, HAL")) << "at the start minute";
  EXPECT_FALSE(texts.contains("KING, KAY")) << "at the end minute";
  EXPECT_EQ(TextsAfter("Inmates Released:"), (QStringList{"1", "1"})) << "one per day";
  // The statement has no IsActiveInmate: the layout reads it empty, so
  // every released name is in italics.
  const TTextCommand* name = nullptr;
  for (const TReportDocument& document : Output.Documents)
    for (const TReportPage& page : document.Pages)
      for (const TDrawCommand& command : page.Commands)
        if (const auto* t = std::get_if<TTextCommand>(&command); t && t->Text.startsWith("IVES"))
          name = t;
  ASSERT_NE(name, nullptr);
  EXPECT_TRUE(name->Font.italic());
}

TEST_F(RostersByDateTest, WithinOneDayTheInactiveWindowIsBetweenTheTimes) {
  Range("03/01/2026", "10:00 AM", "03/01/2026", "11:00 AM");
  RunEntry("BookDateRelClick");
  EXPECT_TRUE(Selects().first().contains("BOOKTIME > :BOOKTIME) AND (BOOKDATE = :BOOKDATE2"));
  const QString texts = Output.AllTexts().join('|');
  EXPECT_TRUE(texts.contains("IVES, IDA"));
  EXPECT_FALSE(texts.contains("HILL, HAL"));
  EXPECT_FALSE(texts.contains("JONES, JO"));
}

// "No" keeps NAMERELEAS 0 in the short rosters, 0 and NULL in the long one.
TEST_F(RostersByDateTest, NoToCheckedOutInmates) {
  const struct {
    const char* Item;
    bool ListsNullFlag;
  } cases[] = {
      {"ActiveShort2", false}, {"mniRosterByBookDateShort_Both", false}, {"ActiveLong2", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Item);
    Output.Documents.clear();
    Range("03/01/2026", "12:00 AM", "03/02/2026", "11:59 PM");
    AnswerCheckedOut("No");
    RunEntry(QString::fromLatin1(c.Item));
    const QString texts = Output.AllTexts().join('|');
    EXPECT_TRUE(texts.contains("ADAMS, ANN"));
    EXPECT_EQ(texts.contains("BAKER, BOB"), c.ListsNullFlag);
    EXPECT_FALSE(texts.contains("COLE, CY"));
  }
}

// The total of each case restarts with the case and is the sum of its
// charges, whatever the last charge's amount.
TEST_F(RostersByDateTest, LongRosterCaseTotalsAreEachCasesSum) {
  Range("03/01/2026", "12:00 AM", "03/02/2026", "11:59 PM");
  AnswerCheckedOut("Yes");
  RunEntry("ActiveLong2");
  EXPECT_EQ(TextsAfter("Bond Total"), (QStringList{"$100.00", "$25.00", "$10.00"}));
  EXPECT_EQ(TextsAfter("Inmates Booked:"), QStringList{"3"}) << "distinct bookings of the day";
  // A booking without cases prints its booking line only.
  EXPECT_EQ(TextsAfter("Case No:").size(), 3);
  EXPECT_TRUE(Output.AllTexts().join('|').contains("BAKER, BOB"));
}

// Only home-agency cases count in the short arrest roster; the booking is
// listed under each day it was arrested on, and a second run counts alike.
TEST_F(RostersByDateTest, ArrestShortRosterListsEachArrestDay) {
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    Output.Documents.clear();
    Range("03/01/2026", "12:00 AM", "03/02/2026", "11:59 PM");
    RunEntry("ActiveArrestDateShortClick");
    EXPECT_EQ(TextsAfter("Arrest Date:"), (QStringList{"03/01/2026", "03/02/2026"}));
    EXPECT_EQ(TextsAfter("Inmates Arrested:  "), (QStringList{"1", "1"}));
  }
  Output.Documents.clear();
  Range("03/02/2026", "09:00 AM", "03/02/2026", "10:00 AM");
  RunEntry("ActiveArrestDateShortClick");
  EXPECT_EQ(Prompts.Texts(TPromptKind::pkInformation),
            QStringList{"There are no records that match your search."})
      << "the other agency's arrest at 09:30 does not count";
}

TEST_F(RostersByDateTest, ArrestLongRosterCountsEveryAgency) {
  Range("03/02/2026", "09:00 AM", "03/02/2026", "10:00 AM");
  RunEntry("ActiveArrestDateLongClick");
  const QString texts = Output.AllTexts().join('|');
  EXPECT_TRUE(texts.contains("THEFT"));
  EXPECT_FALSE(texts.contains("LOITERING"));
  EXPECT_EQ(TextsAfter("Bond Total"), QStringList{"$25.00"});
}

// The roster of both: released rows in italics, current ones upright.
TEST_F(RostersByDateTest, TheRosterOfBothItalicisesReleasedBookings) {
  Range("03/01/2026", "12:00 AM", "03/02/2026", "11:59 PM");
  AnswerCheckedOut("Yes");
  RunEntry("mniRosterByBookDateShort_BothClick");
  const TTextCommand* active = nullptr;
  const TTextCommand* released = nullptr;
  for (const TReportDocument& document : Output.Documents)
    for (const TReportPage& page : document.Pages)
      for (const TDrawCommand& command : page.Commands)
        if (const auto* t = std::get_if<TTextCommand>(&command)) {
          if (t->Text.startsWith("ADAMS, ANN")) active = t;
          if (t->Text.startsWith("HILL, HAL")) released = t;
        }
  ASSERT_NE(active, nullptr);
  ASSERT_NE(released, nullptr);
  EXPECT_FALSE(active->Font.italic());
  EXPECT_TRUE(released->Font.italic());
  EXPECT_EQ(active->Text.size(), 24) << "names padded to the column's 24 characters";
}

TEST_F(RostersByDateTest, BadInputNeverBreaksTheStatement) {
  // A quote in the facility code is doubled in the pasted literal.
  dtmJailAdminReports->xsFacilityID = QStringLiteral("O'B");
  Range("03/01/2026", "12:00 AM", "03/02/2026", "11:59 PM");
  RunEntry("ActiveArrestDateLongClick");
  ASSERT_EQ(Selects().size(), 1);
  EXPECT_TRUE(Selects().first().contains("(A.FACICODE = 'O''B')"));
  EXPECT_EQ(Prompts.Texts(TPromptKind::pkInformation),
            QStringList{"There are no records that match your search."});

  // A range ending before it starts finds nothing.
  dtmJailAdminReports->xsFacilityID = QStringLiteral("MAIN  ");
  Prompts.ClearPrompts();
  Range("03/02/2026", "12:00 AM", "03/01/2026", "11:59 PM");
  AnswerCheckedOut("Yes");
  RunEntry("BookDateActClick");
  EXPECT_EQ(Prompts.Texts(TPromptKind::pkInformation),
            QStringList{"There are no records that match the selected dates and times."});

  // A cancelled dialog runs and logs nothing.
  Statements.clear();
  Dialogs.SetAnswer(QStringLiteral("cancel"), QStringLiteral("yes"));
  RunEntry("BookDateActClick");
  EXPECT_TRUE(Selects().isEmpty());
  EXPECT_TRUE(LogRows().isEmpty());
}

}  // namespace
