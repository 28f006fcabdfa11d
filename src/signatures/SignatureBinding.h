#pragma once

#include "signatures/SignaturePad.h"

#include <QByteArray>
#include <QString>

// The binding string that ties a captured signature to the document it
// signed. Our own versioned text:
//
//   TALLYHOUSE-SIGNATURE-BINDING 1
//   strokes 2
//   stroke 10,20 11,22 ...
//   stroke ...
//   sha256 <64 hex digits>
//
// The digest is SHA-256 over the exported file's bytes, a line feed, and
// the stroke lines as written above. Strings of other programs (no such
// first line) are stored and left as they are; they never verify here.
namespace SignatureBinding {

QString Make(const TSignatureStrokes& strokes, const QByteArray& documentBytes);

enum class TCheck {
  bcValid,     // ours, and the document and strokes are the signed ones
  bcMismatch,  // ours, but the document or the strokes differ
  bcForeign,   // not a binding of this program
};
TCheck Verify(const QString& binding, const QByteArray& documentBytes);

// The strokes a binding of ours carries; empty for others.
TSignatureStrokes Strokes(const QString& binding);

}  // namespace SignatureBinding
