"""The promises of the DOS timer module, as timer_probe.cpp measures them on a slow and on a fast machine."""

import unittest

import rig
from dosbox import Machine

TICKS_PER_MS = 1193.181


class Timer(rig.DosTest):
    def test_its_promises(self):
        for cycles in (3000, 50000):
            with self.subTest(cycles=cycles):
                result = rig.run([], Machine(cycles=cycles), program="TIMER.EXE")
                self.assert_clean_run(result)
                seen = {name: int(number) for name, number in map(str.split, result.stdout.splitlines())}
                print(cycles, "cycles:", seen, f"BIOS clock {result.bios_seconds:.3f} s in {result.seconds:.3f} s")

                self.assertGreaterEqual(seen["least_lateness"], 0)
                self.assertLess(seen["most_lateness"], 2 * TICKS_PER_MS)

                self.assertGreater(seen["passes_beside_callback"], seen["passes_alone"] / 2)
                self.assertGreater(seen["calls"], 250)
                self.assertEqual(seen["calls_after_removal"], 0)

                self.assertGreater(seen["handler_calls"], 60)
                self.assertGreaterEqual(seen["rest"], 1000 * TICKS_PER_MS)
                self.assertLess(seen["rest"], 1015 * TICKS_PER_MS)  # a handler of 10 ms may be in the way

                self.assertEqual(seen["refused"], 1)
                self.assertAlmostEqual(result.bios_seconds, result.seconds, delta=1.5 * rig.BIOS_TICK_SECONDS)


if __name__ == "__main__":
    unittest.main()
