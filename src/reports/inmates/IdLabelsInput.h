#pragma once

#include <QString>

class IUserPrompts;

// The ID labels' two input boxes, each asked again until its entry passes.
namespace IdLabelsInput {

inline const QString kSkipCaption = QStringLiteral(
    "Please enter number of labels to skip before printing starts.(If none is specified, "
    "printing will start on first label on page.)");
inline const QString kSkipPrompt = QStringLiteral("Labels to skip:");
inline const QString kCountCaption = QStringLiteral("Please enter number of labels to be printed.");
inline const QString kCountPrompt = QStringLiteral("Number Of Labels:");
inline const QString kDecisionText = QStringLiteral(
    "Do you want to print labels for all active inmates or for one specific inmate?");
inline const QString kPickCaption = QStringLiteral("Select an Inmate");

// No inmate gets more labels than this: a count beyond it would only
// exhaust the machine.
constexpr int KMaxLabelsPerInmate = 999;

// The labels to skip: empty means "0"; a first character that is no digit
// is refused with "Please Enter A Valid Number" (error), a number above 9
// with "You can only skip 9 labels." (information). False on Cancel.
bool AskLabelsToSkip(IUserPrompts& prompts, QString& entry);
// The number of labels: empty means "1"; the same digit check. False on
// Cancel.
bool AskNumberOfLabels(IUserPrompts& prompts, QString& entry);

// The entry as a whole number; EConvertError-like Exception
// "'<entry>' is not a valid integer value" when it is not one.
int ToInteger(const QString& entry);

}  // namespace IdLabelsInput
