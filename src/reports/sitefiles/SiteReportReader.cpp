#include "reports/sitefiles/SiteReportReader.h"

#include "reports/sitefiles/SiteReportError.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <initializer_list>
#include <utility>

QString SiteReportMessage(const QString& file, int line, const QString& element,
                          const QString& text) {
  QString place = file;
  if (line > 0) place += QStringLiteral(", line ") + QString::number(line);
  if (!element.isEmpty()) place += QStringLiteral(", <") + element + QLatin1Char('>');
  return place + QStringLiteral(": ") + text;
}

namespace {

// Named display formats: a site writes the meaning, the engine gets its
// pattern, and a misspelt name is refused instead of printed literally.
const std::pair<const char*, const char*> kFormats[] = {
    {"text", ""},         {"date", "ddddd"},       {"datetime", "ddddd t"}, {"time", "t"},
    {"integer", "#,##0"}, {"decimal", "#,##0.00"}, {"money", "$#,##0.00"},
};

const std::pair<const char*, TSiteParamType> kParamTypes[] = {
    {"text", TSiteParamType::Text},         {"integer", TSiteParamType::Integer},
    {"decimal", TSiteParamType::Decimal},   {"date", TSiteParamType::Date},
    {"datetime", TSiteParamType::DateTime}, {"boolean", TSiteParamType::Boolean},
};

const QRegularExpression& NamePattern() {
  static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,63}$"));
  return pattern;
}

class TReader {
 public:
  TReader(const QByteArray& text, const QString& file) : FXml(text), FFile(file) {}

  TSiteReportFile Read() {
    TSiteReportFile report;
    report.FileName = FFile;
    // The prolog by hand: a document type declaration could declare
    // entities, and a report file has no use for one.
    while (!FXml.atEnd()) {
      const QXmlStreamReader::TokenType token = FXml.readNext();
      CheckSyntax();
      if (token == QXmlStreamReader::DTD)
        Fail(int(FXml.lineNumber()), QString(),
             QStringLiteral("a document type declaration is not allowed"));
      if (token == QXmlStreamReader::StartElement) break;
    }
    CheckSyntax();
    if (FXml.tokenType() != QXmlStreamReader::StartElement)
      Fail(0, QString(), QStringLiteral("the file holds no <report> element"));
    if (FXml.name() != QLatin1String("report"))
      Fail(Line(), Name(), QStringLiteral("the file must start with <report>"));
    ReadReport(report);
    while (!FXml.atEnd()) {
      const QXmlStreamReader::TokenType token = FXml.readNext();
      CheckSyntax();
      if (token == QXmlStreamReader::StartElement)
        Fail(Line(), Name(), QStringLiteral("nothing may follow </report>"));
    }
    return report;
  }

 private:
  [[noreturn]] void Fail(int line, const QString& element, const QString& text) const {
    throw ESiteReportError(SiteReportMessage(FFile, line, element, text));
  }
  void CheckSyntax() const {
    if (FXml.hasError())
      Fail(int(FXml.lineNumber()), QString(),
           QStringLiteral("not well-formed XML: ") + FXml.errorString());
  }
  int Line() const { return int(FXml.lineNumber()); }
  QString Name() const { return FXml.name().toString(); }

  // The next child element of the current one; false at its end tag.
  bool NextChild() {
    const bool found = FXml.readNextStartElement();
    CheckSyntax();
    if (!found) return false;
    if (++FElements > SiteReportReader::kMaxElements)
      Fail(
          Line(), Name(),
          QStringLiteral("the file has more than %1 elements").arg(SiteReportReader::kMaxElements));
    return true;
  }

  // Enters an element: counts the depth, refuses attributes it does not know.
  struct TDepth {
    explicit TDepth(TReader& r) : R(r) {
      if (++R.FDepth > SiteReportReader::kMaxDepth)
        R.Fail(R.Line(), R.Name(),
               QStringLiteral("elements are nested deeper than %1 levels")
                   .arg(SiteReportReader::kMaxDepth));
    }
    ~TDepth() { --R.FDepth; }
    TReader& R;
  };

  void Attributes(std::initializer_list<const char*> allowed) {
    for (const QXmlStreamAttribute& attribute : FXml.attributes()) {
      bool known = false;
      for (const char* name : allowed) known = known || attribute.name() == QLatin1String(name);
      if (!known)
        Fail(Line(), Name(),
             QStringLiteral("unknown attribute \"") + attribute.name().toString() +
                 QLatin1Char('"'));
    }
  }
  bool Has(const char* name) const { return FXml.attributes().hasAttribute(QLatin1String(name)); }
  QString Text(const char* name, const QString& fallback = QString()) const {
    return Has(name) ? FXml.attributes().value(QLatin1String(name)).toString() : fallback;
  }
  QString Required(const char* name) {
    const QString value = Text(name).trimmed();
    if (value.isEmpty())
      Fail(Line(), Name(),
           QStringLiteral("the attribute \"") + QLatin1String(name) +
               QStringLiteral("\" is required"));
    return value;
  }
  double Number(const char* name, double fallback, double low, double high) {
    if (!Has(name)) return fallback;
    bool ok = false;
    const double value = Text(name).trimmed().toDouble(&ok);
    if (!ok || value < low || value > high)
      Fail(Line(), Name(),
           QStringLiteral("\"") + QLatin1String(name) +
               QStringLiteral("\" must be a number from ") + QString::number(low) +
               QStringLiteral(" to ") + QString::number(high) + QStringLiteral(", not \"") +
               Text(name) + QLatin1Char('"'));
    return value;
  }
  bool Flag(const char* name, bool fallback = false) {
    if (!Has(name)) return fallback;
    const QString value = Text(name).trimmed().toLower();
    if (value == QLatin1String("yes") || value == QLatin1String("true")) return true;
    if (value == QLatin1String("no") || value == QLatin1String("false")) return false;
    Fail(Line(), Name(),
         QStringLiteral("\"") + QLatin1String(name) +
             QStringLiteral("\" must be yes or no, not \"") + Text(name) + QLatin1Char('"'));
  }
  template <typename T, size_t N>
  T Choice(const char* name, const std::pair<const char*, T> (&choices)[N], T fallback,
           const QString& what) {
    if (!Has(name)) return fallback;
    const QString value = Text(name).trimmed();
    QStringList known;
    for (const auto& [text, result] : choices) {
      if (value.compare(QLatin1String(text), Qt::CaseInsensitive) == 0) return result;
      known << QLatin1String(text);
    }
    Fail(Line(), Name(),
         QStringLiteral("unknown ") + what + QStringLiteral(" \"") + value +
             QStringLiteral("\" (known: ") + known.join(QStringLiteral(", ")) + QLatin1Char(')'));
  }
  QString FieldName(const char* attribute) {
    const QString value = Required(attribute);
    if (value.size() > 128) Fail(Line(), Name(), QStringLiteral("the field name is too long"));
    return value;
  }
  QString ElementText() {
    const QString text = FXml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    CheckSyntax();
    return text;
  }
  void NoChildren() {
    if (NextChild()) Fail(Line(), Name(), QStringLiteral("unknown element"));
  }

  void ReadReport(TSiteReportFile& report) {
    TDepth depth(*this);
    Attributes({"title", "paper", "orientation", "margins", "font-size"});
    report.Title = Required("title");
    static const std::pair<const char*, TSitePaper> papers[] = {
        {"letter", TSitePaper::Letter}, {"legal", TSitePaper::Legal}, {"a4", TSitePaper::A4}};
    report.Paper = Choice("paper", papers, TSitePaper::Letter, QStringLiteral("paper"));
    static const std::pair<const char*, bool> orientations[] = {{"portrait", false},
                                                                {"landscape", true}};
    report.Landscape = Choice("orientation", orientations, false, QStringLiteral("orientation"));
    report.MarginMm = Number("margins", 6.35, 0, 50);
    report.Points = Number("font-size", 8, 4, 72);
    bool statement = false;
    bool layout = false;
    bool parameters = false;
    while (NextChild()) {
      const QString name = Name();
      if (name == QLatin1String("parameters") && !parameters) {
        parameters = true;
        ReadParameters(report);
      } else if (name == QLatin1String("statement") && !statement) {
        statement = true;
        TDepth inner(*this);
        Attributes({});
        report.SqlLine = Line();
        report.Sql = ElementText().trimmed();
        if (report.Sql.isEmpty())
          Fail(report.SqlLine, name, QStringLiteral("the statement is empty"));
      } else if (name == QLatin1String("layout") && !layout) {
        layout = true;
        ReadLayout(report);
      } else if (name == QLatin1String("parameters") || name == QLatin1String("statement") ||
                 name == QLatin1String("layout")) {
        Fail(Line(), name, QStringLiteral("given twice"));
      } else {
        Fail(Line(), name, QStringLiteral("unknown element"));
      }
    }
    if (!statement)
      Fail(0, QStringLiteral("report"), QStringLiteral("the report has no <statement>"));
    if (!layout) Fail(0, QStringLiteral("report"), QStringLiteral("the report has no <layout>"));
  }

  void ReadParameters(TSiteReportFile& report) {
    TDepth depth(*this);
    Attributes({});
    while (NextChild()) {
      if (Name() != QLatin1String("parameter"))
        Fail(Line(), Name(), QStringLiteral("unknown element"));
      TDepth inner(*this);
      Attributes({"name", "type", "caption", "default"});
      TSiteParameter parameter;
      parameter.Line = Line();
      parameter.Name = Required("name");
      if (!NamePattern().match(parameter.Name).hasMatch())
        Fail(Line(), Name(),
             QStringLiteral("\"") + parameter.Name +
                 QStringLiteral("\" is no parameter name (letters, digits, _)"));
      if (report.FindParameter(parameter.Name))
        Fail(Line(), Name(),
             QStringLiteral("the parameter \"") + parameter.Name +
                 QStringLiteral("\" is declared twice"));
      parameter.Type =
          Choice("type", kParamTypes, TSiteParamType::Text, QStringLiteral("parameter type"));
      parameter.Caption = Text("caption", parameter.Name);
      if (Has("default")) parameter.Default = Text("default");
      NoChildren();
      report.Parameters.push_back(parameter);
    }
  }

  void ReadLayout(TSiteReportFile& report) {
    TDepth depth(*this);
    Attributes({});
    while (NextChild()) {
      const QString name = Name();
      if (name == QLatin1String("title-block")) {
        ReadTitleBlock(report);
      } else if (name == QLatin1String("captions")) {
        ReadCaptions(report);
      } else if (name == QLatin1String("page-header")) {
        ReadBand(report.PageHeader);
      } else if (name == QLatin1String("group")) {
        ReadGroup(report);
      } else if (name == QLatin1String("detail")) {
        ReadBand(report.Detail);
      } else if (name == QLatin1String("summary")) {
        ReadBand(report.Summary);
      } else if (name == QLatin1String("page-footer")) {
        TDepth inner(*this);
        Attributes({});
        report.StandardPageFooter = true;
        NoChildren();
      } else {
        Fail(Line(), name, QStringLiteral("unknown band"));
      }
    }
    if (!report.Detail.Present)
      Fail(0, QStringLiteral("layout"), QStringLiteral("the layout has no <detail> band"));
  }

  void ReadTitleBlock(TSiteReportFile& report) {
    TDepth depth(*this);
    if (report.TitleBlock.Present) Fail(Line(), Name(), QStringLiteral("given twice"));
    Attributes({"facility-field", "range-from", "range-to"});
    report.TitleBlock.Present = true;
    report.TitleBlock.Line = Line();
    report.TitleBlock.FacilityField = Text("facility-field").trimmed();
    report.TitleBlock.RangeFrom = Text("range-from").trimmed();
    report.TitleBlock.RangeTo = Text("range-to").trimmed();
    for (const QString& name : {report.TitleBlock.RangeFrom, report.TitleBlock.RangeTo})
      if (!name.isEmpty() && !report.FindParameter(name))
        Fail(Line(), Name(),
             QStringLiteral("unknown parameter \"") + name +
                 QStringLiteral("\" (declare it in <parameters> first)"));
    NoChildren();
  }

  void ReadCaptions(TSiteReportFile& report) {
    TDepth depth(*this);
    Attributes({});
    report.CaptionsLine = Line();
    while (NextChild()) {
      if (Name() != QLatin1String("caption"))
        Fail(Line(), Name(), QStringLiteral("unknown element"));
      TDepth inner(*this);
      Attributes({"x", "width", "align"});
      TSiteCaption caption;
      caption.X = Number("x", 0, 0, 1000);
      caption.Width = Number("width", 20, 1, 1000);
      caption.Align = Alignment();
      caption.Text = ElementText().trimmed().replace(QStringLiteral("\\n"), QStringLiteral("\n"));
      report.Captions.push_back(caption);
    }
  }

  void ReadGroup(TSiteReportFile& report) {
    TDepth depth(*this);
    Attributes({"break", "keep-together", "new-page", "reprint-header"});
    TSiteGroup group;
    group.Line = Line();
    group.BreakField = FieldName("break");
    group.KeepTogether = Flag("keep-together");
    group.NewPage = Flag("new-page");
    group.ReprintHeader = Flag("reprint-header");
    while (NextChild()) {
      if (Name() == QLatin1String("header") && !group.Header.Present)
        ReadBand(group.Header);
      else if (Name() == QLatin1String("footer") && !group.Footer.Present)
        ReadBand(group.Footer);
      else
        Fail(Line(), Name(), QStringLiteral("unknown band"));
    }
    report.Groups.push_back(std::move(group));
  }

  Qt::Alignment Alignment() {
    static const std::pair<const char*, Qt::Alignment> aligns[] = {
        {"left", Qt::AlignLeft}, {"right", Qt::AlignRight}, {"center", Qt::AlignHCenter}};
    return Choice("align", aligns, Qt::Alignment(Qt::AlignLeft), QStringLiteral("alignment"));
  }

  void ReadBand(TSiteBand& band) {
    TDepth depth(*this);
    if (band.Present) Fail(Line(), Name(), QStringLiteral("given twice"));
    Attributes({"height"});
    band.Present = true;
    band.Line = Line();
    band.Height = Number("height", 4, 0.5, 300);
    while (NextChild()) band.Items.push_back(ReadItem());
  }

  TSiteItem ReadItem() {
    TDepth depth(*this);
    static const std::pair<const char*, TSiteItemKind> kinds[] = {
        {"label", TSiteItemKind::Label},     {"field", TSiteItemKind::Field},
        {"sum", TSiteItemKind::Sum},         {"count", TSiteItemKind::Count},
        {"picture", TSiteItemKind::Picture}, {"barcode", TSiteItemKind::Barcode},
        {"rule", TSiteItemKind::Rule},
    };
    TSiteItem item;
    item.Element = Name();
    item.Line = Line();
    bool known = false;
    for (const auto& [text, kind] : kinds)
      if (item.Element == QLatin1String(text)) {
        item.Kind = kind;
        known = true;
      }
    if (!known) Fail(Line(), item.Element, QStringLiteral("unknown element"));

    switch (item.Kind) {
      case TSiteItemKind::Rule: {
        Attributes({"y", "style", "weight"});
        static const std::pair<const char*, TSiteRuleStyle> styles[] = {
            {"solid", TSiteRuleStyle::Solid},
            {"dotted", TSiteRuleStyle::Dotted},
            {"dashed", TSiteRuleStyle::Dashed},
            {"double", TSiteRuleStyle::Double}};
        item.Y = Number("y", 0, 0, 300);
        item.RuleStyle =
            Choice("style", styles, TSiteRuleStyle::Solid, QStringLiteral("rule style"));
        item.WeightPt = Number("weight", 0.75, 0.1, 10);
        NoChildren();
        return item;
      }
      case TSiteItemKind::Picture:
      case TSiteItemKind::Barcode:
        Attributes({"field", "x", "y", "width", "height"});
        item.Field = FieldName("field");
        Box(item);
        NoChildren();
        return item;
      case TSiteItemKind::Label:
        Attributes({"x", "y", "width", "height", "align", "bold", "italic", "size", "wrap"});
        Box(item);
        Style(item);
        item.Text = ElementText();
        return item;
      case TSiteItemKind::Field:
      case TSiteItemKind::Sum:
      case TSiteItemKind::Count:
        if (item.Kind == TSiteItemKind::Count)
          Attributes({"x", "y", "width", "height", "align", "bold", "italic", "size", "format"});
        else
          Attributes({"name", "field", "x", "y", "width", "height", "align", "bold", "italic",
                      "size", "wrap", "format", "blank-when-zero"});
        if (item.Kind == TSiteItemKind::Field) item.Field = FieldName("name");
        if (item.Kind == TSiteItemKind::Sum) item.Field = FieldName("field");
        if (item.Kind == TSiteItemKind::Field && Has("field"))
          Fail(Line(), item.Element,
               QStringLiteral("unknown attribute \"field\" (a <field> takes \"name\")"));
        if (item.Kind == TSiteItemKind::Sum && Has("name"))
          Fail(Line(), item.Element,
               QStringLiteral("unknown attribute \"name\" (a <sum> takes \"field\")"));
        Box(item);
        Style(item);
        item.BlankWhenZero = Flag("blank-when-zero");
        {
          const QString fallback = item.Kind == TSiteItemKind::Field ? QStringLiteral("text")
                                   : item.Kind == TSiteItemKind::Sum ? QStringLiteral("decimal")
                                                                     : QStringLiteral("integer");
          item.DisplayFormat = FormatPattern(Has("format") ? Text("format").trimmed() : fallback);
        }
        NoChildren();
        return item;
    }
    return item;
  }

  QString FormatPattern(const QString& name) {
    QStringList known;
    for (const auto& [text, pattern] : kFormats) {
      if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0)
        return QLatin1String(pattern);
      known << QLatin1String(text);
    }
    Fail(Line(), Name(),
         QStringLiteral("unknown format \"") + name + QStringLiteral("\" (known: ") +
             known.join(QStringLiteral(", ")) + QLatin1Char(')'));
  }

  void Box(TSiteItem& item) {
    item.X = Number("x", 0, 0, 1000);
    item.Y = Number("y", 0.3, 0, 300);
    const bool picture = item.Kind == TSiteItemKind::Picture || item.Kind == TSiteItemKind::Barcode;
    item.Width = Number("width", picture ? 30 : 20, 0.5, 1000);
    item.Height = Number("height", picture ? 10 : 3.5, 0.5, 300);
  }

  void Style(TSiteItem& item) {
    item.Align = Alignment();
    item.Bold = Flag("bold");
    item.Italic = Flag("italic");
    item.Wrap = Flag("wrap");
    item.Points = Number("size", 0, 4, 72);
  }

  QXmlStreamReader FXml;
  QString FFile;
  int FDepth = 0;
  int FElements = 0;
};

}  // namespace

namespace SiteReportReader {

TSiteReportFile Parse(const QByteArray& text, const QString& fileName) {
  if (text.size() > kMaxFileBytes)
    throw ESiteReportError(
        SiteReportMessage(fileName, 0, QString(),
                          QStringLiteral("the file is larger than %1 bytes").arg(kMaxFileBytes)));
  return TReader(text, fileName).Read();
}

TSiteReportFile Load(const QString& fileName) {
  QFile file(fileName);
  const QFileInfo info(fileName);
  if (!info.isFile() || !file.open(QIODevice::ReadOnly))
    throw ESiteReportError(SiteReportMessage(fileName, 0, QString(),
                                             QStringLiteral("the report file cannot be read")));
  // Checked before reading, so a huge file is never taken into memory.
  if (info.size() > kMaxFileBytes)
    throw ESiteReportError(
        SiteReportMessage(fileName, 0, QString(),
                          QStringLiteral("the file is larger than %1 bytes").arg(kMaxFileBytes)));
  return Parse(file.read(kMaxFileBytes + 1), fileName);
}

}  // namespace SiteReportReader
