/*
 * Holds the installed signature script as an unowned process-wide pointer, null when none.
 */
#include "signatures/SignatureScript.h"

namespace {
const TSignatureScript* gScript = nullptr;
}

const TSignatureScript* SignatureScript() {
  return gScript;
}

void SetSignatureScript(const TSignatureScript* script) {
  gScript = script;
}
