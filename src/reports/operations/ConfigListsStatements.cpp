#include "reports/operations/ConfigListsStatements.h"

namespace ConfigListsStatements {

TStatement CFGMedication() {
  return {QStringLiteral("SELECT * FROM CFGMEDICATION")};
}

}  // namespace ConfigListsStatements
