// A report library that lacks one required procedure (ResizeViewer), so the
// runner must refuse it.
extern "C" {
int PassParametersAndShow(void*, void*, void*, const char*, const char*) {
  return 1;
}
void PassParametersAndExport() {}
void GetParametersAndShow() {}
void ShowReport() {}
void DeleteReport() {}
void EditParameters() {}
void SetSubRptParams() {}
void CancelReport() {}
void CancelViewer() {}
void RegisterReportCallback() {}
}
