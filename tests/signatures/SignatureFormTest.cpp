#include "SignatureFixture.h"

#include "reports/engine/Report.h"
#include "signatures/SignatureBinding.h"
#include "signatures/frmSignatureReporting.h"

#include <QPushButton>

namespace {

const QString kClosing = QStringLiteral(
    "The file has been successfully created and saved as an attachment.  Do you want to close "
    "this form?");

class SignatureFormTest : public SignatureFixture {
 public:
  void SetUp() override {
    SignatureFixture::SetUp();
    Rows.SetFields({"LINE"});
    Rows.AddRow({QStringLiteral("Screening form")});
    TLayoutBuilder b(Report);
    b.Letter().Margins(6.35).Pipeline(&Pipeline);
    b.Detail(6).DBText("LINE").At(0, 0, 80, 5);
    dtmSignatures->SetAttachedToFKey("B9");
  }

  std::unique_ptr<TfrmSignatureReporting> Open(const std::vector<int>& excluded = {}) {
    auto form = std::make_unique<TfrmSignatureReporting>();
    form->ReadConfiguration("38", excluded);
    form->SetReport(Report);
    form->FormShow();
    return form;
  }

  static void SignAll(TfrmSignatureReporting& form) {
    for (TfraSignatureBase* frame : form.Frames()) {
      form.FocusFrame(frame);
      Sign(*frame, 30);
      frame->Accept(false);
    }
  }

  TMemoryDataSource Rows;
  TReportPipeline Pipeline{"ppRows", &Rows};
  TReport Report{"rptTest"};
};

TEST_F(SignatureFormTest, WithoutBoxesTheReportIsOnlyShown) {
  auto form = Open({1, 2, 3});
  EXPECT_TRUE(form->Frames().empty());
  EXPECT_TRUE(form->pbSave->isHidden());
  EXPECT_EQ(form->pbCancel->text(), QStringLiteral("&Close"));
  EXPECT_FALSE(form->SignaturesVisible());
  EXPECT_NE(form->Document(), nullptr);
}

TEST_F(SignatureFormTest, BoxesFollowTheConfigurationLessExcludedPositions) {
  auto form = Open({2});
  ASSERT_EQ(form->Frames().size(), 2u);
  EXPECT_EQ(form->Frames()[0]->objectName(), QStringLiteral("fraSignatureTopaz1By5") + "1");
  EXPECT_EQ(form->Frames()[1]->CaptureLabelCaption(), QStringLiteral("Witness Signature"));
  EXPECT_FALSE(form->pbSave->isHidden());
  EXPECT_FALSE(form->pbNext->isHidden());
  EXPECT_EQ(form->FocusedFrame(), form->Frames()[0]);
  dtmSignatures->SetExcludeSignatureTypes("4");
  EXPECT_EQ(Open()->Frames().size(), 2u);
}

TEST_F(SignatureFormTest, NextAndPreviousWrapAround) {
  auto form = Open();
  const auto& frames = form->Frames();
  ASSERT_EQ(frames.size(), 3u);
  form->NextClick();
  EXPECT_EQ(form->FocusedFrame(), frames[1]);
  form->NextClick();
  form->NextClick();
  EXPECT_EQ(form->FocusedFrame(), frames[0]);
  form->PreviousClick();
  EXPECT_EQ(form->FocusedFrame(), frames[2]);
  form->PreviousClick();
  EXPECT_EQ(form->FocusedFrame(), frames[1]);
}

TEST_F(SignatureFormTest, AnUnacceptedBoxIsNamedFocusedAndNothingIsWritten) {
  auto form = Open();
  SignAll(*form);
  form->Frames()[1]->Clear(false);
  form->FocusFrame(form->Frames()[2]);
  const QStringList before = StoredRows();
  Prompts.ClearPrompts();
  form->SaveClick();
  EXPECT_EQ(Messages(),
            QStringList{"The Officer Signature signature must be accepted to continue."});
  EXPECT_EQ(form->FocusedFrame(), form->Frames()[1]);
  EXPECT_EQ(StoredRows(), before);
  EXPECT_TRUE(form->pbSave->isEnabled());
}

TEST_F(SignatureFormTest, AfterSavingNoKeepsTheFormForViewing) {
  auto form = Open();
  SignAll(*form);
  Prompts.ClearPrompts();
  Prompts.AddAnswer(kClosing, "No");
  form->SaveClick();
  EXPECT_EQ(Messages(), QStringList{kClosing});
  EXPECT_FALSE(form->Closed());
  EXPECT_TRUE(form->pbSave->isHidden());
  EXPECT_EQ(form->pbCancel->text(), QStringLiteral("&Close"));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM JBAttachments WHERE AttachedToFKey = 'B9'"), 2);
  const auto rows =
      Db->Run(
            "SELECT S.BINDINGINFO, A.Attachment, A.FileName FROM AttachmentSignatures S JOIN "
            "JBAttachments A ON A.UniqueKey = S.AttachmentFKey WHERE A.UniqueKey <> 'OLD'")
          .Rows;
  ASSERT_EQ(rows.size(), 3u);
  for (const auto& row : rows) {
    EXPECT_EQ(SignatureBinding::Verify(row[0].toString(), row[1].toByteArray()),
              SignatureBinding::TCheck::bcValid);
    EXPECT_TRUE(row[1].toByteArray().startsWith("%PDF"));
    EXPECT_TRUE(row[2].toString().startsWith("Medical Screening Signed "));
  }
  form->CancelClick();
  EXPECT_TRUE(form->Closed());
}

TEST_F(SignatureFormTest, AConfigurationThatCannotBeServedShowsTheReportOnly) {
  struct TCase {
    const char* Name;
    const char* Sql;
    const char* Error;  // the text after "Error: "
  };
  const TCase cases[] = {
      {"export type RTF", "UPDATE CfgSignatureReports SET ExportType = '1'",
       "The export type 1 cannot be written."},
      {"export type out of range", "UPDATE CfgSignatureReports SET ExportType = '7'",
       "The export type \"7\" is unknown."},
      {"other designer", "UPDATE CfgSignatureReports SET ReportDesigner = 'C'",
       "Reports of the designer \"C\" cannot be shown here."},
      {"unknown device", "UPDATE CfgSignatureFields SET DeviceType = 3",
       "Error creating signatures for the report.  The signature capture device is unknown.  "
       "Please contact support."},
      {"image column unknown", "UPDATE CfgSignatureFields SET SignatureField = 'NOPE'",
       "Field 'NOPE' not found"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Exec("UPDATE CfgSignatureReports SET ExportType = '0', ReportDesigner = 'RB'");
    Exec("UPDATE CfgSignatureFields SET DeviceType = 0, SignatureField = 'SIGNATUREIMAGE'");
    Exec(QString::fromLatin1(c.Sql));
    Prompts.ClearPrompts();
    auto form = Open();
    EXPECT_EQ(Messages(),
              QStringList{QStringLiteral("There was an error creating the signature portion for "
                                         "the report.  \r\n\r\nPlease contact your system "
                                         "administrator.\r\nError: ") +
                          QString::fromLatin1(c.Error)});
    EXPECT_TRUE(form->pbSave->isHidden());
    EXPECT_EQ(form->pbCancel->text(), QStringLiteral("&Close"));
    // Without the error flag nothing is said.
    Exec("UPDATE CfgSignatureReports SET ShowSignatureFrameError = 0");
    Prompts.ClearPrompts();
    Open();
    EXPECT_TRUE(Messages().isEmpty());
    Exec("UPDATE CfgSignatureReports SET ShowSignatureFrameError = 1");
  }
}

}  // namespace
