#pragma once

#include <QString>
#include <QVariant>

// The texts the reports with charges print for coded warrant columns and
// for values that may be missing.
namespace ChargesTexts {

// ARRESTTYPE as the warrant list names it; "N/A" for NULL, the code itself
// when it is not one of the known types.
QString WarrantType(const QVariant& type);
// WARSTATUS as the warrant list names it; "N/A" for NULL or an unknown code.
QString WarrantStatus(const QVariant& status);
// The value's text, "N/A" when it is NULL.
QString OrNotAvailable(const QVariant& value);

}  // namespace ChargesTexts
