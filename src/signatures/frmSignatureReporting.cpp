/*
 * A modal signing dialog that shows a generated report in a preview above a scrollable row of
 * signature-pad boxes. ReadConfiguration loads the report's settings and creates one box for each
 * configured signature field that is not excluded. SetReport then generates the document once and
 * hands it to the preview. FormShow runs on the first show, decides whether signing is possible
 * and focuses the first box; Next and Previous cycle focus between boxes. Save checks that every
 * box is accepted, then passes per-box callbacks and report refresh and write callbacks to
 * SaveSignedDocument. The dialog closes only after Cancel or a successful save sets
 * FClosingByCancel.
 */
#include "signatures/frmSignatureReporting.h"

#include "core/Exception.h"
#include "core/UserPrompts.h"
#include "reports/engine/PdfDevice.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportGenerator.h"
#include "reports/framework/preview/faReportPreviewer.h"
#include "reports/framework/run/ReportOutput.h"
#include "session/RunContext.h"
#include "session/dmJailAdminReports.h"
#include "signatures/SignaturePad.h"
#include "signatures/SignatureSave.h"
#include "signatures/SignatureScript.h"
#include "signatures/dmSignatures.h"
#include "signatures/fraSignatureBase.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// FormShow and SaveClick both give Cancel this caption, and SaveClick compares Cancel's text
// against it to decide whether Save is enabled again, so the same string must be used in all three
// places.
const QString kCloseCaption = QStringLiteral("&Close");
// Share of the splitter height given to the report when the signature pane is open, against
// kClosedPercent when it is closed; the splitterMoved handler treats any handle position below
// kClosedPercent as open.
constexpr int kOpenPercent = 73;
constexpr int kClosedPercent = 99;

}  // namespace

TfrmSignatureReporting::TfrmSignatureReporting(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Signature Reports"));
  resize(1024, 740);
  // Left only through Cancel.
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  auto* layout = new QVBoxLayout(this);
  SplitSignatures = new QSplitter(Qt::Vertical, this);
  SplitSignatures->setChildrenCollapsible(true);
  // The label shows a waiting text until a document exists; the previewer is laid over it in a
  // zero-margin layout, and SetReport clears the text once the preview has a document.
  pnlReport = new QLabel(QStringLiteral("Generating Report..."), SplitSignatures);
  pnlReport->setAlignment(Qt::AlignCenter);
  auto* reportLayout = new QVBoxLayout(pnlReport);
  reportLayout->setContentsMargins(0, 0, 0, 0);
  fraReportPreviewer = new TfraReportPreviewer(pnlReport);
  reportLayout->addWidget(fraReportPreviewer);
  sbSignatures = new QScrollArea(SplitSignatures);
  sbSignatures->setWidgetResizable(true);
  // Boxes are added after the leading stretch, so in this horizontal row they gather at the right
  // end of the scroll area.
  FFrameHost = new QWidget;
  FFrameLayout = new QHBoxLayout(FFrameHost);
  FFrameLayout->addStretch();
  sbSignatures->setWidget(FFrameHost);
  SplitSignatures->addWidget(pnlReport);
  SplitSignatures->addWidget(sbSignatures);
  SplitSignatures->setStretchFactor(1, 0);
  // The bar is locked: only the hot spot opens and closes the pane.
  SplitSignatures->handle(1)->installEventFilter(this);
  // The hot spot is a child of the splitter handle, so it moves with the bar; SetSignaturesVisible
  // points its arrow down while the pane is open and up while it is closed.
  HotSpot = new QToolButton(SplitSignatures->handle(1));
  HotSpot->setArrowType(Qt::DownArrow);
  HotSpot->setFixedSize(40, 8);
  connect(HotSpot, &QToolButton::clicked, this,
          [this] { SetSignaturesVisible(!FSignaturesVisible); });
  // Keeps FSignaturesVisible in step whenever the splitter reports a move. With a 700-pixel
  // splitter, a handle at 690 gives 98 percent, which is still open; a handle at 693 gives 99
  // percent, which counts as closed. The max with 1 avoids dividing by zero before the widget has
  // a height.
  connect(SplitSignatures, &QSplitter::splitterMoved, this, [this](int position, int) {
    const int total = std::max(1, SplitSignatures->height());
    FSignaturesVisible = position * 100 / total < kClosedPercent;
  });
  layout->addWidget(SplitSignatures, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  pbPrevious = new QPushButton(QStringLiteral("< &Previous"), this);
  pbNext = new QPushButton(QStringLiteral("&Next >"), this);
  pbSave = new QPushButton(QStringLiteral("&Save"), this);
  pbCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  // FormShow shows Previous and Next only when there are two or more boxes.
  pbPrevious->hide();
  pbNext->hide();
  for (QPushButton* b : {pbPrevious, pbNext, pbSave, pbCancel}) buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(pbPrevious, &QPushButton::clicked, this, &TfrmSignatureReporting::PreviousClick);
  connect(pbNext, &QPushButton::clicked, this, &TfrmSignatureReporting::NextClick);
  connect(pbSave, &QPushButton::clicked, this, &TfrmSignatureReporting::SaveClick);
  connect(pbCancel, &QPushButton::clicked, this, &TfrmSignatureReporting::CancelClick);

  // Each row binds one dialog action to a box method. Triggering it calls that method with true on
  // whichever box has focus, and does nothing when no box has focus. Both the Alt chord and the
  // bare letter trigger the action.
  struct TFormAction {
    QAction** Target;
    const char* Text;
    const char* Alt;
    const char* Key;
    void (TfraSignatureBase::*Press)(bool);
  };
  const TFormAction actions[] = {
      {&actEdit, "Edit", "Alt+E", "E", &TfraSignatureBase::Edit},
      {&actAccept, "Accept", "Alt+A", "A", &TfraSignatureBase::Accept},
      {&actClear, "Clear", "Alt+R", "R", &TfraSignatureBase::Clear},
  };
  for (const TFormAction& item : actions) {
    auto* action = new QAction(QString::fromLatin1(item.Text), this);
    action->setShortcuts(
        {QKeySequence(QString::fromLatin1(item.Alt)), QKeySequence(QString::fromLatin1(item.Key))});
    // The member pointer is captured by value because item does not outlive the loop iteration.
    connect(action, &QAction::triggered, this, [this, press = item.Press] {
      if (TfraSignatureBase* frame = FocusedFrame()) (frame->*press)(true);
    });
    // Added to the dialog itself, so the shortcuts stay active while focus is inside any box of
    // this window.
    addAction(action);
    *item.Target = action;
  }
  // FSignaturesVisible starts true, so the report gets the open share here.
  ApplySplitter();
}

// Runs while FDocument still holds the document the preview was given. The preview is a Qt child,
// so the QDialog base deletes it only after the members, including FDocument, have been destroyed.
TfrmSignatureReporting::~TfrmSignatureReporting() {
  if (fraReportPreviewer) fraReportPreviewer->Reset();
}

// Sizes are given against a nominal total of 1000, and QSplitter distributes them in proportion to
// its real height. Open gives 730 and 270; closed gives 990 and 10.
void TfrmSignatureReporting::ApplySplitter() {
  const int total = 1000;
  const int top = (FSignaturesVisible ? kOpenPercent : kClosedPercent) * total / 100;
  SplitSignatures->setSizes({top, total - top});
}

// Returns early when nothing changes, so the arrow and the splitter sizes are touched only on a
// real change.
void TfrmSignatureReporting::SetSignaturesVisible(bool visible) {
  if (visible == FSignaturesVisible) return;
  FSignaturesVisible = visible;
  HotSpot->setArrowType(visible ? Qt::DownArrow : Qt::UpArrow);
  ApplySplitter();
}

// Rejects any device value other than the pad type before making anything. When the store exists,
// both configured columns are checked before the box is made, so a failing record leaves no
// half-built box. The exception stops ReadConfiguration at this record, so later records get no
// box. The number argument gives each box a distinct object name.
void TfrmSignatureReporting::CreateFrame(const TKsSignatureFrame& record, int number) {
  if (record.DeviceValue != static_cast<int>(TksSignatureDeviceType::sdtTopaz1By5))
    throw Exception(QStringLiteral(
        "Error creating signatures for the report.  The signature capture device is unknown.  "
        "Please contact support."));
  // Column names from the configuration are used only when the signature
  // table has them.
  if (dtmSignatures) {
    for (const QString& column : {record.SignatureFieldName, record.BindingFieldName})
      if (!dtmSignatures->HasSignatureColumn(column))
        throw Exception(QStringLiteral("Field '%1' not found").arg(column));
  }
  // FFrames holds non-owning pointers. The box is parented to the host widget, which the scroll
  // area owns, so Qt deletes the boxes with the dialog.
  auto* frame = new TfraSignatureBase(FFrameHost, record.ComPort);
  frame->setObjectName(QStringLiteral("fraSignatureTopaz1By5") + QString::number(number));
  FFrameLayout->addWidget(frame);
  frame->SetCaptureLabelCaption(record.SignatureCaption);
  // When a box reports itself selected, every other box is deselected, so at most one box is
  // selected at a time.
  frame->FUpdateSelected = [this](TfraSignatureBase* sender) { LeaveSignatureFrame(sender); };
  frame->FSignatureField = record.SignatureFieldName;
  frame->FBindingField = record.BindingFieldName;
  frame->FSignatureType = record.SignatureType;
  frame->FSignaturePosition = record.SignaturePosition;
  FFrames.push_back(frame);
}

// Creates the shared signature store on first use, reads the report's settings, checks them, then
// builds the records and their boxes. FShowAddSignatureFrameError is assigned only after
// ReportConfiguration returns. It starts false, so a failure while reading the configuration
// itself is caught silently.
void TfrmSignatureReporting::ReadConfiguration(const QString& reportKey,
                                               const std::vector<int>& excludedPositions) {
  FExcludedPositions = excludedPositions;
  try {
    if (!dtmSignatures) dtmSignatures = new TdtmSignatures();
    const TSignatureReportRow config = dtmSignatures->ReportConfiguration(reportKey);
    FReportName = config.ReportName;
    FShowAddSignatureFrameError = config.ShowSignatureFrameError;
    // Only the first character is kept, upper-cased, and an empty value means 'R'; for example
    // "rb" gives 'R'.
    FReportDesigner =
        config.ReportDesigner.isEmpty() ? QLatin1Char('R') : config.ReportDesigner.at(0).toUpper();
    // When no configuration row is found, the export type and designer checks are skipped and
    // FExportType keeps its default.
    if (config.Found) {
      bool ok = false;
      // The value is trimmed and parsed as an integer: " 1 " gives 1. Text such as "x", or a
      // number outside 0 to 2 such as 3, is rejected before the separate check that only PDF can
      // be written.
      const int type = config.ExportType.toString().trimmed().toInt(&ok);
      if (!ok || type < 0 || type > 2)
        throw Exception(
            QStringLiteral("The export type \"%1\" is unknown.").arg(config.ExportType.toString()));
      FExportType = static_cast<SignatureFiles::TksExportFileType>(type);
      // Only the PDF writer exists here, and only this program's engine.
      if (FExportType != SignatureFiles::TksExportFileType::eftPDF)
        throw Exception(QStringLiteral("The export type %1 cannot be written.").arg(type));
      if (FReportDesigner != QLatin1Char('R'))
        throw Exception(QStringLiteral("Reports of the designer \"%1\" cannot be shown here.")
                            .arg(FReportDesigner));
    }
    // All records are gathered first and boxes are made afterwards. A row whose Pos appears in
    // excludedPositions gets no record.
    std::vector<TKsSignatureFrame> records;
    for (const TSignatureFieldRow& row : dtmSignatures->SignatureFields()) {
      if (std::find(excludedPositions.begin(), excludedPositions.end(), row.Pos) !=
          excludedPositions.end())
        continue;
      TKsSignatureFrame record;
      record.DeviceValue = row.DeviceType;
      record.SignatureCaption = row.Caption;
      record.SignatureFieldName = row.SignatureField;
      record.BindingFieldName = row.BindingField;
      record.SignaturePosition = row.Pos;
      record.SignatureType = row.SignatureType;
      record.ComPort = row.ComPort;
      records.push_back(record);
    }
    // Numbering counts from 1 over the kept records only, so excluded rows leave no gaps in the
    // object names.
    int number = 0;
    for (const TKsSignatureFrame& record : records) CreateFrame(record, ++number);
  } catch (const std::exception& e) {
    if (FShowAddSignatureFrameError)
      UserPrompts().ShowError(
          QStringLiteral("There was an error creating the signature portion for the report.  "
                         "\r\n\r\nPlease contact your system administrator.\r\nError: ") +
          QString::fromUtf8(e.what()));
  }
}

// The document is kept in the shared FDocument, so the raw pointer handed to the preview stays
// valid for as long as the form holds it.
void TfrmSignatureReporting::SetReport(TReport& report) {
  FReport = &report;
  FDocument = TReportGenerator(report).Generate();
  fraReportPreviewer->SetReport(FDocument.get());
  pnlReport->setText(QString());
}

// Regenerates the document from the stored report. With no report set it does nothing and still
// returns true; any thrown error is shown with this procedure's name and returns false.
bool TfrmSignatureReporting::RefreshReport() {
  try {
    if (FReport) {
      // The preview lets go of the old pages before they are freed.
      std::shared_ptr<TReportDocument> document = TReportGenerator(*FReport).Generate();
      fraReportPreviewer->SetReport(document.get());
      FDocument = document;
    }
    return true;
  } catch (const std::exception& e) {
    UserPrompts().ShowError(QString::fromUtf8(e.what()) +
                            QStringLiteral(" / Procedure : TfrmSignatureReporting.RefreshReport"));
    return false;
  }
}

// FormShow runs only once. When CreateRBSignatureReport has already called it directly, FShown is
// set and a later show skips it.
void TfrmSignatureReporting::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!FShown) FormShow();
}

// Has three outcomes. With no boxes, the pane, the hot spot and Save are hidden and Cancel becomes
// Close. With boxes but no active pad, the pane is closed but can still be reopened, Save is
// hidden and Cancel becomes Close. Otherwise navigation appears for two or more boxes and the
// first box is focused.
void TfrmSignatureReporting::FormShow() {
  FShown = true;
  if (FFrames.empty()) {
    sbSignatures->hide();
    SetSignaturesVisible(false);
    HotSpot->hide();
    pbSave->hide();
    pbCancel->setText(kCloseCaption);
    return;
  }
  const bool anyActive = std::any_of(FFrames.begin(), FFrames.end(),
                                     [](TfraSignatureBase* f) { return f->SignaturePadActive(); });
  if (!anyActive) {
    SetSignaturesVisible(false);
    pbSave->hide();
    pbCancel->setText(kCloseCaption);
    return;
  }
  pbPrevious->setVisible(FFrames.size() > 1);
  pbNext->setVisible(FFrames.size() > 1);
  FocusFrame(FFrames.front());
}

// Other boxes are deselected before this one is selected, so exactly this box ends up selected.
void TfrmSignatureReporting::FocusFrame(TfraSignatureBase* frame) {
  frame->setFocus();
  LeaveSignatureFrame(frame);
  frame->SetFrameSelected(true);
}

TfraSignatureBase* TfrmSignatureReporting::FocusedFrame() const {
  for (TfraSignatureBase* frame : FFrames)
    if (frame->GetHasFocus()) return frame;
  return nullptr;
}

void TfrmSignatureReporting::LeaveSignatureFrame(TfraSignatureBase* sender) {
  for (TfraSignatureBase* frame : FFrames)
    if (frame != sender && frame->FrameSelected()) frame->SetFrameSelected(false);
}

// Opens the pane, then moves focus one box forward, wrapping from the last box to the first. With
// no focused box it starts at the first; with three boxes and the third focused, the first is
// next.
void TfrmSignatureReporting::NextClick() {
  if (FFrames.empty()) return;
  SetSignaturesVisible(true);
  TfraSignatureBase* focused = FocusedFrame();
  auto at = std::find(FFrames.begin(), FFrames.end(), focused);
  // When focused is null, at equals end(). The null test comes first, so at + 1 is never formed
  // past the end.
  if (!focused || at + 1 == FFrames.end())
    FocusFrame(FFrames.front());
  else
    FocusFrame(*(at + 1));
}

// Mirrors NextClick: the first box wraps to the last, and no focused box starts at the first.
void TfrmSignatureReporting::PreviousClick() {
  if (FFrames.empty()) return;
  SetSignaturesVisible(true);
  TfraSignatureBase* focused = FocusedFrame();
  auto at = std::find(FFrames.begin(), FFrames.end(), focused);
  if (!focused)
    FocusFrame(FFrames.front());
  else if (at == FFrames.begin())
    FocusFrame(FFrames.back());
  else
    FocusFrame(*(at - 1));
}

// Checks boxes in FFrames order and stops at the first one not accepted: it opens the pane, names
// that box's caption to the user and focuses the box. With no boxes it returns true.
bool TfrmSignatureReporting::AllAccepted() {
  try {
    for (TfraSignatureBase* frame : FFrames) {
      if (frame->Status() == TSignatureStatus::mtAccepted) continue;
      SetSignaturesVisible(true);
      UserPrompts().ShowInformation(QStringLiteral("The ") + frame->CaptureLabelCaption() +
                                    QStringLiteral(" signature must be accepted to continue."));
      FocusFrame(frame);
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    UserPrompts().ShowError(QString::fromUtf8(e.what()) +
                            QStringLiteral(" / Procedure : TfrmSignatureReporting.AllAccepted"));
    return false;
  }
}

// Save stays disabled for the whole call, so a second click cannot start another save. It is
// enabled again at the end unless Cancel now reads Close, which only a successful save or FormShow
// sets.
void TfrmSignatureReporting::SaveClick() {
  pbSave->setEnabled(false);
  if (AllAccepted() && dtmSignatures) {
    std::vector<TSignatureSaveBox> boxes;
    // Each box is described by plain values plus two callbacks. The image and binding information
    // are handed over as callbacks rather than values, and the binding callback stores the file
    // name it receives on the box before reading the binding.
    for (TfraSignatureBase* frame : FFrames) {
      TSignatureSaveBox box;
      box.Pos = frame->FSignaturePosition;
      box.SignatureType = frame->FSignatureType;
      box.Caption = frame->CaptureLabelCaption();
      box.SignatureField = frame->FSignatureField;
      box.BindingField = frame->FBindingField;
      box.Image = [frame] { return frame->GetSignatureBMPStream(); };
      box.Binding = [frame](const QString& file) {
        frame->FExportedFile = file;
        return frame->GetBindingInformation();
      };
      boxes.push_back(box);
    }
    TSignatureExport settings;
    settings.ReportName = FReportName;
    settings.Type = FExportType;
    settings.Designer = FReportDesigner;
    // Regenerates and re-shows the report the same way RefreshReport does, but without catching
    // errors, so they reach SaveSignedDocument.
    settings.Refresh = [this] {
      if (FReport) {
        std::shared_ptr<TReportDocument> document = TReportGenerator(*FReport).Generate();
        fraReportPreviewer->SetReport(document.get());
        FDocument = document;
      }
    };
    // Exports a copy of the current document, retitled with the report name, as PDF to the given
    // path; it throws when no document has been generated.
    settings.Write = [this](const QString& path) {
      if (!FDocument) throw Exception(QStringLiteral("There is no report to export."));
      TReportDocument document = *FDocument;
      document.Title = FReportName;
      TPdfDevice().Write(document, path);
    };
    // After a successful save, Save is replaced by Close, and the user may close the form at once;
    // both flags are set before done().
    if (SaveSignedDocument(*dtmSignatures, boxes, settings)) {
      pbCancel->setText(kCloseCaption);
      pbSave->hide();
      if (UserPrompts().ConfirmYes(
              QStringLiteral("The file has been successfully created and saved as an attachment.  "
                             "Do you want to close this form?"))) {
        FClosingByCancel = true;
        FClosed = true;
        done(QDialog::Accepted);
      }
    } else {
      // The report shows what is stored: no signature of the failed save.
      RefreshReport();
    }
  }
  if (pbCancel->text() != kCloseCaption) pbSave->setEnabled(true);
}

// FClosingByCancel also lets later close and reject requests through, and FClosed is what Closed()
// reports.
void TfrmSignatureReporting::CancelClick() {
  FClosingByCancel = true;
  FClosed = true;
  done(QDialog::Rejected);
}

// Swallows presses, releases, double-clicks and moves on the handle, so the bar cannot be dragged;
// other events, such as paint, pass through. The hot spot is a child widget, so its own clicks
// reach it directly.
bool TfrmSignatureReporting::eventFilter(QObject* watched, QEvent* event) {
  if (SplitSignatures && watched == SplitSignatures->handle(1)) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
        return true;
      default:
        break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Ignoring the event keeps the dialog open on a title-bar or system close until Cancel or a
// completed save has set the flag.
void TfrmSignatureReporting::closeEvent(QCloseEvent* event) {
  if (FClosingByCancel)
    QDialog::closeEvent(event);
  else
    event->ignore();
}

void TfrmSignatureReporting::reject() {
  // Escape and the window's close do not leave the form.
  if (FClosingByCancel) QDialog::reject();
}

// Prepares the shared store: it is created if needed, given the context's jail connection if it
// has none, and given the user's key when the session can supply one. The form then reads the
// configuration and generates the report. With a signature script, the form is driven without
// being shown, and its current document is delivered to the context's output. Otherwise the form
// runs modally.
void CreateRBSignatureReport(const TRunContext& context, const QString& caption,
                             const QString& reportKey, TReport& report,
                             const std::vector<int>& excludedPositions) {
  std::unique_ptr<TfrmSignatureReporting> form;
  try {
    form = std::make_unique<TfrmSignatureReporting>();
    form->setWindowTitle(caption);
    // The store is global and may outlive this call, so an existing connection is kept rather than
    // replaced.
    if (!dtmSignatures) dtmSignatures = new TdtmSignatures();
    if (!dtmSignatures->Connection()) dtmSignatures->SetConnection(context.Jail);
    if (context.Session && context.Session->OnGetPersonnelNumber)
      dtmSignatures->SetUserFKey(context.Session->OnGetPersonnelNumber(context.UserName));
    form->ReadConfiguration(reportKey, excludedPositions);
    form->SetReport(report);
    if (const TSignatureScript* script = SignatureScript()) {
      form->FormShow();
      for (TfraSignatureBase* frame : form->Frames()) {
        // Only boxes whose position has recorded strokes are filled; the others are left unsigned,
        // so AllAccepted will stop on them.
        auto strokes = script->Strokes.find(frame->FSignaturePosition);
        if (strokes == script->Strokes.end()) continue;
        form->FocusFrame(frame);
        frame->Edit(false);
        for (const TSignatureStroke& stroke : strokes->second)
          for (std::size_t i = 0; i < stroke.size(); ++i) frame->Pad().AddSample(stroke[i], i == 0);
        frame->Accept(false);
      }
      // Save runs only when FormShow left it visible, that is, when at least one pad was active.
      if (!form->pbSave->isHidden()) form->SaveClick();
      // The document is delivered even when Save did not run or failed; it is then the one last
      // generated.
      if (form->Document()) context.Output->Deliver(*form->Document());
    } else {
      form->exec();
    }
  } catch (const std::exception& e) {
    // On any error the store's signatures are still cleared, as on the normal exit, and the form
    // is destroyed before the message is shown.
    if (dtmSignatures) dtmSignatures->ClearSignatures();
    form.reset();
    UserPrompts().ShowError(QString::fromUtf8(e.what()) +
                            QStringLiteral(" / Procedure : CreateRBSignatureReport"));
    return;
  }
  if (dtmSignatures) dtmSignatures->ClearSignatures();
}
