#include "BillingFixture.h"

#include "reports/framework/dialogs/AgencyBillingEditor.h"

namespace {

// The editor on the fixture's jail connection: MARSHALS & CO is billed,
// OTHER COUNTY is not.
class AgencyBillingEditorTest : public BillingFixture {
 public:
  TKsSQLDatabase* Jail() {
    FContext.emplace(*dtmJailAdminReports);
    return FContext->Context().Jail;
  }
  QStringList Billing() {
    QStringList rows;
    for (const auto& row : Db->Run("SELECT c.ORG, ChargeFirstDay, ChargeLastDay, ChargeCheckOut, "
                                   "ChargeCheckIn, Amount FROM AgencyBilling b JOIN CFGAGNCY c ON "
                                   "c.UNIQUEKEY = b.AgencyFKey ORDER BY c.ORG")
                               .Rows) {
      QStringList cells;
      for (const QVariant& v : row) cells << v.toString();
      rows << cells.join('|');
    }
    return rows;
  }

 private:
  std::optional<TRunContextHolder> FContext;
};

TEST_F(AgencyBillingEditorTest, AddingABilledAgencyEditsItThenDeleteAsks) {
  TAgencyBillingEditor editor(Jail());
  EXPECT_EQ(editor.CountText(), "1 configured agency.");
  Prompts.AddAnswer("Select An Organization", "MARSHALS & CO");
  Prompts.AddAnswer("Charge For First Day In Jurisdiction", "Yes");
  Prompts.AddAnswer("Jurisdiction Payment Per Day", "45.12345");
  ASSERT_TRUE(editor.Add());
  EXPECT_EQ(Billing(), QStringList{"MARSHALS & CO|true|false|false|false|45.1235"});

  Prompts.AddAnswer("Are you sure you want to delete billing configuration for MARSHALS & CO?",
                    "Yes");
  ASSERT_TRUE(editor.Delete());
  EXPECT_TRUE(Billing().isEmpty());
  EXPECT_EQ(editor.CountText(), "0 configured agencies.");
}

TEST_F(AgencyBillingEditorTest, ANewAgencyStartsWithNothingChargedAndCancelKeepsIt) {
  TAgencyBillingEditor editor(Jail());
  Prompts.AddAnswer("Select An Organization", "OTHER COUNTY");
  Prompts.AddAnswer("Configure Billing Options", "Cancel");
  ASSERT_TRUE(editor.Add());
  EXPECT_EQ(Billing(), (QStringList{"MARSHALS & CO|false|false|false|false|12.3456",
                                    "OTHER COUNTY|false|false|false|false|0"}))
      << Messages().join('|').toStdString();
  EXPECT_EQ(editor.CountText(), "2 configured agencies.");

  // Deleting asks first; No keeps the row.
  Prompts.AddAnswer("Are you sure you want to delete billing configuration for MARSHALS & CO?",
                    "No");
  editor.SetCurrent(0);
  EXPECT_FALSE(editor.Delete());
  EXPECT_EQ(Billing().size(), 2);
}

TEST_F(AgencyBillingEditorTest, AnAmountThatIsNoNumberIsNotSaved) {
  TAgencyBillingEditor editor(Jail());
  Prompts.AddAnswer("Jurisdiction Payment Per Day", "twelve");
  EXPECT_FALSE(editor.Edit());
  EXPECT_EQ(Prompts.Count(TPromptKind::pkWarning), 1);
  EXPECT_EQ(Billing(), QStringList{"MARSHALS & CO|false|false|false|false|12.3456"});
}

TEST(AgencyBillingSettingsModelTest, ShowsTheNameLiterallyAndKeepsFourDecimals) {
  EXPECT_EQ(TAgencyBillingSettingsModel::LiteralLabelText("A & B \\\\ C"), "A && B \\\\\\\\ C");
  TAgencyBillingSettingsModel model("X",
                                    {false, false, false, false, TKsCurrency::FromUnits(785000)});
  EXPECT_EQ(model.AmountText, "78.50");
  model.AmountText = "1,234.56789";
  EXPECT_TRUE(model.Save().isEmpty());
  EXPECT_EQ(model.Settings().Amount.Units(), 12345679);
}

}  // namespace
