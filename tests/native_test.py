"""build/velmaro: all six commands on the simulated card, through the real Allegro's timer and with no display."""

import os
import subprocess
import tempfile
import time
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import expected
from dosbox import BUILD, Machine

COMMANDS = ("detect", "showrates", "test-dsp", "test-opl", "test-mixer", "test-all")


def run(command, card, directory=None):
    blaster = f"A220 I7 D1 H5 T{expected.CARDS[card].blaster_type}"
    environment = {"PATH": os.defpath, "VELMARO_SIM_CARD": card, "BLASTER": blaster}
    start = time.monotonic()
    result = subprocess.run(
        [BUILD / "velmaro", command], env=environment, cwd=directory, capture_output=True, text=True, timeout=300
    )
    return result, time.monotonic() - start


class Native(unittest.TestCase):
    maxDiff = None

    def test_every_command(self):
        cases = [(command, "sb16") for command in COMMANDS] + [("test-dsp", "sbpro1"), ("test-all", "sb1")]
        with ThreadPoolExecutor(len(cases)) as pool:
            runs = list(pool.map(lambda case: run(*case), cases))
        for (command, card), (result, seconds) in zip(cases, runs):
            with self.subTest(command=command, card=card):
                self.assertEqual(result.stdout, expected.output(command, Machine(card)))
                self.assertEqual((result.stderr, result.returncode), ("", 0))
                if command.startswith("test-"):
                    self.assertGreater(seconds, 0.9 * len(expected.steps(command, card)))

    def test_a_library_that_cannot_be_installed_ends_the_run_with_a_message(self):
        with tempfile.TemporaryDirectory() as directory:
            (Path(directory) / "allegro.cfg").write_text("[system]\nsystem = XWIN\n")
            result, _ = run("detect", "sb16", directory)
        self.assertEqual((result.stderr, result.returncode), ("Error: Allegro's timer module could not be installed.\n", 1))


if __name__ == "__main__":
    unittest.main()
