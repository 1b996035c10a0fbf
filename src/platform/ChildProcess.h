#pragma once

// A program run as a child without a shell, where the parent never waits
// for it to start. The child shares the parent's memory on a stack of its
// own until it has replaced itself with the program, as posix_spawn's
// does, but posix_spawn (and QProcess) hold the parent until then, which
// puts its thread to sleep and wakes it once more; here the parent goes on
// at once. Where that start is not written for this processor, the child
// is a fork (a copy of the parent's memory, dearer for a large parent).
// Either way the child comes with a process descriptor that becomes
// readable once it has ended, so an event loop that watches it wakes once,
// at the end, and the child is then reaped. Linux only; where this kernel
// gives no process descriptor (before 5.2, or a sandbox that refuses the
// call), Run says so and the caller runs the program another way.

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

namespace orbisal {

// How a reaped child ended.
struct ChildExit {
  // The program could not be run (no such file, not executable, ...): the
  // errno of the attempt; 0 when it ran.
  int startError = 0;
  bool exited = false;  // it ended by itself: `code` is its exit status
  int code = 0;
  int signal = 0;  // else the signal that ended it (0 where unknown)
};

class ChildProcess {
 public:
  enum class Start {
    kStarted,
    kNotFound,     // no such program on PATH, or not executable
    kUnsupported,  // this system gives no process descriptor: run it another way
  };

  // How the child is made: the quicker way where this system has it, else
  // a fork; or always a fork (tests run both).
  enum class Way { kAny, kFork };
  explicit ChildProcess(Way way = Way::kAny);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // A child still running is killed and, where it ends at once, reaped.
  ~ChildProcess();

  // Runs `program` (a path, or a name looked up on PATH as a shell would)
  // with `args` after it, the parent's environment, and the descriptors
  // `in`, `out` and `err` (the parent's own, duplicated) as its standard
  // input, output and error; no other descriptor of the parent reaches it
  // (from Linux 5.11 on; before it, only those not marked close-on-exec
  // do). One child at a time.
  Start Run(const std::string& program, const std::vector<std::string>& args, int in, int out, int err);
  bool Running() const { return pidfd_ >= 0; }
  // Readable once the child has ended; -1 while none runs.
  int EndDescriptor() const { return pidfd_; }
  // The child's end once it has ended (its zombie reaped, the descriptor
  // closed); false while it still runs, without waiting.
  bool Reap(ChildExit& exit);

  // Where a program name without a slash is found on `path` (a PATH value):
  // the first executable regular file; empty when there is none.
  static std::string FindOnPath(const std::string& name, const std::string& path);

 private:
  void Close();
  struct Launch;

  Way way_;
  std::unique_ptr<Launch> launch_;
  pid_t pid_ = -1;
  int pidfd_ = -1;
  int startError_ = -1;  // read end of the pipe the child reports a failed exec on
};

}  // namespace orbisal
