#pragma once

#include <QByteArray>
#include <QString>

#include <cstdlib>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

// A pseudo-terminal standing in for the user's: a program reads from its
// slave side as from a terminal; the test types on the master side and
// reads there what the terminal would show.
class TTerminal {
 public:
  TTerminal() {
    FMaster = posix_openpt(O_RDWR | O_NOCTTY);
    if (FMaster < 0 || grantpt(FMaster) != 0 || unlockpt(FMaster) != 0) return;
    FSlaveName = QString::fromLocal8Bit(ptsname(FMaster));
    // Held open by the test too, so what was shown stays readable after the
    // program has gone.
    FSlave = open(ptsname(FMaster), O_RDWR | O_NOCTTY);
  }
  ~TTerminal() {
    if (FSlave >= 0) close(FSlave);
    if (FMaster >= 0) close(FMaster);
  }
  TTerminal(const TTerminal&) = delete;
  TTerminal& operator=(const TTerminal&) = delete;

  bool IsOpen() const { return FSlave >= 0; }
  const QString& SlaveName() const { return FSlaveName; }

  bool Type(const QByteArray& keys) const {
    return write(FMaster, keys.constData(), size_t(keys.size())) == keys.size();
  }
  // Everything the terminal has shown so far.
  QByteArray Shown() const {
    fcntl(FMaster, F_SETFL, fcntl(FMaster, F_GETFL) | O_NONBLOCK);
    QByteArray shown;
    char buffer[256];
    ssize_t got;
    while ((got = read(FMaster, buffer, sizeof buffer)) > 0) shown.append(buffer, got);
    return shown;
  }
  // Whether typing shows on the terminal.
  bool Echoes() const {
    termios settings{};
    return tcgetattr(FSlave, &settings) == 0 && (settings.c_lflag & ECHO) != 0;
  }

 private:
  int FMaster = -1;
  int FSlave = -1;
  QString FSlaveName;
};
