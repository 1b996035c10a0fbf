#include "platform/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <utility>

extern char** environ;

namespace orbisal {
namespace {

// clone3's arguments as the kernel reads them (the first version's size).
struct CloneArgs {
  std::uint64_t flags = 0;
  std::uint64_t pidfd = 0;
  std::uint64_t childTid = 0;
  std::uint64_t parentTid = 0;
  std::uint64_t exitSignal = 0;
  std::uint64_t stack = 0;
  std::uint64_t stackSize = 0;
  std::uint64_t tls = 0;
};

// A copy of this process that goes on from the call like fork's, with a
// process descriptor for the parent in `pidfd`. -1 with errno where the
// kernel gives none.
pid_t ForkWithDescriptor(int& pidfd) {
#ifdef SYS_clone3
  CloneArgs args;
  args.flags = CLONE_PIDFD;
  args.pidfd = reinterpret_cast<std::uintptr_t>(&pidfd);
  args.exitSignal = SIGCHLD;
  const long pid = ::syscall(SYS_clone3, &args, sizeof args);
  if (pid >= 0 || (errno != ENOSYS && errno != EPERM)) return static_cast<pid_t>(pid);
#endif
  // Before clone3 (or where a sandbox refuses it): clone's older form,
  // whose descriptor lands where the parent's thread id would. The child
  // gets a copy of the stack, so no stack of its own is given.
  return static_cast<pid_t>(::syscall(SYS_clone, CLONE_PIDFD | SIGCHLD, nullptr, &pidfd, nullptr, nullptr));
}

// In the child, between the fork and the new program: only calls that are
// safe in a copy of a process whose other threads have vanished.
[[noreturn]] void BecomeProgram(const char* path, char* const argv[], const int (&fds)[3], int report,
                                const sigset_t& mask) {
  // The parent's handlers belong to the parent: none runs here before the
  // new program has its own. Standard output may be a pipe again.
  struct sigaction fallback = {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  for (int s = 1; s < NSIG; ++s) {
    struct sigaction old = {};
    if (::sigaction(s, nullptr, &old) != 0) continue;
    if (s == SIGPIPE || (old.sa_handler != SIG_DFL && old.sa_handler != SIG_IGN)) ::sigaction(s, &fallback, nullptr);
  }
  // Above the standard three first, so that none is overwritten before it
  // is copied where it goes.
  int high[3];
  for (int k = 0; k < 3; ++k) {
    high[k] = ::fcntl(fds[k], F_DUPFD_CLOEXEC, 3);
    if (high[k] < 0) {
      const int e = errno;
      (void)!::write(report, &e, sizeof e);
      ::_exit(127);
    }
  }
  for (int k = 0; k < 3; ++k) {
    if (::dup2(high[k], k) < 0) {
      const int e = errno;
      (void)!::write(report, &e, sizeof e);
      ::_exit(127);
    }
  }
#ifdef SYS_close_range
  // Every other descriptor closes with the exec (the report pipe's too,
  // which tells the parent that the exec went through).
  constexpr unsigned kCloseRangeCloexec = 1U << 2;
  ::syscall(SYS_close_range, 3U, ~0U, kCloseRangeCloexec);
#endif
  ::sigprocmask(SIG_SETMASK, &mask, nullptr);
  ::execve(path, argv, environ);
  const int e = errno;
  (void)!::write(report, &e, sizeof e);
  ::_exit(127);
}

}  // namespace

std::string ChildProcess::FindOnPath(const std::string& name, const std::string& path) {
  std::size_t from = 0;
  while (from <= path.size()) {
    std::size_t end = path.find(':', from);
    if (end == std::string::npos) end = path.size();
    // An empty entry is the current folder.
    const std::string folder = end == from ? std::string(".") : path.substr(from, end - from);
    const std::string candidate = folder + "/" + name;
    struct stat info = {};
    if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
      return candidate;
    from = end + 1;
  }
  return {};
}

ChildProcess::Start ChildProcess::Run(const std::string& program, const std::vector<std::string>& args, int in,
                                      int out, int err) {
  if (Running() || program.empty()) return Start::kUnsupported;
  std::string path = program;
  if (program.find('/') == std::string::npos) {
    const char* search = std::getenv("PATH");
    path = FindOnPath(program, search ? search : "/bin:/usr/bin");
    if (path.empty()) return Start::kNotFound;
  }
  // Everything the child reads is made before the fork.
  std::vector<std::string> words;
  words.reserve(args.size() + 1);
  words.push_back(path);
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const int fds[3] = {in, out, err};

  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return Start::kUnsupported;
  // No signal is handled in the child before it has reset the handlers.
  sigset_t all, mask;
  sigfillset(&all);
  ::pthread_sigmask(SIG_SETMASK, &all, &mask);
  int pidfd = -1;
  const pid_t pid = ForkWithDescriptor(pidfd);
  if (pid == 0) BecomeProgram(path.c_str(), argv.data(), fds, report[1], mask);
  const int forkError = errno;
  ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
  ::close(report[1]);
  if (pid < 0 || pidfd < 0) {
    ::close(report[0]);
    errno = forkError;
    return Start::kUnsupported;
  }
  pid_ = pid;
  pidfd_ = pidfd;
  startError_ = report[0];
  return Start::kStarted;
}

bool ChildProcess::Reap(ChildExit& exit) {
  if (!Running()) return false;
  siginfo_t info = {};
  int r;
  do {
    r = ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG);
  } while (r < 0 && errno == EINTR);
  exit = ChildExit{};
  if (r < 0) {
    // Reaped by someone else (or children are not kept to be waited for):
    // ended once the descriptor says so, how is not known.
    pollfd ended = {pidfd_, POLLIN, 0};
    if (::poll(&ended, 1, 0) != 1) return false;
  } else if (info.si_pid == 0) {
    return false;  // still running
  } else if (info.si_code == CLD_EXITED) {
    exit.exited = true;
    exit.code = info.si_status;
  } else {
    exit.signal = info.si_status;
  }
  int e = 0;
  ssize_t n;
  do {
    n = ::read(startError_, &e, sizeof e);
  } while (n < 0 && errno == EINTR);
  if (n == static_cast<ssize_t>(sizeof e)) exit.startError = e;
  Close();
  return true;
}

void ChildProcess::Close() {
  if (pidfd_ >= 0) ::close(std::exchange(pidfd_, -1));
  if (startError_ >= 0) ::close(std::exchange(startError_, -1));
  pid_ = -1;
}

ChildProcess::~ChildProcess() {
  if (!Running()) return;
#ifdef SYS_pidfd_send_signal
  ::syscall(SYS_pidfd_send_signal, pidfd_, SIGKILL, nullptr, 0U);
#endif
  // A killed child ends at once; one that does not is left, not waited for.
  pollfd ended = {pidfd_, POLLIN, 0};
  ::poll(&ended, 1, 100);
  ChildExit exit;
  if (!Reap(exit)) Close();
}

}  // namespace orbisal
