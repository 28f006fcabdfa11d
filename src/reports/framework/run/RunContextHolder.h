#pragma once

#include "reports/framework/run/AgencyBlock.h"
#include "session/RunContext.h"

class TdtmJailAdminReports;

// The run context of the login and facility in force, with the agency block
// it refers to. The window makes one after the facility choice and a new one
// when the facility changes; headless runs and tests make theirs the same
// way, after installing their prompts, dialogs and output.
class TRunContextHolder {
 public:
  // Reads the user, the access levels and the facility from the session
  // module and the permissions from the access module; the prompts, dialogs,
  // output and formats are those installed now.
  explicit TRunContextHolder(TdtmJailAdminReports& session);
  TRunContextHolder(const TRunContextHolder&) = delete;
  TRunContextHolder& operator=(const TRunContextHolder&) = delete;

  const TRunContext& Context() const { return FContext; }

 private:
  TAgencyBlock FAgency;
  TRunContext FContext;
};
