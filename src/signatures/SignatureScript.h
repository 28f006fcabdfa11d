#pragma once

#include "signatures/SignaturePad.h"

#include <map>

// Signatures given ahead for a headless signing: per box position, the
// strokes drawn on its pad. With a script installed the signing form is not
// shown: the scripted boxes are signed and accepted, Save runs, and the
// form's report goes to the run's output.
struct TSignatureScript {
  std::map<int, TSignatureStrokes> Strokes;
};

// The installed script (not owned), or null for the window.
const TSignatureScript* SignatureScript();
void SetSignatureScript(const TSignatureScript* script);
