#include "reports/engine/SpreadsheetFormats.h"

#include <gtest/gtest.h>

namespace {

struct TFormatCase {
  QString Display;
  double Serial;
  QString Spreadsheet;
};

TEST(SpreadsheetFormatsTest, DatePatternsReadAsTheReportPrintedThem) {
  const TFormatCase cases[] = {
      {"ddddd", 45293, "mm/dd/yyyy"},
      {"t", 0.5, "hh:mm AM/PM"},
      {"ddddd t", 45293.5, "mm/dd/yyyy hh:mm AM/PM"},
      {"c", 45293.5, "mm/dd/yyyy hh:mm:ss AM/PM"},
      {"mm/dd/yyyy hh:nn", 45293.5, "mm/dd/yyyy hh:mm"},
      {"dddd, mmmm d", 45293, "dddd, mmmm d"},
      {"yyyy 'at' h:nn am/pm", 45293, "yyyy \"at\" h:mm AM/PM"},
      {"", 45293, "mm/dd/yyyy"},
      {"", 45293.25, "mm/dd/yyyy hh:mm:ss AM/PM"},
      {"", 0.25, "hh:mm:ss AM/PM"},
  };
  for (const TFormatCase& c : cases)
    EXPECT_EQ(SpreadsheetDateFormat(c.Display, c.Serial), c.Spreadsheet) << c.Display.toStdString();
}

TEST(SpreadsheetFormatsTest, NumberAndMoneyFormats) {
  EXPECT_EQ(SpreadsheetNumberFormat("#,##0.00"), "#,##0.00");
  EXPECT_EQ(SpreadsheetNumberFormat("0.0 days"), "0.0 \"days\"");
  EXPECT_EQ(SpreadsheetNumberFormat(""), "");
  EXPECT_EQ(SpreadsheetMoneyFormat(), "\"$\"#,##0.00;-\"$\"#,##0.00");
  TFormatSettings euro;
  euro.CurrencyString = "EUR ";
  euro.CurrencyDecimals = 0;
  EXPECT_EQ(SpreadsheetMoneyFormat(euro), "\"EUR \"#,##0;-\"EUR \"#,##0");
}

TEST(SpreadsheetFormatsTest, SerialsFollowTheSpreadsheetsCalendar) {
  double out = 0;
  EXPECT_TRUE(SpreadsheetSerial(45293, out));
  EXPECT_EQ(out, 45293);
  EXPECT_TRUE(SpreadsheetSerial(61, out));  // 1 March 1900
  EXPECT_EQ(out, 61);
  EXPECT_TRUE(SpreadsheetSerial(2, out));  // 1 January 1900
  EXPECT_EQ(out, 1);
  EXPECT_TRUE(SpreadsheetSerial(0.75, out));  // a time of day alone
  EXPECT_EQ(out, 0.75);
  EXPECT_FALSE(SpreadsheetSerial(-5, out));
  EXPECT_FALSE(SpreadsheetSerial(1.5, out));  // 31 December 1899, noon
}

}  // namespace
