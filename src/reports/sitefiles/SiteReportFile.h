#pragma once

#include <qnamespace.h>
#include <QString>

#include <optional>
#include <vector>

// A site report file as read: what the report asks, the statement it runs
// and its layout in the engine's vocabulary. Every part keeps the line it
// was written on, so a fault found later (a field the statement does not
// return) still names the place in the file.

enum class TSiteParamType { Text, Integer, Decimal, Date, DateTime, Boolean };

struct TSiteParameter {
  QString Name;
  TSiteParamType Type = TSiteParamType::Text;
  QString Caption;
  std::optional<QString> Default;
  int Line = 0;
};

enum class TSiteItemKind { Label, Field, Sum, Count, Picture, Barcode, Rule };
enum class TSiteRuleStyle { Solid, Dotted, Dashed, Double };

// One component of a band. Positions and sizes in millimetres.
struct TSiteItem {
  TSiteItemKind Kind = TSiteItemKind::Label;
  QString Element;  // as written, for messages
  int Line = 0;
  QString Text;   // label caption
  QString Field;  // field, sum, picture, bar code
  double X = 0;
  double Y = 0.3;
  double Width = 20;
  double Height = 3.5;
  // Display format as the engine takes it (from the named format).
  QString DisplayFormat;
  Qt::Alignment Align = Qt::AlignLeft;
  double Points = 0;  // 0: the layout's size
  bool Bold = false;
  bool Italic = false;
  bool Wrap = false;
  bool BlankWhenZero = false;
  TSiteRuleStyle RuleStyle = TSiteRuleStyle::Solid;
  double WeightPt = 0.75;
};

struct TSiteBand {
  bool Present = false;
  double Height = 4;
  int Line = 0;
  std::vector<TSiteItem> Items;
};

struct TSiteGroup {
  QString BreakField;
  int Line = 0;
  bool KeepTogether = false;
  bool NewPage = false;
  bool ReprintHeader = false;
  TSiteBand Header;
  TSiteBand Footer;
};

struct TSiteCaption {
  QString Text;
  double X = 0;
  double Width = 20;
  Qt::Alignment Align = Qt::AlignLeft;
};

// The agency heading every built-in report prints, by reference.
struct TSiteTitleBlock {
  bool Present = false;
  int Line = 0;
  QString FacilityField;  // the report's own rows; empty: no facility line
  QString RangeFrom;      // parameter names; empty: no range line
  QString RangeTo;
};

enum class TSitePaper { Letter, Legal, A4 };

struct TSiteReportFile {
  QString FileName;
  QString Title;
  TSitePaper Paper = TSitePaper::Letter;
  bool Landscape = false;
  double MarginMm = 6.35;
  double Points = 8;
  std::vector<TSiteParameter> Parameters;
  QString Sql;
  int SqlLine = 0;
  TSiteTitleBlock TitleBlock;
  TSiteBand PageHeader;
  std::vector<TSiteCaption> Captions;
  int CaptionsLine = 0;
  std::vector<TSiteGroup> Groups;
  TSiteBand Detail;
  TSiteBand Summary;
  bool StandardPageFooter = false;

  const TSiteParameter* FindParameter(const QString& name) const {
    for (const TSiteParameter& p : Parameters)
      if (p.Name.compare(name, Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
  }
};
