#include "BillingFixture.h"

#include "core/KsCurrency.h"
#include "reports/billing/JurisdictionBillingStatements.h"
#include "reports/billing/JurisdictionBillingTexts.h"

namespace {

using namespace JurisdictionBillingTexts;

QDateTime At(int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
  return QDateTime(QDate(y, m, d), QTime(h, mi, s), Qt::UTC);
}

struct TDaysCase {
  const char* Name;
  QDateTime Start, End;  // the period; End invalid when open
  int OutDays;
  bool First, Last;
  int Days;
};

// A window of March 2015, as the input dialog presets it.
TEST(JurisdictionBillingDaysTest, DaysFollowTheAgencysRules) {
  const QDateTime bs = At(2015, 3, 1), be = At(2015, 3, 31, 23, 59, 59);
  const TDaysCase cases[] = {
      {"1st-10th, both days charged", At(2015, 3, 1), At(2015, 3, 10), 0, true, true, 10},
      {"1st-10th, first day free", At(2015, 3, 1), At(2015, 3, 10), 0, false, true, 9},
      {"1st-10th, last day free", At(2015, 3, 1), At(2015, 3, 10), 0, true, false, 9},
      {"1st-10th, both free", At(2015, 3, 1), At(2015, 3, 10), 0, false, false, 8},
      {"1st-10th, both free, two days out", At(2015, 3, 1), At(2015, 3, 10), 2, false, false, 6},
      {"open period runs to the end, no last-day rule", At(2015, 3, 5), {}, 0, true, false, 27},
      {"began before the window: no first-day rule", At(2015, 2, 1), At(2015, 3, 10), 0, false,
       true, 10},
      {"ended after the window: no last-day rule", At(2015, 3, 20), At(2015, 4, 20), 0, true, false,
       12},
      {"whole month, open", At(2015, 1, 1), {}, 0, false, false, 31},
      {"more out days than days", At(2015, 3, 1), At(2015, 3, 3), 5, true, true, 0},
      {"one day, both free", At(2015, 3, 1), At(2015, 3, 1), 0, false, false, 0},
      {"no start date", {}, At(2015, 3, 2), 0, true, true, 2},
  };
  for (const TDaysCase& c : cases) {
    TAgencyBillingRules rules;
    rules.ChargeFirstDay = c.First;
    rules.ChargeLastDay = c.Last;
    EXPECT_EQ(BillableDays({c.Start, c.End, c.OutDays}, bs, be, rules), c.Days) << c.Name;
  }
}

struct TMoneyCase {
  const char* Name;
  double Rate;
  int Days;
  const char* Total;
};

TEST(JurisdictionBillingMoneyTest, TotalsAreExactAndRoundedOnlyForDisplay) {
  const TMoneyCase cases[] = {
      {"four decimals kept", 12.3456, 3, "$37.04"},  // not 12.35 x 3 = 37.05
      {"a month", 78.50, 31, "$2,433.50"},
      {"a half cent rounds away from zero", 0.0050, 1, "$0.01"},
      {"under a half cent", 0.0049, 1, "$0.00"},
      {"under one day", 78.50, 0, "0.00"},
  };
  for (const TMoneyCase& c : cases)
    EXPECT_EQ(RowTotalText(c.Days, TKsCurrency::FromDouble(c.Rate)), QString::fromLatin1(c.Total))
        << c.Name;

  // Three rows of 1.0030 print 1.00 each but add up to 3.01.
  const TKsCurrency rate = TKsCurrency::FromDouble(1.0030);
  TKsCurrency total;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(RowTotalText(1, rate), "$1.00");
    total += rate * 1;
  }
  EXPECT_EQ(total.ToCurrencyText(), "$3.01");
  EXPECT_EQ(TKsCurrency::FromDouble(-0.005).Cents(), -1);
}

TEST(JurisdictionBillingMoneyTest, TypedAmountsKeepFourDecimals) {
  const struct {
    const char* Text;
    bool Ok;
    qint64 Units;
  } cases[] = {{"12.3456", true, 123456}, {"1,234.5", true, 12345000}, {"$78.50", true, 785000},
               {"0.00005", true, 1},      {"abc", false, 0},           {"", false, 0},
               {"1.2.3", false, 0}};
  for (const auto& c : cases) {
    TKsCurrency value;
    EXPECT_EQ(TKsCurrency::TryParse(QString::fromLatin1(c.Text), value), c.Ok) << c.Text;
    if (c.Ok) EXPECT_EQ(value.Units(), c.Units) << c.Text;
  }
}

// March 2015 for MARSHALS & CO at 12.3456 a day, neither end charged:
//   ADAMS  active (0)     period 03/01-03/10            8 days
//   BAKER  active (NULL)  period 02/01, open            31 days
//   CROSS  released       period 01/01-03/01, released on 03/01: 0 days
//   DAVIS  released 02/27 open period: gone before the window
//   EVANS  active, another jurisdiction
class JurisdictionBillingRunTest : public BillingFixture {
 public:
  void SetUp() override {
    BillingFixture::SetUp();
    AddBooking("JAILBOOK", "B1", "ADAMS", 0, "2015-02-20");
    AddPeriod("B1", "2015-03-01", "2015-03-10");
    AddBooking("JAILBOOK", "B2", "BAKER", QVariant(), "2015-02-01");
    AddPeriod("B2", "2015-02-01", QVariant());
    AddBooking("JBHISTO", "H1", "CROSS", 1, "2015-01-01", "2015-03-01");
    AddPeriod("H1", "2015-01-01", "2015-03-01");
    AddBooking("JBHISTO", "H2", "DAVIS", 1, "2015-01-01", "2015-02-27");
    AddPeriod("H2", "2015-01-01", QVariant());
    AddBooking("JAILBOOK", "B3", "EVANS", 0, "2015-02-01");
    AddPeriod("B3", "2015-02-01", QVariant(), "OTHER COUNTY");
    AnswerBilling("03/01/2015", "03/31/2015");
  }
};

TEST_F(JurisdictionBillingRunTest, EachEntryListsItsBookingsAndLogs) {
  const struct {
    const char* Handler;
    QStringList Bookings;
    const char* Title;
    const char* Log;
  } cases[] = {
      {"OtherActive1Click",
       {"B1", "B2"},
       "Active Other Jurisdiction Inmate Report",
       "17|JAILBOOK|DEMO|Jail Reports Module|Billing Reports, By Jurisdiction, Active Report"},
      {"OtherReleased1Click",
       {"H1"},
       "Inactive Other Jurisdiction Inmate Report",
       "17|JBHISTO|DEMO|Jail Reports Module|Billing Reports, By Jurisdiction, InActive Report"},
      {"JurisdicitionBillingBoth1Click",
       {"B1", "B2", "H1"},
       "Active/Inactive Other Jurisdiction Inmate Report",
       "17|TallyhouseReports|DEMO|Jail Reports Module|Billing Reports, By Jurisdiction, "
       "Active/Inactive Report"},
  };
  for (const auto& c : cases) {
    Output.Documents.clear();
    Exec("DELETE FROM JailTransLog");
    Run(Catalogue, c.Handler);
    const QStringList texts = Output.AllTexts();
    QStringList printed;
    for (const QString& b : {"B1", "B2", "B3", "H1", "H2"})
      if (texts.contains(b)) printed << b;
    EXPECT_EQ(printed, c.Bookings) << c.Handler;
    EXPECT_TRUE(texts.contains(QString::fromLatin1(c.Title))) << c.Handler;
    EXPECT_EQ(LogRows(), QStringList{QString::fromLatin1(c.Log)}) << c.Handler;
  }
}

TEST_F(JurisdictionBillingRunTest, PrintsDaysRateAndTotals) {
  Run(Catalogue, "OtherActive1Click");
  const QStringList texts = Output.AllTexts();
  for (const char* text :
       {"8", "31", "$12.35", "$98.76", "$382.71", "39", "$481.48", "Total Global Days",
        "Grand Total", "MARSHALS & CO", "From:", "03/01/2015", "03/31/2015", "Cell not assigned."})
    EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text;
  // The statement ran with the agency's flags and the window as dates.
  const TStatement sent = JurisdictionBillingStatements::JurisdictionBilling({});
  ASSERT_FALSE(Selects().isEmpty());
  EXPECT_TRUE(Selects().last().contains("ISNULL(NAMERELEAS, 0) = :NAMERELEAS_active"));
  EXPECT_TRUE(Selects().last().contains("(:BillingStart <= jb.RelDate)"));
}

TEST_F(JurisdictionBillingRunTest, ReleasedOnTheFirstDayIsBilledZeroDays) {
  Run(Catalogue, "OtherReleased1Click");
  const QStringList texts = Output.AllTexts();
  EXPECT_TRUE(texts.contains("H1"));
  EXPECT_TRUE(texts.contains("0.00"));
  EXPECT_TRUE(texts.contains("$0.00"));  // the grand total
}

TEST_F(JurisdictionBillingRunTest, CheckOutDaysAreNotCharged) {
  Insert("CheckInOut", {{"BookNo", "B1"}, {"CheckOutTime", "2015-03-04 10:00:00"}});
  Insert("CheckInOut", {{"BookNo", "B1"}, {"CheckInTime", "2015-03-05 10:00:00"}});
  Exec("DELETE FROM JURISDICTIONHISTORY WHERE BookNo = 'B2'");
  Run(Catalogue, "OtherActive1Click");
  const QStringList texts = Output.AllTexts();
  EXPECT_TRUE(texts.contains("2")) << texts.join('|').toStdString();  // Non Bill Days
  EXPECT_TRUE(texts.contains("6"));
  EXPECT_TRUE(texts.contains("$74.07"));  // 6 x 12.3456 = 74.0736
}

TEST_F(JurisdictionBillingRunTest, CancelPrintsNothingButLogs) {
  Dialogs.SetAnswer("cancel", "yes");
  Run(Catalogue, "OtherActive1Click");
  EXPECT_EQ(Output.PageCount(), 0);
  EXPECT_EQ(LogRows().size(), 1);
}

TEST_F(JurisdictionBillingRunTest, BadInputIsRefusedWithTheDialogsMessage) {
  const struct {
    const char* From;
    const char* To;
    const char* Agency;
  } cases[] = {{"03/31/2015", "03/01/2015", "MCO"},
               {"03/01/2015", "03/31/2015", "NOBODY"},
               {"not a date", "03/31/2015", "MCO"}};
  for (const auto& c : cases) {
    Output.Documents.clear();
    AnswerBilling(c.From, c.To, c.Agency);
    Run(Catalogue, "OtherActive1Click");
    EXPECT_EQ(Output.PageCount(), 0) << c.Agency;
    EXPECT_FALSE(Dialogs.Refusal().isEmpty()) << c.From << c.Agency;
  }
}

}  // namespace
