"""Kills a process with SIGKILL while it writes a file whole: a given time after it opens the draft ("NAME.tmp") that
it writes in a folder and later renames. It prints "watching" once it watches the folder, then the draft's name and
the time, or exits with 1 when no draft was opened in time or the process ended. With --measure it kills nothing, and
prints how long each draft lived until it was renamed.

    kill_in_write.py PID FOLDER MICROSECONDS PATIENCE_SECONDS
    kill_in_write.py --measure PID FOLDER PATIENCE_SECONDS
"""
import ctypes, os, select, signal, struct, sys, time

IN_OPEN, IN_MOVED_FROM, IN_CREATE = 0x20, 0x40, 0x100
EVENT = struct.Struct("iIII")

measuring = sys.argv[1] == "--measure"
args = sys.argv[2:] if measuring else sys.argv[1:]
pid, folder = int(args[0]), args[1]
delay = 0.0 if measuring else int(args[2]) / 1e6
deadline = time.monotonic() + float(args[-1])

libc = ctypes.CDLL(None, use_errno=True)
watch = libc.inotify_init()
# A draft that an earlier kill left behind is opened again rather than created.
if watch < 0 or libc.inotify_add_watch(watch, os.fsencode(folder), IN_CREATE | IN_OPEN | IN_MOVED_FROM) < 0:
    sys.exit(f"Cannot watch {folder}: {os.strerror(ctypes.get_errno())}")
print("watching", flush=True)


def running():
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


def drafts():
    """Each event on a draft as it comes: its name, and whether it is the draft's rename."""
    while time.monotonic() < deadline and running():
        if not select.select([watch], [], [], 0.05)[0]:
            continue
        events = os.read(watch, 64 * 1024)
        at = 0
        while at < len(events):
            _, mask, _, length = EVENT.unpack_from(events, at)
            name = events[at + EVENT.size : at + EVENT.size + length].rstrip(b"\0").decode(errors="replace")
            at += EVENT.size + length
            if name.endswith(".tmp"):
                yield name, bool(mask & IN_MOVED_FROM)


if measuring:
    opened = {}
    for name, renamed in drafts():
        if not renamed:
            opened.setdefault(name, time.perf_counter())
        elif name in opened:
            print(f"{name} {(time.perf_counter() - opened.pop(name)) * 1e6:.0f}", flush=True)
    sys.exit()

for name, renamed in drafts():
    if renamed:
        continue
    # The wait is a few milliseconds at most, too short for a sleep to keep to, so it is spent watching the clock.
    until = time.perf_counter() + delay
    while time.perf_counter() < until:
        pass
    os.kill(pid, signal.SIGKILL)
    print(f"{name} {delay * 1e6:.0f}")
    sys.exit()
sys.exit(1)
