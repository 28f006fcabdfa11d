#include "cli/ConfiguredDatabase.h"

#include "config/KsConfigInfo.h"
#include "data/driver/DbConnection.h"

void CheckConfiguredDatabase() {
  TKsConfigInfo config;
  TDbOpenOptions options;
  options.BaseFolder = config.KeystaneIniFolder();
  OpenDbConnection(config.GetConnectString(QStringLiteral("JAIL")), options);
}
