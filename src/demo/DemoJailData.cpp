#include "demo/DemoJailData.h"

#include "demo/DemoBookingDetails.h"
#include "demo/DemoBookingWriter.h"
#include "demo/DemoBookings.h"
#include "demo/DemoConfigData.h"
#include "demo/DemoContext.h"
#include "demo/DemoCustody.h"
#include "demo/DemoDisciplinary.h"
#include "demo/DemoIncidents.h"
#include "demo/DemoJailLog.h"
#include "demo/DemoMedical.h"
#include "demo/DemoPictures.h"
#include "demo/DemoProperty.h"
#include "demo/DemoStatistics.h"
#include "demo/DemoSuite.h"
#include "demo/DemoVisitors.h"

void FillDemoJail(sqlite3* db, quint64 seed, int scale, const QDate& today) {
  TDemoContext context(db, seed, scale, today);

  // A pool of booking photographs shared out to the people: drawing one per
  // person would cost time and space for nothing a report shows.
  TDemoRandom pictures = context.Random("pictures");
  for (int i = 0; i < 48; ++i) context.Photos.push_back(DemoPortraitJpeg(pictures));
  context.Logo = DemoLogoJpeg();

  WriteDemoHousing(context);
  WriteDemoCodeTables(context);
  BuildDemoStaff(context);
  BuildDemoBookings(context);
  WriteDemoBookings(context);
  WriteDemoCustody(context);
  WriteDemoBookingDetails(context);
  WriteDemoJailLog(context);
  WriteDemoVisitors(context);
  WriteDemoIncidents(context);
  WriteDemoProperty(context);
  WriteDemoDisciplinary(context);
  WriteDemoMedical(context);
  WriteDemoStatistics(context);
  WriteDemoSuite(context);
}
