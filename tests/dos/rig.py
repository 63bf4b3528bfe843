"""Runs a DOS program in DOSBox at full speed, and returns all that a user could see and hear of it."""

import array
import struct
import subprocess
import tempfile
import unittest
import wave
from collections import namedtuple
from dataclasses import dataclass
from pathlib import Path

import dosbox

BIOS_TICK_SECONDS = 65536 / 1193182
HANG_SECONDS = 240
OBSERVER = "libobserver.so"
SAMPLE_RATE = 44100
END_OF_MEMORY = 0x9FFF0
PARAGRAPH = 16
LAUNCHER_AND_ENVIRONMENT_BYTES = 0x980
PADDING_BYTES = 0x2000  # as in pad_environment.S

# The record of snapshot.S.
Snapshot = namedtuple("Snapshot", "vectors irq_masks timer_mode timer_range free_memory strategy keys")
SNAPSHOT_FORMAT = "<1024sHBBHHH"


@dataclass
class Run:
    status: int
    stdout: str  # both with DOS's line ends turned into "\n", once they have been checked
    stderr: str
    seconds: float  # all times are emulated, and count from the program's start
    bios_seconds: float
    line_times: list  # when each line of stdout was written
    left: array.array
    right: array.array
    left_changed: list  # the names of what the program did not leave as it found it


def read_text(path):
    text = path.read_bytes().decode("cp437")
    if text.count("\n") != text.count("\r\n") or text.count("\r") != text.count("\n"):
        raise AssertionError(f"lines must end in CR LF: {text!r}")
    return text.replace("\r\n", "\n")


def read_snapshot(path):
    return Snapshot(*struct.unpack(SNAPSHOT_FORMAT, path.read_bytes()))


def read_sound(drive):
    with wave.open(str(next(drive.glob("*.wav")))) as recording:
        samples = array.array("h", recording.readframes(recording.getnframes()))
    return samples[0::2], samples[1::2]


def read_timeline(drive, recorded_seconds):
    """Returns the time of the program's end, and those of its lines. The recording's length gives the scale."""
    entries = [line.split() for line in (drive / "timeline.log").read_text().splitlines()]
    polls = {what: int(poll) for poll, what in entries}
    seconds_per_poll = recorded_seconds / polls.pop("quit")
    end = polls.pop("end") * seconds_per_poll
    output = (drive / dosbox.STDOUT).read_bytes()
    line_times = []
    for size, poll in polls.items():
        line_times += [poll * seconds_per_poll] * (output.count(b"\n", 0, int(size)) - len(line_times))
    return end, line_times


def run(arguments, machine=dosbox.Machine(), blaster=None, before=(), program="VELMARO.EXE", typing=False):
    """`blaster` replaces DOSBox's own BLASTER ("" removes it); `before` are DOS commands to run first."""
    commands = [] if blaster is None else [f"set BLASTER={blaster}"]
    commands += [*before, "SNAPSHOT>BEFORE.BIN", dosbox.launch_line(program, arguments), "SNAPSHOT>AFTER.BIN"]
    environment = {"LD_PRELOAD": f"./{OBSERVER}"}  # by a link on the drive, since this variable splits a path at spaces
    if typing:
        environment["OBSERVER_TYPES_CONTROL_C"] = "1"

    with tempfile.TemporaryDirectory() as directory:
        drive = Path(directory)
        (drive / OBSERVER).symlink_to((dosbox.BUILD / OBSERVER).resolve())
        emulator = dosbox.start(drive, machine, commands, environment=environment)
        try:
            emulator.wait(HANG_SECONDS)
        finally:
            emulator.kill()
        if emulator.returncode != 0:
            raise AssertionError((drive / "dosbox.log").read_text())
        status, bios_ticks = dosbox.read_result(drive)
        left, right = read_sound(drive)
        seconds, line_times = read_timeline(drive, len(left) / SAMPLE_RATE)
        states = zip(Snapshot._fields, read_snapshot(drive / "BEFORE.BIN"), read_snapshot(drive / "AFTER.BIN"))
        return Run(
            status=status,
            stdout=read_text(drive / dosbox.STDOUT),
            stderr=read_text(drive / dosbox.STDERR),
            seconds=seconds,
            bios_seconds=bios_ticks * BIOS_TICK_SECONDS,
            line_times=line_times,
            left=left,
            right=right,
            left_changed=[name for name, found, after in states if found != after],
        )


def read_symbols(program):
    """Maps each name in a DOS program's ELF file to the range of its bytes."""
    listing = subprocess.check_output(["nm", "--demangle", "--format=sysv", dosbox.BUILD / program], text=True)
    rows = [[field.strip() for field in line.split("|")] for line in listing.splitlines() if "|" in line]
    return {row[0]: range(int(row[1], 16), int(row[1], 16) + int(row[4] or "0", 16)) for row in rows}


def hog_leaving_buffers_at(address):
    """The DOS command after which VELMARO.EXE is loaded so that the free memory behind it begins about there."""
    in_front = LAUNCHER_AND_ENVIRONMENT_BYTES + read_symbols("VELMARO.elf")["main_stack_top"].start
    return f"HOG {(address - in_front) // PARAGRAPH:04X}"


def large_environment_leaving(free_bytes):
    """The DOS commands after which VELMARO.EXE has about so much memory left once it has copied its environment."""
    copies = 3  # DOS makes one for the launcher and one for the program, which makes one of its own
    return ["PADENV", hog_leaving_buffers_at(END_OF_MEMORY - free_bytes - copies * PADDING_BYTES)]


class DosTest(unittest.TestCase):
    maxDiff = None

    def assert_clean_run(self, result, stdout=None, stderr="", status=0):
        """The run wrote just these texts, and left DOS as it found it."""
        if stdout is not None:
            self.assertEqual(result.stdout, stdout)
        self.assertEqual(result.stderr, stderr)
        self.assertEqual(result.status, status)
        self.assertEqual(result.left_changed, [])
