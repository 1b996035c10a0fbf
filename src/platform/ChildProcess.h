#pragma once

// A program run as a child without a shell, where the parent never waits
// for it to start: the child is a copy of the parent (a fork made by clone
// with a process descriptor), not a child that shares the parent's memory
// until it has replaced itself, which holds the parent until then. The
// descriptor becomes readable once the child has ended, so an event loop
// that watches it wakes once, at the end, and the child is then reaped.
// Linux only; where this kernel gives no process descriptor (before 5.3,
// or a sandbox that refuses the call), Start says so and the caller runs
// the program another way.

#include <sys/types.h>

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

  ChildProcess() = default;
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

  pid_t pid_ = -1;
  int pidfd_ = -1;
  int startError_ = -1;  // read end of the pipe the child reports a failed exec on
};

}  // namespace orbisal
