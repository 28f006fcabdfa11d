#include "reports/sitefiles/SiteReportError.h"
#include "reports/sitefiles/SiteReportReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A small valid file; `layout` replaces the layout's inside and `extra`
// goes before the statement.
QByteArray File(const QByteArray& layout = "<detail><field name=\"BOOKNO\"/></detail>",
                const QByteArray& extra = "") {
  return "<?xml version=\"1.0\"?>\n"
         "<report title=\"T\">\n" +
         extra +
         "  <statement>SELECT BOOKNO FROM JAILBOOK</statement>\n"
         "  <layout>\n" +
         layout +
         "\n  </layout>\n"
         "</report>\n";
}

QString ErrorOf(const QByteArray& text) {
  try {
    SiteReportReader::Parse(text, QStringLiteral("site.xml"));
  } catch (const ESiteReportError& e) {
    return e.Message();
  }
  return QStringLiteral("no error");
}

TEST(SiteReportReaderTest, ReadsEveryPartOfTheVocabulary) {
  const TSiteReportFile report = SiteReportReader::Parse(
      "<report title=\"Census\" paper=\"legal\" orientation=\"landscape\" margins=\"10\" "
      "font-size=\"9\">\n"
      "<parameters><parameter name=\"From\" type=\"datetime\" caption=\"From date\"/>"
      "<parameter name=\"Fac\" default=\"MAIN\"/></parameters>\n"
      "<statement><![CDATA[SELECT A FROM B WHERE X >= :From AND F = :Fac]]></statement>\n"
      "<layout><title-block facility-field=\"FACILITY\" range-from=\"From\"/>"
      "<captions><caption x=\"5\" width=\"30\" align=\"right\">Two\\nLines</caption></captions>"
      "<group break=\"CLASS\" keep-together=\"yes\" new-page=\"no\"><header height=\"5\">"
      "<field name=\"CLASS\" bold=\"yes\"/></header><footer><count format=\"integer\"/>"
      "<sum field=\"DAYS\" format=\"money\"/></footer></group>\n"
      "<detail height=\"12\"><field name=\"BOOKDATE\" format=\"date\" x=\"1\" y=\"2\" width=\"3\" "
      "height=\"4\"/><picture field=\"PHOTO\"/><barcode field=\"BOOKNO\"/>"
      "<label wrap=\"yes\">Text</label><rule y=\"11\" style=\"dotted\"/></detail>"
      "<summary><count/></summary><page-footer/></layout></report>",
      QStringLiteral("census.xml"));
  EXPECT_EQ(report.Title, "Census");
  EXPECT_EQ(report.Paper, TSitePaper::Legal);
  EXPECT_TRUE(report.Landscape);
  EXPECT_DOUBLE_EQ(report.MarginMm, 10);
  ASSERT_EQ(report.Parameters.size(), 2u);
  EXPECT_EQ(report.Parameters[0].Type, TSiteParamType::DateTime);
  EXPECT_EQ(report.Parameters[1].Default.value_or("-"), "MAIN");
  EXPECT_EQ(report.SqlLine, 3);
  EXPECT_EQ(report.TitleBlock.FacilityField, "FACILITY");
  ASSERT_EQ(report.Captions.size(), 1u);
  EXPECT_EQ(report.Captions[0].Text, "Two\nLines");
  ASSERT_EQ(report.Groups.size(), 1u);
  EXPECT_TRUE(report.Groups[0].KeepTogether);
  EXPECT_EQ(report.Groups[0].Footer.Items.size(), 2u);
  EXPECT_EQ(report.Groups[0].Footer.Items[1].DisplayFormat, "$#,##0.00");
  ASSERT_EQ(report.Detail.Items.size(), 5u);
  EXPECT_EQ(report.Detail.Items[0].DisplayFormat, "ddddd");
  EXPECT_EQ(report.Detail.Items[0].Line, 5);
  EXPECT_EQ(report.Detail.Items[2].Kind, TSiteItemKind::Barcode);
  EXPECT_TRUE(report.Summary.Present);
  EXPECT_TRUE(report.StandardPageFooter);
}

struct TBadCase {
  const char* Name;
  QByteArray Text;
  QString Expected;  // the whole message must contain this
};

TEST(SiteReportReaderTest, FaultsNameTheFileTheLineAndTheElement) {
  const TBadCase cases[] = {
      {"syntax", "<report title=\"T\">\n<statement>SELECT 1</statement>\n<layout>\n</report>",
       "site.xml, line 4: not well-formed XML"},
      {"unknown band", File("<details/>"), "site.xml, line 5, <details>: unknown band"},
      {"unknown element in a band", File("<detail>\n<feild name=\"A\"/></detail>"),
       "site.xml, line 6, <feild>: unknown element"},
      {"unknown format", File("<detail><field name=\"A\" format=\"dat\"/></detail>"),
       "site.xml, line 5, <field>: unknown format \"dat\" (known: text, date"},
      {"unknown parameter type",
       File("",
            "<parameters><parameter name=\"P\" type=\"money\"/>"
            "</parameters>\n"),
       "site.xml, line 3, <parameter>: unknown parameter type \"money\""},
      {"unknown attribute", File("<detail height=\"4\" colour=\"red\"/>"),
       "site.xml, line 5, <detail>: unknown attribute \"colour\""},
      {"bad number", File("<detail><field name=\"A\" x=\"ten\"/></detail>"),
       "<field>: \"x\" must be a number from 0 to 1000, not \"ten\""},
      {"no detail", File("<summary/>"), "<layout>: the layout has no <detail> band"},
      {"no statement", "<report title=\"T\"><layout><detail/></layout></report>",
       "the report has no <statement>"},
      {"no title", "<report><statement>SELECT 1</statement></report>",
       "<report>: the attribute \"title\" is required"},
      {"other root", "<html/>", "site.xml, line 1, <html>: the file must start with <report>"},
      {"range of no parameter", File("<title-block range-from=\"From\"/><detail/>"),
       "<title-block>: unknown parameter \"From\""},
      {"parameter twice",
       File("",
            "<parameters><parameter name=\"P\"/><parameter name=\"p\"/>"
            "</parameters>"),
       "the parameter \"p\" is declared twice"},
      // A document type could declare entities that expand without bound.
      {"document type",
       "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY a \"aaaa\">]>\n<report title=\"&a;\"/>",
       "a document type declaration is not allowed"},
      // Refused at the first level the vocabulary does not have.
      {"deep nesting",
       File("<group break=\"A\">" + QByteArray("<group break=\"A\">").repeated(20000) +
            QByteArray("</group>").repeated(20001) + "<detail/>"),
       "site.xml, line 5, <group>: unknown band"},
  };
  for (const TBadCase& c : cases) {
    const QString message = ErrorOf(c.Text);
    EXPECT_TRUE(message.contains(c.Expected)) << c.Name << ": " << message.toStdString();
  }
}

TEST(SiteReportReaderTest, AHugeFileIsRefusedUnread) {
  QTemporaryDir dir;
  const QString name = dir.filePath(QStringLiteral("huge.xml"));
  QFile file(name);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(File("<detail>" + QByteArray("<!-- padding -->\n").repeated(80000) + "</detail>"));
  file.close();
  try {
    SiteReportReader::Load(name);
    FAIL() << "loaded";
  } catch (const ESiteReportError& e) {
    EXPECT_EQ(e.Message(), name + QStringLiteral(": the file is larger than 1048576 bytes"));
  }
}

TEST(SiteReportReaderTest, AMissingFileIsNamed) {
  try {
    SiteReportReader::Load(QStringLiteral("/nonexistent/x.xml"));
    FAIL() << "loaded";
  } catch (const ESiteReportError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("/nonexistent/x.xml: the report file cannot be read"));
  }
}

TEST(SiteReportReaderTest, ManyElementsAreRefused) {
  EXPECT_TRUE(ErrorOf(File("<detail>" + QByteArray("<rule/>").repeated(6000) + "</detail>"))
                  .contains("more than 5000 elements"));
}

}  // namespace
