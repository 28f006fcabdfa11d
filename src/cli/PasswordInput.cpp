#include "cli/PasswordInput.h"

#include <QByteArray>

#include <csignal>
#include <cstdlib>
#include <iterator>

#include <termios.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP};

// The terminal's settings before echo was turned off, for the signal
// handler: an interrupted prompt must not leave the user's shell mute.
termios gSavedTerminal;
volatile std::sig_atomic_t gMutedFd = -1;

void RestoreAndRaise(int signal) {
  if (gMutedFd >= 0) tcsetattr(gMutedFd, TCSAFLUSH, &gSavedTerminal);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// Echo off on a terminal for the life of the object.
class TEchoOff {
 public:
  explicit TEchoOff(int fd) : FFd(fd) {
    if (tcgetattr(fd, &gSavedTerminal) != 0) return;
    struct sigaction restore = {};
    restore.sa_handler = &RestoreAndRaise;
    sigemptyset(&restore.sa_mask);
    for (size_t i = 0; i < std::size(kSignals); ++i)
      sigaction(kSignals[i], &restore, &FPrevious[i]);
    termios quiet = gSavedTerminal;
    quiet.c_lflag &= ~tcflag_t(ECHO);
    gMutedFd = fd;
    FMuted = tcsetattr(fd, TCSAFLUSH, &quiet) == 0;
  }
  ~TEchoOff() {
    if (gMutedFd < 0) return;
    if (FMuted) tcsetattr(FFd, TCSAFLUSH, &gSavedTerminal);
    gMutedFd = -1;
    for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &FPrevious[i], nullptr);
  }
  TEchoOff(const TEchoOff&) = delete;
  TEchoOff& operator=(const TEchoOff&) = delete;

 private:
  int FFd;
  bool FMuted = false;
  struct sigaction FPrevious[std::size(kSignals)] = {};
};

QString ReadLine(std::FILE* in) {
  char* buffer = nullptr;
  size_t size = 0;
  const ssize_t length = getline(&buffer, &size, in);
  QByteArray line = length > 0 ? QByteArray(buffer, length) : QByteArray();
  std::free(buffer);
  while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
  return QString::fromLocal8Bit(line);
}

}  // namespace

QString ReadPasswordLine(std::FILE* in, std::FILE* promptOut, const char* prompt) {
  const int fd = fileno(in);
  if (!isatty(fd)) return ReadLine(in);
  QString line;
  {
    const TEchoOff quiet(fd);
    std::fputs(prompt, promptOut);
    std::fflush(promptOut);
    line = ReadLine(in);
  }
  // The Enter typed was not echoed either.
  std::fputc('\n', promptOut);
  std::fflush(promptOut);
  return line;
}

QString ReadLoginPassword() {
  if (qEnvironmentVariableIsSet("TALLYHOUSE_PASSWORD"))
    return qEnvironmentVariable("TALLYHOUSE_PASSWORD");
  return ReadPasswordLine(stdin, stderr, "Password: ");
}
