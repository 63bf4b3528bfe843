"""Runs VELMARO.EXE in DOSBox, and passes its output on to the terminal as it comes."""

import argparse
import os
import sys
import tempfile
import time
from pathlib import Path

import dosbox

POLL_SECONDS = 0.02


class Relay:
    """Copies what is added to a DOS text file to a stream."""

    def __init__(self, path, stream):
        self.path, self.stream, self.copied = path, stream, 0

    def catch_up(self):
        added = self.path.read_bytes()[self.copied :] if self.path.exists() else b""
        self.copied += len(added)
        self.stream.buffer.write(added.replace(b"\r", b""))
        self.stream.flush()


def run(drive, card, words):
    commands = ["echo VELMARO is running. Its text goes to the terminal.", dosbox.launch_line("VELMARO.EXE", words)]
    has_display = bool(os.environ.get("DISPLAY") or os.environ.get("WAYLAND_DISPLAY"))
    relays = [Relay(drive / dosbox.STDOUT, sys.stdout), Relay(drive / dosbox.STDERR, sys.stderr)]
    emulator = dosbox.start(drive, dosbox.Machine(card), commands, with_window=has_display)
    try:
        running = True
        while running:
            time.sleep(POLL_SECONDS)
            running = emulator.poll() is None
            for relay in relays:
                relay.catch_up()
    finally:
        emulator.kill()
    status, _ = dosbox.read_result(drive)
    return status


def main():
    parser = argparse.ArgumentParser(prog="scripts/run", description=__doc__)
    parser.add_argument("--card", choices=dosbox.CARDS, default="sb16")
    parser.add_argument("command", nargs="*", help="detect, showrates, test-dsp, test-opl, test-mixer or test-all")
    arguments = parser.parse_args()
    try:
        with tempfile.TemporaryDirectory() as drive:
            return run(Path(drive), arguments.card, arguments.command)
    except (OSError, RuntimeError) as error:
        return f"scripts/run: {error}"
    except KeyboardInterrupt:
        return "scripts/run: interrupted"


if __name__ == "__main__":
    sys.exit(main())
