#pragma once

class QWidget;

// Lets report runs show the small progress strip over `owner` while they
// load (see RunProgress.h); installed once by the catalogue window.
void InstallRunProgressWindow(QWidget* owner);
