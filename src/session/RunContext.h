#pragma once

#include <QString>

class IParameterDialogs;
class IReportOutput;
class IUserPrompts;
class TAgencyBlock;
class TKsSQLDatabase;
class TdtmJailAdminReports;
struct TRegionalFormats;

// The facility a run reports on: the code trimmed once, as every statement
// compares it, and the description headings print.
struct TRunFacility {
  QString Code;
  QString Description;
};

// What the logged-in user may do, read once from the access levels start-up
// loaded, so report code asks a value and never the access module.
struct TRunPermissions {
  QString AccessLevel;            // the program's own level (JAIL / JAILBOOK)
  QString ViewJuvenileInfoLevel;  // ALL_APPS / VIEWJUV
  QString PrintMedicalLevel;
  bool ViewSealed = false;  // FA for JAIL / JAILBOOK / VIEW_SEALED
  bool SetSealed = false;   // FA for JAIL / JAILBOOK / SEAL
};

// Everything a catalogue entry's run reads about who runs it, where, and
// through what, built once after the login and the facility choice (and
// again when the facility changes). Report code reads the user and the
// facility from here and from nowhere else. The referenced objects outlive
// every run made with the context.
struct TRunContext {
  QString UserName;
  TRunPermissions Permissions;
  TRunFacility Facility;

  // The jail connection the statements run on.
  TKsSQLDatabase* Jail = nullptr;
  // The session module: scratch queries and the transaction-log writer
  // shared with the rest of the program.
  TdtmJailAdminReports* Session = nullptr;

  IUserPrompts* Prompts = nullptr;
  IParameterDialogs* Dialogs = nullptr;
  IReportOutput* Output = nullptr;
  const TRegionalFormats* Formats = nullptr;
  // The agency name and logo every page heading prints.
  TAgencyBlock* Agency = nullptr;
};
