#pragma once

#include "signatures/SignaturePad.h"

#include <QByteArray>
#include <QDateTime>

inline constexpr int kSignatureImageWidth = 422;
inline constexpr int kSignatureImageHeight = 74;

// The signature as the layouts print it: a 422 x 74 white BMP with the ink
// scaled into its margins and the capture time stamped under it.
QByteArray SignatureBitmap(const TSignatureStrokes& strokes, const QDateTime& timeStamp);
