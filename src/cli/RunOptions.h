#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

struct TReportCatalogueEntry;
struct THeadlessLogin;
class TScriptedLoginDialogs;

// What `tallyhouse run` is asked to do, as its command line gives it.
struct TRunOptions {
  QString Handler;
  QString Database;  // empty: the configured installation
  QString User;      // logs in with a password
  QString AsUser;    // the suite's command-line user and level, no password
  QString Level;
  QString Facility;
  QString OutFile;
  std::vector<std::pair<QString, QString>> Answers;        // question, answer
  std::vector<std::pair<QString, QString>> DialogAnswers;  // name, value
  // --sign POS=FILE: the stroke file signed on the signing form's box at POS.
  std::vector<std::pair<int, QString>> Signatures;
};

// The arguments after "run". ECommandLineError for an unknown option, a
// missing or empty value, an option given twice with different values, an
// --answer without "=", no login or both logins, no output file, or an
// output file of no known kind.
TRunOptions ParseRunOptions(const QStringList& args);

// ECommandLineError naming the first option the entry would never read: a
// dialog answer its dialogs do not take, an answer to a question it never
// asks, or more different answers to a question than it is asked. What an
// entry reads is what its catalogue registration says (Inputs); one that
// says nothing reads nothing but the login and facility.
void RefuseUnreadOptions(const TRunOptions& options, const TReportCatalogueEntry& entry);

// The facility choice of the login, which --facility answers and which any
// run may ask.
QString LoginFacilityQuestion();

// The login the options ask for: --user answers the login dialog with a
// password read now (never from the command line); --as logs in as the
// suite's command-line user and level.
THeadlessLogin HeadlessLoginOf(const TRunOptions& options, TScriptedLoginDialogs& logins);
