#include "platform/ChildProcess.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace orbisal {
namespace {

using testing::TempDir;

// A descriptor closed at the end of the scope.
struct Fd {
  int fd;
  explicit Fd(int f) : fd(f) {}
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
};

std::string ReadAll(int fd) {
  std::string text;
  char buffer[256];
  off_t at = 0;
  ssize_t n;
  while ((n = ::pread(fd, buffer, sizeof buffer, at)) > 0) {
    text.append(buffer, static_cast<std::size_t>(n));
    at += n;
  }
  return text;
}

// Waits for the end as an event loop would: on the end descriptor alone.
ChildExit WaitForEnd(ChildProcess& child) {
  ChildExit exit;
  while (child.Running()) {
    pollfd end = {child.EndDescriptor(), POLLIN, 0};
    if (::poll(&end, 1, 60000) == 1) {
      if (child.Reap(exit)) break;
    } else {
      ADD_FAILURE() << "the child did not end";
      break;
    }
  }
  return exit;
}

struct Output {
  Fd in{::open("/dev/null", O_RDONLY | O_CLOEXEC)};
  Fd out{::memfd_create("child-test-out", MFD_CLOEXEC)};
  Fd err{::memfd_create("child-test-err", MFD_CLOEXEC)};
};

// Both ways of starting a child behave alike.
class ChildProcessWays : public ::testing::TestWithParam<ChildProcess::Way> {};

INSTANTIATE_TEST_SUITE_P(, ChildProcessWays,
                         ::testing::Values(ChildProcess::Way::kAny, ChildProcess::Way::kFork),
                         [](const auto& info) { return info.param == ChildProcess::Way::kAny ? "Any" : "Fork"; });

// The child's end is told by its descriptor once, with how it ended and
// what it wrote on each output; the arguments reach it as given, one each.
TEST_P(ChildProcessWays, RunsTheProgramAndTellsHowItEnded) {
  struct Case {
    const char* name;
    std::string script;
    std::vector<std::string> args;
    bool exited;
    int code;
    int signal;
    const char* out;
    const char* err;
  };
  const Case cases[] = {
      {"exit status and both outputs", "echo \"[$1][$2]\"; echo oops >&2; exit 3", {"a b", "--"}, true, 3, 0,
       "[a b][--]\n", "oops\n"},
      {"success", "printf ok", {}, true, 0, 0, "ok", ""},
      {"ended by a signal", "kill -TERM $$", {}, false, 0, SIGTERM, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Output io;
    ChildProcess child(GetParam());
    std::vector<std::string> args = {"-c", c.script, "sh"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ASSERT_EQ(child.Run("/bin/sh", args, io.in.fd, io.out.fd, io.err.fd), ChildProcess::Start::kStarted);
    ASSERT_TRUE(child.Running());
    const ChildExit exit = WaitForEnd(child);
    EXPECT_FALSE(child.Running());
    EXPECT_EQ(child.EndDescriptor(), -1);
    EXPECT_EQ(exit.startError, 0);
    EXPECT_EQ(exit.exited, c.exited);
    EXPECT_EQ(exit.code, c.code);
    EXPECT_EQ(exit.signal, c.signal);
    EXPECT_EQ(ReadAll(io.out.fd), c.out);
    EXPECT_EQ(ReadAll(io.err.fd), c.err);
  }
}

// Standard input is the descriptor given; the parent's other descriptors,
// even those left inheritable, stay with the parent; a signal the parent
// ignores is still ignored, but a broken pipe ends the child as usual.
TEST_P(ChildProcessWays, GetsOnlyTheDescriptorsAndSignalsItShould) {
  TempDir dir;
  const Fd in(::open(dir.Write("input.txt", "first line\n").c_str(), O_RDONLY | O_CLOEXEC));
  const Fd leaked(::open("/dev/null", O_RDONLY));  // not close-on-exec
  ASSERT_GE(leaked.fd, 0);
  struct sigaction ignore = {}, oldPipe = {}, oldUsr2 = {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &oldPipe);
  ::sigaction(SIGUSR2, &ignore, &oldUsr2);
  Output io;
  ChildProcess child(GetParam());
  const std::string script =
      "read line; echo \"$line\"; [ -e /proc/self/fd/$1 ] && echo leaked;"
      "ignored=$(sed -n 's/^SigIgn:[[:space:]]*//p' /proc/$$/status); echo $ignored";
  const ChildProcess::Start start =
      child.Run("/bin/sh", {"-c", script, "sh", std::to_string(leaked.fd)}, in.fd, io.out.fd, io.err.fd);
  ::sigaction(SIGPIPE, &oldPipe, nullptr);
  ::sigaction(SIGUSR2, &oldUsr2, nullptr);
  ASSERT_EQ(start, ChildProcess::Start::kStarted);
  const ChildExit exit = WaitForEnd(child);
  EXPECT_TRUE(exit.exited);
  const std::string out = ReadAll(io.out.fd);
  ASSERT_EQ(out.rfind("first line\n", 0), 0U) << out;
  // Kernels before 5.11 cannot close them all in one call.
  const bool closesAll = ::syscall(SYS_close_range, ~0U - 1, ~0U - 1, 0U) == 0;
  if (closesAll) {
    EXPECT_EQ(out.find("leaked"), std::string::npos) << out;
  }
  // The last line: the child's ignored signals as a hexadecimal mask.
  const std::string mask = out.substr(out.rfind('\n', out.size() - 2) + 1);
  const unsigned long long ignored = std::stoull(mask, nullptr, 16);
  EXPECT_TRUE(ignored & (1ULL << (SIGUSR2 - 1))) << mask;
  EXPECT_FALSE(ignored & (1ULL << (SIGPIPE - 1))) << mask;
}

// A program that is not there is said at once; one that is there but will
// not run is said at its end, with the reason.
TEST_P(ChildProcessWays, SaysWhenTheProgramCannotRun) {
  TempDir dir;
  const std::string plain = dir.Write("not-a-program", "just text\n").string();
  ::chmod(plain.c_str(), 0644);
  const std::string noFormat = dir.Write("no-format", "just text\n").string();
  ::chmod(noFormat.c_str(), 0755);
  Output io;
  {
    ChildProcess child(GetParam());
    EXPECT_EQ(child.Run("no-such-program-for-tests", {}, io.in.fd, io.out.fd, io.err.fd),
              ChildProcess::Start::kNotFound);
    EXPECT_FALSE(child.Running());
  }
  struct Case {
    const std::string& path;
    int error;
  };
  for (const Case& c : {Case{plain, EACCES}, Case{noFormat, ENOEXEC}}) {
    SCOPED_TRACE(c.path);
    ChildProcess child(GetParam());
    ASSERT_EQ(child.Run(c.path, {}, io.in.fd, io.out.fd, io.err.fd), ChildProcess::Start::kStarted);
    const ChildExit exit = WaitForEnd(child);
    EXPECT_EQ(exit.startError, c.error);
  }
}

// A child still running when its owner goes is killed and reaped: no
// process is left behind.
TEST_P(ChildProcessWays, OwnerGoneKillsTheChild) {
  Output io;
  pid_t pid = 0;
  {
    ChildProcess child(GetParam());
    ASSERT_EQ(child.Run("/bin/sh", {"-c", "echo $$; exec sleep 60"}, io.in.fd, io.out.fd, io.err.fd),
              ChildProcess::Start::kStarted);
    // Its number, once it has written it.
    for (int k = 0; k < 6000 && ReadAll(io.out.fd).find('\n') == std::string::npos; ++k) ::usleep(10000);
    pid = static_cast<pid_t>(std::stol(ReadAll(io.out.fd)));
  }
  ASSERT_GT(pid, 0);
  EXPECT_EQ(::kill(pid, 0), -1);
  EXPECT_EQ(errno, ESRCH);
}

TEST(ChildProcess, FindsNamesOnThePathAsAShellWould) {
  TempDir dir;
  const auto make = [&](const std::string& relative, mode_t mode) {
    const std::string path = dir.Write(relative, "#!/bin/sh\n").string();
    ::chmod(path.c_str(), mode);
    return path;
  };
  const std::string a = (dir.path() / "a").string(), b = (dir.path() / "b").string();
  const std::string inB = make("b/tool", 0755);
  make("a/tool", 0644);                                     // not executable: passed over
  std::filesystem::create_directories(dir.path() / "a/dir");  // a folder: passed over
  make("b/dir", 0755);
  struct Case {
    std::string name, path, found;
  };
  const Case cases[] = {
      {"tool", a + ":" + b, inB},
      {"tool", ":" + a + "::" + b + ":", inB},
      {"dir", a + ":" + b, (dir.path() / "b/dir").string()},
      {"tool", a, ""},
      {"missing", a + ":" + b, ""},
      {"tool", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " on " + c.path);
    EXPECT_EQ(ChildProcess::FindOnPath(c.name, c.path), c.found);
  }
}

}  // namespace
}  // namespace orbisal
