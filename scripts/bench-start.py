#!/usr/bin/env python3
"""The whole program beside its floor under Xvfb; run by scripts/bench-start.sh.

The floor is bench/start's empty Qt window with the main window's size and
22 tab captions. Both carry the probe of src/core/gui/StartProbe.h, switched
on by ORBISAL_PROBE. Every program runs in a fresh per-user folder of its
own (ORBISAL_HOME and the XDG folders in a temporary folder), seeded by one
first start; the measured starts are ordinary ones (the start count is put
back before each, so no welcome question, first-run box or periodic backup
comes up). The floor and the program run in turns, or side by side for the
idle figures, and each figure is the median of its runs.

    bench-start.py BUILD_DIR [start] [memory] [idle] [tabs] [profile]

Without names, the first four. `profile` runs the program under callgrind
(start, ten idle seconds, each tab's first visit) and prints the top costs;
give it a build with debug information (scripts/build.sh's build/).
Settings from the environment: ROUNDS (starts, 15), MEM_ROUNDS (3),
TAB_ROUNDS (3), IDLE_SECONDS (60), SETTLE_SECONDS (10, from the start to the
idle window), KEEP=1 keeps the temporary folder.
"""

import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CLK_TCK = os.sysconf("SC_CLK_TCK")
PROBE = "orbisal-probe "


def env_int(name, default):
    return int(os.environ.get(name, default))


def captions():
    with open(os.path.join(HERE, "src/core/pages/TabPages.h"), encoding="utf-8") as f:
        return re.findall(r'\{"\w+", "([^"]+)", TabBackground', f.read())


def mib(kib):
    return kib / 1024.0


def vm_rss_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        return int(re.search(r"^VmRSS:\s+(\d+)", f.read(), re.M).group(1))


class Display:
    """Xvfb on a free display number, with a system tray (trayer) on it."""

    def __init__(self):
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                                      "-nolisten", "tcp", "-noreset"], pass_fds=(write,),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(read)
        self.name = ":" + number.decode().strip()
        self.tray = subprocess.Popen(["trayer", "--edge", "bottom", "--align", "right", "--height", "24",
                                      "--widthtype", "request"], env=dict(os.environ, DISPLAY=self.name),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.0)  # the tray takes its selection

    def close(self):
        for p in (self.tray, self.xvfb):
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()


class Sandbox:
    """A user's folders: home, XDG folders, the runtime folder and the program folder."""

    def __init__(self, root, name):
        self.dir = os.path.join(root, name)
        for sub in ("home", "config", "data", "cache", "run", "orbisal"):
            os.makedirs(os.path.join(self.dir, sub), exist_ok=True)
        os.chmod(os.path.join(self.dir, "run"), 0o700)

    def copy(self, name):
        other = os.path.join(os.path.dirname(self.dir), name)
        shutil.copytree(self.dir, other, symlinks=True)
        return Sandbox(os.path.dirname(self.dir), name)

    def env(self, display, mode):
        d = self.dir
        return {"PATH": "/usr/bin:/bin", "HOME": d + "/home", "DISPLAY": display, "LANG": "C.UTF-8",
                "QT_QPA_PLATFORM": "xcb", "XDG_RUNTIME_DIR": d + "/run", "XDG_CONFIG_HOME": d + "/config",
                "XDG_DATA_HOME": d + "/data", "XDG_CACHE_HOME": d + "/cache", "ORBISAL_HOME": d + "/orbisal",
                "ORBISAL_PROBE": mode}

    def set_start_count(self, count):
        ini = os.path.join(self.dir, "orbisal", "OR600.INI")
        if not os.path.exists(ini):
            return
        with open(ini, "rb") as f:
            text = f.read()
        text = re.sub(rb"^(Times Orbisal Used: =)\d+", rb"\g<1>%d" % count, text, flags=re.M)
        with open(ini, "wb") as f:
            f.write(text)


class Run:
    """One start of a binary with the probe in `mode`; its stderr goes to a file."""

    def __init__(self, binary, sandbox, display, mode, wrapper=()):
        # An ordinary start: 9 becomes 10, neither a first, second or fifth
        # start nor a 21st.
        sandbox.set_start_count(9)
        self.log_path = os.path.join(sandbox.dir, "stderr-%s.txt" % mode)
        self.log = open(self.log_path, "w")
        self.t0 = time.monotonic()
        self.proc = subprocess.Popen(list(wrapper) + [binary], env=sandbox.env(display, mode), cwd=sandbox.dir,
                                     stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=self.log)

    @property
    def pid(self):
        return self.proc.pid

    def lines(self):
        with open(self.log_path, errors="replace") as f:
            return [line[len(PROBE):].split() for line in f if line.startswith(PROBE)]

    def wait_for(self, what, timeout):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            for fields in self.lines():
                if fields[0] == what:
                    return fields
            if self.proc.poll() is not None:
                for fields in self.lines():
                    if fields[0] == what:
                        return fields
                raise RuntimeError("%s ended (%d) before '%s'; see %s" % (self.proc.args[-1], self.proc.returncode,
                                                                          what, self.log_path))
            time.sleep(0.01)
        raise RuntimeError("no '%s' from %s within %d s; see %s" % (what, self.proc.args[-1], timeout, self.log_path))

    def first_paint_ms(self):
        return (float(self.wait_for("first-paint", 120)[1]) - self.t0) * 1e3

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.log.close()


def task_sample(pid):
    """Per thread: (name, nanoseconds on a CPU, context switches); and the process's utime + stime in ticks."""
    threads = {}
    for tid in os.listdir("/proc/%d/task" % pid):
        base = "/proc/%d/task/%s/" % (pid, tid)
        try:
            with open(base + "comm") as f:
                name = f.read().strip()
            with open(base + "schedstat") as f:
                ns = int(f.read().split()[0])
            with open(base + "status") as f:
                status = f.read()
        except (FileNotFoundError, ProcessLookupError):
            continue
        switches = sum(int(m) for m in re.findall(r"^(?:non)?voluntary_ctxt_switches:\s+(\d+)", status, re.M))
        threads[tid] = (name, ns, switches)
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return threads, int(fields[11]) + int(fields[12])


class IdleMeter:
    """CPU time and context switches of every thread over a window, sampled each second (a thread
    that starts in the window counts from zero; one that ends loses at most its last second)."""

    def __init__(self, pid):
        self.pid = pid
        self.first, self.first_ticks = task_sample(pid)
        self.last = dict(self.first)
        self.last_ticks = self.first_ticks
        self.t0 = time.monotonic()
        self.t1 = self.t0

    def sample(self):
        threads, ticks = task_sample(self.pid)
        self.last.update(threads)
        self.last_ticks = ticks
        self.t1 = time.monotonic()

    def result(self):
        seconds = self.t1 - self.t0
        ns = switches = 0
        by_name = {}
        for tid, (name, t_ns, t_sw) in self.last.items():
            _, b_ns, b_sw = self.first.get(tid, (name, 0, 0))
            ns += t_ns - b_ns
            switches += t_sw - b_sw
            by_name[name] = by_name.get(name, 0) + (t_sw - b_sw) * 60.0 / seconds
        return {"cpu": ns / (seconds * 1e9) * 100.0,
                "cpu_ticks": (self.last_ticks - self.first_ticks) / CLK_TCK / seconds * 100.0,
                "wakeups": switches * 60.0 / seconds, "by_name": by_name, "seconds": seconds}


class Bench:
    def __init__(self, build, root):
        self.program = os.path.join(build, "bin", "orbisal")
        self.profiles = os.path.join(build, "callgrind-start")
        self.floor = os.path.join(build, "bench", "floor", "orbisal_start_floor")
        for binary in (self.program, self.floor):
            if not os.access(binary, os.X_OK):
                raise SystemExit("missing %s: build it first" % binary)
        self.root = root
        self.display = Display()
        self.floor_box = Sandbox(root, "floor")
        self.program_box = Sandbox(root, "program")
        # The first start seeds the program folder (and says so in a box; the
        # probe ends the program at its first paint all the same).
        run = Run(self.program, self.program_box, self.display.name, "start")
        run.first_paint_ms()
        run.proc.wait(30)
        run.stop()
        self.rows = []  # (figure, floor, ours, unit, budget text, within budget)

    def binaries(self, round_index):
        pair = [("floor", self.floor, self.floor_box), ("program", self.program, self.program_box)]
        return pair if round_index % 2 == 0 else pair[::-1]

    def close(self):
        self.display.close()

    # -- start ---------------------------------------------------------------
    def start(self):
        rounds = env_int("ROUNDS", 15)
        times = {"floor": [], "program": []}
        for r in range(-1, rounds):  # round -1 warms the page cache
            for name, binary, box in self.binaries(r):
                run = Run(binary, box, self.display.name, "start")
                ms = run.first_paint_ms()
                run.proc.wait(30)
                run.stop()
                if r >= 0:
                    times[name].append(ms)
        floor, ours = statistics.median(times["floor"]), statistics.median(times["program"])
        print("\n== start to the first painted window (%d starts each, medians; min floor %.1f ms, program %.1f ms)"
              % (rounds, min(times["floor"]), min(times["program"])))
        self.rows.append(("ordinary start to the first painted window", floor, ours, "ms", "<= 2x floor",
                          ours <= 2.0 * floor))

    # -- memory 3 s after start ------------------------------------------------
    def memory(self):
        rounds = env_int("MEM_ROUNDS", 3)
        sizes = {"floor": [], "program": []}
        for r in range(rounds):
            for name, binary, box in self.binaries(r):
                run = Run(binary, box, self.display.name, "stay")
                run.first_paint_ms()
                time.sleep(max(0.0, run.t0 + 3.0 - time.monotonic()))
                sizes[name].append(vm_rss_kib(run.pid))
                run.stop()
        floor, ours = mib(statistics.median(sizes["floor"])), mib(statistics.median(sizes["program"]))
        self.rows.append(("resident memory 3 s after start", floor, ours, "MiB", "<= 50 MiB", ours <= 50.0))

    # -- tabs --------------------------------------------------------------------
    def tab_runs(self):
        rounds = env_int("TAB_ROUNDS", 3)
        out = {"floor": [], "program": []}
        for r in range(rounds):
            for name, binary, box in self.binaries(r):
                run = Run(binary, box, self.display.name, "tabs")
                run.first_paint_ms()
                run.wait_for("tabs-done", 300)
                rss = vm_rss_kib(run.pid)
                visits = {"first": {}, "again": {}}
                begin = 0
                for fields in run.lines():
                    if fields[0] == "tabs-begin":
                        begin = int(fields[2])
                    if fields[0] == "visit":
                        ms = None if fields[3] == "none" else float(fields[3])
                        visits[fields[1]][int(fields[2])] = (ms, int(fields[4]))
                run.stop()
                out[name].append({"rss": rss, "begin": begin, "visits": visits})
        return out

    def tabs(self, runs):
        names = captions()
        medians = {}
        for who in ("floor", "program"):
            for kind in ("first", "again"):
                for i in range(len(names)):
                    values = [r["visits"][kind][i][0] for r in runs[who] if i in r["visits"][kind]
                              and r["visits"][kind][i][0] is not None]
                    medians[(who, kind, i)] = statistics.median(values) if values else None
        # A plain page switch: every page of the floor, first visits and revisits alike.
        floor_switch = {k: statistics.median([medians[("floor", k, i)] for i in range(len(names))
                                              if medians[("floor", k, i)] is not None]) for k in ("first", "again")}
        # The resident size each first visit adds, from the size after the visit before.
        growth = {}
        for i in range(len(names)):
            deltas = []
            for r in runs["program"]:
                first = r["visits"]["first"]
                if i in first:
                    before = [first[j][1] for j in sorted(first) if j < i]
                    deltas.append(first[i][1] - (before[-1] if before else r["begin"]))
            growth[i] = mib(statistics.median(deltas)) if deltas else None
        print("\n== a tab's first visit and revisit: SetActivePage to the end of the paint that reached the page"
              " (%d runs each, medians; floor: a plain page switch %.2f ms first, %.2f ms again)"
              % (len(runs["program"]), floor_switch["first"], floor_switch["again"]))
        print("%-14s %9s %7s %-13s %9s %7s %-13s %9s" % ("tab", "first ms", "ratio", "<= 16 ms", "again ms",
                                                        "ratio", "<= 8 ms", "RSS +MiB"))
        worst = {"first": (0.0, ""), "again": (0.0, "")}
        for i, caption in enumerate(names):
            cells = []
            for kind, budget in (("first", 16.0), ("again", 8.0)):
                ms = medians[("program", kind, i)]
                if ms is None:
                    cells.append("%9s %7s %-13s" % ("start", "", ""))
                    continue
                worst[kind] = max(worst[kind], (ms, caption))
                cells.append("%9.2f %6.1fx %-13s" % (ms, ms / floor_switch[kind],
                                                     "PASS" if ms <= budget else "over budget"))
            g = growth[i]
            print("%-14s %s %s %9s" % (caption, cells[0], cells[1], "" if g is None else "%+.1f" % g))
        self.rows.append(("slowest first visit of a tab (%s)" % worst["first"][1], floor_switch["first"],
                          worst["first"][0], "ms", "<= 16 ms", worst["first"][0] <= 16.0))
        self.rows.append(("slowest revisit of a tab (%s)" % worst["again"][1], floor_switch["again"],
                          worst["again"][0], "ms", "<= 8 ms", worst["again"][0] <= 8.0))

    def memory_after_tabs(self, runs):
        floor = mib(statistics.median([r["rss"] for r in runs["floor"]]))
        ours = mib(statistics.median([r["rss"] for r in runs["program"]]))
        self.rows.append(("resident memory after visiting all 22 tabs", floor, ours, "MiB", "<= 90 MiB", ours <= 90.0))

    # -- idle ----------------------------------------------------------------------
    def idle(self):
        seconds = env_int("IDLE_SECONDS", 60)
        settle = env_int("SETTLE_SECONDS", 10)
        tray_box = self.program_box.copy("program-tray")
        floor_tray_box = self.floor_box.copy("floor-tray")
        # The floor and the program side by side, each on a screen of its
        # own, so that each shown window is the active one (its focused edit
        # blinks, as it does for a user who has just opened it); the hidden
        # ones go to their trays before the shown ones come up.
        floor_display = Display()
        runs = {}
        try:
            for who, binary, box, display in (("floor", self.floor, floor_tray_box, floor_display),
                                              ("program", self.program, tray_box, self.display)):
                runs[(who, "tray")] = run = Run(binary, box, display.name, "tray")
                run.first_paint_ms()
                if run.wait_for("hidden", 30)[1] != "1":
                    print("note: the %s's window did not hide (no tray?)" % who)
            for who, binary, box, display in (("floor", self.floor, self.floor_box, floor_display),
                                              ("program", self.program, self.program_box, self.display)):
                runs[(who, "shown")] = run = Run(binary, box, display.name, "stay")
                run.first_paint_ms()
            time.sleep(max(0.0, max(r.t0 for r in runs.values()) + settle - time.monotonic()))
            meters = {key: IdleMeter(run.pid) for key, run in runs.items()}
            end = time.monotonic() + seconds
            while time.monotonic() < end:
                time.sleep(min(1.0, max(0.0, end - time.monotonic())))
                for meter in meters.values():
                    meter.sample()
        finally:
            for run in runs.values():
                run.stop()
            floor_display.close()
        res = {key: meter.result() for key, meter in meters.items()}
        print("\n== idle, from %d s after the start for %d s; CPU from /proc/PID/task/*/schedstat (CPU time in ns,"
              " summed over threads), wake-ups = voluntary + involuntary context switches of every thread"
              " (/proc/PID/task/*/status)" % (settle, seconds))
        for where in ("shown", "tray"):
            r, f = res[("program", where)], res[("floor", where)]
            print("  %-6s program %.4f %% (utime+stime ticks of /proc/PID/stat: %.3f %%), %.0f wake-ups a minute;"
                  " floor %.4f %% (%.3f %%), %.0f" % (where, r["cpu"], r["cpu_ticks"], r["wakeups"], f["cpu"],
                                                     f["cpu_ticks"], f["wakeups"]))
            busiest = sorted(r["by_name"].items(), key=lambda kv: -kv[1])
            print("         program's wake-ups a minute by thread: " +
                  ", ".join("%s %.0f" % (n, w) for n, w in busiest if w >= 0.5))
        for where, cpu_budget, wake_budget in (("shown", 0.03, 70), ("tray", 0.01, 2)):
            r, f = res[("program", where)], res[("floor", where)]
            self.rows.append(("idle CPU, window %s" % ("shown" if where == "shown" else "hidden in the tray"),
                              f["cpu"], r["cpu"], "%", "<= %.2f %%" % cpu_budget, r["cpu"] <= cpu_budget))
            self.rows.append(("idle wake-ups a minute, window %s" % ("shown" if where == "shown" else "in the tray"),
                              f["wakeups"], r["wakeups"], "/min", "<= %d" % wake_budget, r["wakeups"] <= wake_budget))

    # -- profile -------------------------------------------------------------------
    def profile(self):
        out = self.profiles
        shutil.rmtree(out, ignore_errors=True)
        os.makedirs(out)
        grind = ["valgrind", "--tool=callgrind", "--separate-threads=no"]
        print("\n== callgrind profiles (instructions), files in %s" % out)
        # The start, to its first paint.
        run = Run(self.program, self.program_box, self.display.name, "start",
                  grind + ["--callgrind-out-file=%s/start.out" % out])
        run.first_paint_ms()
        run.proc.wait(120)
        run.stop()
        run = Run(self.floor, self.floor_box, self.display.name, "start",
                  grind + ["--callgrind-out-file=%s/floor-start.out" % out])
        run.first_paint_ms()
        run.proc.wait(120)
        run.stop()
        print("  the floor's start to its first paint: %s instructions" % "{:,}".format(total_ir(out + "/floor-start.out")))
        annotate("start to the first paint", out + "/start.out")
        # Ten idle seconds of a shown window, from SETTLE_SECONDS after the
        # start (run uninstrumented until then).
        run = Run(self.program, self.program_box, self.display.name, "stay",
                  grind + ["--instr-atstart=no", "--callgrind-out-file=%s/idle.out" % out])
        run.first_paint_ms()
        time.sleep(max(0.0, run.t0 + env_int("SETTLE_SECONDS", 10) - time.monotonic()))
        subprocess.run(["callgrind_control", "-i", "on", str(run.pid)], stdout=subprocess.DEVNULL, check=True)
        time.sleep(10)
        subprocess.run(["callgrind_control", "-d", str(run.pid)], stdout=subprocess.DEVNULL, check=True)
        run.stop()
        annotate("ten idle seconds, window shown", "%s/idle.out.1" % out)
        # Every switch of the tab visits in a part of its own: a part runs from
        # one switch to the next, so it holds the page's show, its paint and
        # the settling time after them.
        run = Run(self.program, self.program_box, self.display.name, "tabs",
                  grind + ["--dump-before=*StartProbe*Next*", "--callgrind-out-file=%s/tabs.out" % out])
        run.first_paint_ms()
        run.wait_for("tabs-done", 1200)
        visits = [f for f in run.lines() if f[0] == "visit"]
        run.stop()
        # Part 1 ends at the first Next (the start), part k + 2 is visit k.
        names = captions()
        costs = []
        for k, fields in enumerate(visits):
            part = "%s/tabs.out.%d" % (out, k + 2)
            if os.path.exists(part):
                costs.append((total_ir(part), fields[1], names[int(fields[2])], part))
        print("  instructions of each visit (switch, paint, %d ms of settling):" % 300)
        for ir, kind, caption, _ in sorted(costs, reverse=True)[:12]:
            print("    %-6s %-14s %8.1f M" % (kind, caption, ir / 1e6))
        for ir, kind, caption, part in sorted((c for c in costs if c[1] == "first"), reverse=True)[:5]:
            annotate("first visit of %s" % caption, part, top=15)


def total_ir(path):
    with open(path, errors="replace") as f:
        for line in f:
            if line.startswith("summary:") or line.startswith("totals:"):
                return int(line.split()[1])
    return 0


def callgrind_rows(path, inclusive):
    """(instructions, source file, function) of each function of a callgrind file."""
    text = subprocess.run(["callgrind_annotate", "--inclusive=" + ("yes" if inclusive else "no"), "--threshold=100",
                           "--auto=no", path], capture_output=True, text=True).stdout
    rows = []
    for line in text.splitlines():
        m = re.match(r"^\s*([\d,]+) \(\s*[\d.]+%\)\s+(.*?):(.*?)(?: \[.*\])?$", line)
        if m and "PROGRAM TOTALS" not in line:
            rows.append((int(m.group(1).replace(",", "")), m.group(2), m.group(3)))
    return rows


def annotate(title, path, top=20):
    """Our own functions by inclusive cost (each once, recursion left out), then every function by its own cost."""
    total = total_ir(path)
    print("  -- %s: %s instructions" % (title, "{:,}".format(total)))
    ours = {}
    for ir, source, function in callgrind_rows(path, True):
        if "/src/" in source and "'" not in function:
            # A function is listed once for its own file and once for each
            # header inlined into it: the largest count, named by its .cpp.
            short = re.sub(r"^.*?/src/", "src/", os.path.normpath(source))
            best, named = ours.get(function, (0, ""))
            ours[function] = max(best, ir), short if short.endswith(".cpp") or not named else named
    print("     our functions, inclusive:")
    for function, (ir, source) in sorted(ours.items(), key=lambda kv: -kv[1][0])[:top]:
        print("      %5.1f %%  %-90s %s" % (100.0 * ir / total, function[:90], source))
    print("     every function, its own cost:")
    for ir, source, function in sorted(callgrind_rows(path, False), reverse=True)[:top]:
        print("      %5.1f %%  %s" % (100.0 * ir / total, function[:110]))


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    build = os.path.abspath(sys.argv[1])
    wanted = sys.argv[2:] or ["start", "memory", "idle", "tabs"]
    root = tempfile.mkdtemp(prefix="orbisal-bench-start-")
    bench = Bench(build, root)
    try:
        if "start" in wanted:
            bench.start()
        if "memory" in wanted:
            bench.memory()
        if "memory" in wanted or "tabs" in wanted:
            runs = bench.tab_runs()
            if "tabs" in wanted:
                bench.tabs(runs)
            if "memory" in wanted:
                bench.memory_after_tabs(runs)
        if "idle" in wanted:
            bench.idle()
        if "profile" in wanted:
            bench.profile()
    finally:
        bench.close()
        if os.environ.get("KEEP") == "1":
            print("kept %s" % root)
        else:
            shutil.rmtree(root, ignore_errors=True)
    if bench.rows:
        print("\n%-56s %12s %12s %8s %-11s %s" % ("figure", "floor", "program", "ratio", "budget", ""))
        for title, floor, ours, unit, budget, ok in bench.rows:
            ratio = "%7.1fx" % (ours / floor) if floor > 0 else "%8s" % "-"
            print("%-56s %8.3f %-4s %8.3f %-4s %s %-11s %s" % (title, floor, unit, ours, unit, ratio, budget,
                                                             "PASS" if ok else "over budget"))
    # A measurement, not a test: the figures say what is over its budget.
    return 0


if __name__ == "__main__":
    sys.exit(main())
