"""The test commands in DOSBox: their text, their sound, their time, and the DOS that they leave."""

import unittest

import ear
import expected
import rig
from dosbox import CARDS, Machine

STEP_COUNTS = {"sb1": 4, "sb2": 23, "sbpro1": 47, "sbpro2": 47, "sb16": 32}


class Playback(rig.DosTest):
    def play(self, command, machine, **options):
        result = rig.run([command], machine, **options)
        self.assert_clean_run(result, expected.output(command, machine))
        self.assertEqual(ear.faults(result, expected.steps(command, machine.card)), [])
        return result

    def test_all_on_every_card(self):
        for card in CARDS:
            with self.subTest(card):
                self.assertEqual(len(expected.steps("test-all", card)), STEP_COUNTS[card])
                self.play("test-all", Machine(card))

    def test_all_on_a_slow_machine_with_other_settings_keeps_time(self):
        for card in CARDS:
            with self.subTest(card):
                result = self.play("test-all", Machine(card, base=0x240, irq=10, dma=3, hdma=7, cycles=3000))
                self.assertGreater(result.seconds, STEP_COUNTS[card])
                self.assertLess(result.seconds, STEP_COUNTS[card] * 1.01 + 0.25)
                self.assertAlmostEqual(result.bios_seconds, result.seconds, delta=0.2)

    def test_each_test_alone_after_other_runs_and_with_another_allocation_strategy(self):
        for command in ("test-dsp", "test-opl", "test-mixer"):
            with self.subTest(command):
                self.play(command, Machine("sbpro2", irq=5), before=["VELMARO test-dsp", "BESTFIT"])

    def test_irq_2_is_the_pin_that_an_at_wires_to_line_9(self):
        result = rig.run(["test-dsp"], Machine("sb2", irq=9), blaster="A220 I2 D1 T3", before=["MASK9"])
        self.assert_clean_run(result, expected.output("test-dsp", Machine("sb2", irq=2)))
        self.assertEqual(ear.faults(result, expected.steps("test-dsp", "sb2")), [])

    def test_with_the_buffers_around_a_page_boundary_above_128_kb(self):
        # Free memory begins two, one and half a buffer below the boundary, and just above it.
        for boundary in (0x30000, 0x40000):
            for distance in (0x2000, 0x1000, 0x800, -0x100):
                with self.subTest(boundary=boundary, distance=distance):
                    self.play("test-dsp", Machine("sb16"), before=[rig.hog_leaving_buffers_at(boundary - distance)])

    def test_the_ear_hears_a_wrong_side_and_a_wrong_pitch(self):
        result = rig.run(["test-opl"], Machine("sb16"))
        center, left, right = expected.steps("test-opl", "sb16")
        wrong = [center._replace(pitch=center.pitch * 1.02), right, left]
        self.assertEqual(len(ear.faults(result, wrong)), len(wrong))


if __name__ == "__main__":
    unittest.main()
