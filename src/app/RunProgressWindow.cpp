#include "app/RunProgressWindow.h"

#include "app/StepProgressBar.h"
#include "app/fmJail_Progress.h"
#include "reports/framework/run/RunProgress.h"

#include <QApplication>
#include <QPointer>

namespace {

class TProgressWindow : public IRunProgressDisplay {
 public:
  TProgressWindow(QWidget* owner, const QString& caption, int maximum, int step)
      : FForm(new TfrmJail_Progress(owner)) {
    FForm->setWindowTitle(caption);
    FForm->prgJAIL->setValue(0);
    FForm->prgJAIL->setMaximum(maximum);
    FForm->prgJAIL->SetStep(step);
    FForm->show();
    QApplication::processEvents();
  }
  ~TProgressWindow() override { delete FForm.data(); }

  void Step() override {
    if (!FForm) return;
    FForm->prgJAIL->StepIt();
    QApplication::processEvents();
  }

 private:
  QPointer<TfrmJail_Progress> FForm;
};

}  // namespace

void InstallRunProgressWindow(QWidget* owner) {
  QPointer<QWidget> guarded(owner);
  SetRunProgressFactory([guarded](const QString& caption, int maximum, int step) {
    return std::unique_ptr<IRunProgressDisplay>(
        new TProgressWindow(guarded.data(), caption, maximum, step));
  });
}
