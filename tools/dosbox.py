"""Runs a DOS program of the build in DOSBox, on a scratch drive, and collects what it writes."""

import os
import shutil
import struct
import subprocess
from dataclasses import dataclass
from pathlib import Path

BUILD = Path(os.environ.get("VELMARO_BUILD", Path(__file__).resolve().parent.parent / "build"))
CARDS = ("sb1", "sb2", "sbpro1", "sbpro2", "sb16")
STDOUT, STDERR, RESULT = "STDOUT.TXT", "STDERR.TXT", "RESULT.BIN"  # the last two are tools/launcher.S's


@dataclass(frozen=True)
class Machine:
    """The emulated PC. At a fixed number of cycles it runs the same way whatever the load on the host."""

    card: str = "sb16"
    base: int = 0x220
    irq: int = 7
    dma: int = 1
    hdma: int = 5
    cycles: int = 10000

    def settings(self, audible):
        return {
            "sdl": {"usescancodes": "false"},
            "dosbox": {"captures": "."},
            "cpu": {"core": "normal", "cputype": "386", "cycles": f"fixed {self.cycles}"},
            "mixer": {"nosound": "false" if audible else "true", "rate": 44100},
            "midi": {"mididevice": "none"},
            "sblaster": {
                "sbtype": self.card,
                "sbbase": f"{self.base:x}",
                "irq": self.irq,
                "dma": self.dma,
                "hdma": self.hdma,
            },
        }


def launch_line(program, arguments):
    return " ".join(["LAUNCH", program, *arguments]) + f">{STDOUT}"


def start(drive, machine, commands, with_window=False, environment=None):
    """Starts DOSBox on the commands, with the build's DOS programs, and DPMI_HOST if that is set, on drive C."""
    for program in [*BUILD.glob("*.EXE"), *BUILD.glob("*.COM")]:
        shutil.copy(program, drive)
    if host := os.environ.get("DPMI_HOST"):
        name = "DPMIHOST" + Path(host).suffix.upper()
        shutil.copy(host, drive / name)
        commands = [f"{name} {os.environ.get('DPMI_HOST_ARGUMENTS', '-p')}", *commands]

    lines = []
    for section, values in machine.settings(audible=with_window).items():
        lines += [f"[{section}]", *(f"{key}={value}" for key, value in values.items())]
    lines += ["[autoexec]", "@echo off", "mount c .", "c:", *commands, "exit"]
    (drive / "dosbox.conf").write_text("\n".join(lines) + "\n")

    headless = {} if with_window else {"SDL_VIDEODRIVER": "dummy", "SDL_AUDIODRIVER": "dummy"}
    with open(drive / "dosbox.log", "w") as log:
        return subprocess.Popen(
            ["dosbox", "-conf", "dosbox.conf"],
            cwd=drive,
            env={**os.environ, **headless, **(environment or {})},
            stdin=subprocess.DEVNULL,
            stdout=log,
            stderr=log,
        )


def read_result(drive):
    """Returns the program's exit status and the BIOS clock's ticks during its run."""
    if not (drive / RESULT).exists():
        raise RuntimeError("DOSBox ended before the program did. Its log:\n" + (drive / "dosbox.log").read_text())
    return struct.unpack("<HH", (drive / RESULT).read_bytes())
