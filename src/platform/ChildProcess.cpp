#include "platform/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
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

// The quicker way: a child that shares the parent's memory on a stack of
// its own, as posix_spawn's does, but without holding the parent until the
// child has replaced itself. While the child runs in the shared memory the
// parent goes on beside it, so the child writes nothing but its own stack:
// it makes its system calls directly, which leave no errno behind in the
// thread it was cloned from, and it calls no library function. Where the
// processor has no such calls written here, or sanitizers watch every
// access, the fork above is used.
#if (defined(__x86_64__) || defined(__aarch64__)) && !defined(__SANITIZE_ADDRESS__) && \
    !defined(__SANITIZE_THREAD__)
#define ORBISAL_SHARED_START 1

// A system call's result, or minus its error number.
long Call(long number, long a = 0, long b = 0, long c = 0, long d = 0) {
#if defined(__x86_64__)
  long result;
  register long r10 asm("r10") = d;
  asm volatile("syscall" : "=a"(result) : "a"(number), "D"(a), "S"(b), "d"(c), "r"(r10) : "rcx", "r11", "memory");
  return result;
#else
  register long x8 asm("x8") = number;
  register long x0 asm("x0") = a;
  register long x1 asm("x1") = b;
  register long x2 asm("x2") = c;
  register long x3 asm("x3") = d;
  asm volatile("svc 0" : "+r"(x0) : "r"(x8), "r"(x1), "r"(x2), "r"(x3) : "memory");
  return x0;
#endif
}

// The kernel's own sigaction record (not the C library's).
struct KernelSigaction {
  unsigned long handler;
  unsigned long flags;
  unsigned long restorer;
  unsigned long mask;
};

struct SharedPlan {
  const char* path;
  char* const* argv;
  char* const* envp;
  int fds[3];
  int report;
  const sigset_t* mask;
};

[[noreturn]] void SharedFail(const SharedPlan& plan, long error) {
  const int e = static_cast<int>(-error);
  Call(SYS_write, plan.report, reinterpret_cast<long>(&e), sizeof e);
  for (;;) Call(SYS_exit_group, 127);
}

__attribute__((no_sanitize("undefined"))) int SharedChild(void* argument) {
  const SharedPlan& plan = *static_cast<const SharedPlan*>(argument);
  const unsigned long kDefault = 0, kIgnore = 1;
  for (long s = 1; s <= 64; ++s) {
    if (s == SIGKILL || s == SIGSTOP) continue;
    KernelSigaction old = {};
    if (Call(SYS_rt_sigaction, s, 0, reinterpret_cast<long>(&old), 8) != 0) continue;
    if (s == SIGPIPE || (old.handler != kDefault && old.handler != kIgnore)) {
      KernelSigaction fallback = {};
      Call(SYS_rt_sigaction, s, reinterpret_cast<long>(&fallback), 0, 8);
    }
  }
  long high[3];
  for (int k = 0; k < 3; ++k) {
    high[k] = Call(SYS_fcntl, plan.fds[k], F_DUPFD_CLOEXEC, 3);
    if (high[k] < 0) SharedFail(plan, high[k]);
  }
  for (int k = 0; k < 3; ++k) {
    const long r = Call(SYS_dup3, high[k], k, 0);
    if (r < 0) SharedFail(plan, r);
  }
#ifdef SYS_close_range
  Call(SYS_close_range, 3, static_cast<long>(~0U), 1L << 2);
#endif
  Call(SYS_rt_sigprocmask, SIG_SETMASK, reinterpret_cast<long>(plan.mask), 0, 8);
  SharedFail(plan, Call(SYS_execve, reinterpret_cast<long>(plan.path), reinterpret_cast<long>(plan.argv),
                        reinterpret_cast<long>(plan.envp)));
}

constexpr std::size_t kSharedStackBytes = 64 * 1024;
#endif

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

// What a child started in the shared memory reads until it has replaced
// itself: kept, untouched, until it is reaped.
struct ChildProcess::Launch {
  std::vector<std::string> words;
  std::vector<char*> argv;
  std::vector<char*> envp;
  sigset_t mask;
  void* stack = MAP_FAILED;
  ~Launch() {
#ifdef ORBISAL_SHARED_START
    if (stack != MAP_FAILED) ::munmap(stack, kSharedStackBytes);
#endif
  }
};

ChildProcess::ChildProcess(Way way) : way_(way) {}

ChildProcess::Start ChildProcess::Run(const std::string& program, const std::vector<std::string>& args, int in,
                                      int out, int err) {
  if (Running() || program.empty()) return Start::kUnsupported;
  auto launch = std::make_unique<Launch>();
  std::string path = program;
  if (program.find('/') == std::string::npos) {
    const char* search = std::getenv("PATH");
    path = FindOnPath(program, search ? search : "/bin:/usr/bin");
    if (path.empty()) return Start::kNotFound;
  }
  // Everything the child reads is made before it starts.
  launch->words.reserve(args.size() + 1);
  launch->words.push_back(path);
  launch->words.insert(launch->words.end(), args.begin(), args.end());
  for (std::string& w : launch->words) launch->argv.push_back(w.data());
  launch->argv.push_back(nullptr);
  // The environment's list as it is now (the strings themselves are never freed).
  for (char** e = environ; e && *e; ++e) launch->envp.push_back(*e);
  launch->envp.push_back(nullptr);
  const int fds[3] = {in, out, err};

  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return Start::kUnsupported;
  // No signal is handled in the child before it has reset the handlers.
  sigset_t all;
  sigfillset(&all);
  ::pthread_sigmask(SIG_SETMASK, &all, &launch->mask);
  int pidfd = -1;
  pid_t pid = -1;
#ifdef ORBISAL_SHARED_START
  if (way_ == Way::kAny) {
    launch->stack = ::mmap(nullptr, kSharedStackBytes, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (launch->stack != MAP_FAILED) {
      SharedPlan plan{launch->words[0].c_str(), launch->argv.data(), launch->envp.data(), {in, out, err}, report[1],
                      &launch->mask};
      // The plan is copied onto the top of the child's stack, which it
      // reads from there.
      auto* top = static_cast<char*>(launch->stack) + kSharedStackBytes;
      auto* placed = reinterpret_cast<SharedPlan*>(top - ((sizeof plan + 63) & ~std::size_t{63}));
      *placed = plan;
      pid = ::clone(SharedChild, placed, CLONE_VM | CLONE_PIDFD | SIGCHLD, placed, &pidfd);
    }
  }
#endif
  if (pid < 0) {
    pid = ForkWithDescriptor(pidfd);
    if (pid == 0) BecomeProgram(launch->words[0].c_str(), launch->argv.data(), fds, report[1], launch->mask);
  }
  const int startError = errno;
  ::pthread_sigmask(SIG_SETMASK, &launch->mask, nullptr);
  ::close(report[1]);
  if (pid < 0 || pidfd < 0) {
    ::close(report[0]);
    errno = startError;
    return Start::kUnsupported;
  }
  pid_ = pid;
  pidfd_ = pidfd;
  startError_ = report[0];
  launch_ = std::move(launch);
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
  launch_.reset();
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
  if (Reap(exit)) return;
  // Not ended yet: what it may still read stays where it is.
  (void)launch_.release();
  Close();
}

}  // namespace orbisal
