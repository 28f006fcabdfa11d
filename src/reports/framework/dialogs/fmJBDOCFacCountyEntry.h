#pragma once

class QWidget;
class TDocReportEntryModel;

// TfrmJBDOCFacCountyEntry as a Qt view; true for OK (with a facility
// checked), false for Cancel.
bool ShowDocReportEntryView(TDocReportEntryModel& model, QWidget* parent);
