"""The detect command in DOSBox: on every card, and with a BLASTER that is wrong in every way."""

import unittest

import expected
import rig
from dosbox import CARDS, Machine

IRQ_FAILED = "Error: IRQ from BLASTER variable does not work.\n"
DMA_FAILED = "Error: DMA (8bit) from BLASTER variable does not work.\n"
NOTHING_KNOWN = "\nBLASTER:\n\nCompatible: IO=0xffffffff IRQ=-1 DMA8=-1\n\n"


def mismatch(what, found, given):
    return f"Warning: {what} ({found}) does not match BLASTER variable ({given}).\n"


# The card, BLASTER, a part of the second report, and all of standard error.
WRONG_SETTINGS = [
    (
        "sb1",
        "A240 I7 D1 T1",
        "Reset DSP: failed.\nQuerying DSP version ... ff.ff.\n",  # an empty port seems to offer 0xFF for ever
        "Warning: DSP Reset failed.\nError: DSP Write e1 failed.\n"
        + mismatch("DSP major version", "ff", "01")
        + mismatch("Configured IRQ", 2, 7)
        + mismatch("Configured 8bit DMA", 0, 1)
        + "Warning: OPL Reset failed.\n"
        + mismatch("OPL version", -1, 2),
    ),
    ("sbpro2", "A220 I5 D1 T4", "Checking IRQ ... failed\n\n", IRQ_FAILED),
    ("sbpro2", "A220 I0 D1 T4", "Checking IRQ ... failed\n\n", IRQ_FAILED),
    ("sbpro2", "A220 I300 D1 T4", "IRQ=44 ", IRQ_FAILED),
    ("sbpro2", "A220 I7 D3 T4", "Checking DMA (8bit) ... failed\n\n", DMA_FAILED),
    ("sbpro2", "A220 I7 D9 T4", "Checking DMA (8bit) ... failed\n\n", DMA_FAILED),
    ("sbpro2", "A220 I7 D1 T6", "Sound Blaster Pro 2 (DSP 3.02)", mismatch("DSP major version", "03", "04")),
    ("sbpro1", "A220 I7 D1 T4", "Sound Blaster 1.0 (DSP 3.00)", mismatch("OPL version", 2, 3)),
    ("sbpro2", "A220 I7 D1 T99", "Checking DMA (8bit) ... success\n\n", ""),
    (
        "sb16",
        "A220 I5 D3 H6 T6",
        "(DSP 4.05): IO=0x220 IRQ=7 DMA8=1 DMA16=5\n",
        mismatch("Configured IRQ", 7, 5) + mismatch("Configured 8bit DMA", 1, 3) + mismatch("Configured 16bit DMA", 5, 6),
    ),
    ("sb16", "T6", "OPL-1: IO=0xffffffff\n", "Warning: OPL Reset failed.\n" + mismatch("OPL version", -1, 3)),
]


class Detect(rig.DosTest):
    def test_every_card_at_several_settings(self):
        settings = [{}, dict(base=0x240, irq=10, dma=3, hdma=7, cycles=3000), dict(base=0x260, irq=5, dma=0, cycles=50000)]
        for machine in (Machine(card, **setting) for card in CARDS for setting in settings):
            with self.subTest(machine):
                self.assert_clean_run(rig.run(["detect"], machine), expected.detect(machine))

    def test_the_rarer_lines_are_found(self):
        for machine in (Machine("sbpro2", irq=irq) for irq in (3, 9, 11, 12)):
            with self.subTest(machine):
                self.assert_clean_run(rig.run(["detect"], machine), expected.detect(machine))

    def test_wrong_settings_are_reported_and_the_card_is_found_all_the_same(self):
        for card, blaster, part_of_report, errors in WRONG_SETTINGS:
            with self.subTest(card=card, blaster=blaster):
                result = rig.run(["detect"], Machine(card), blaster)
                self.assert_clean_run(result, stderr=errors)
                autodetect = expected.autodetect_report(Machine(card))
                self.assertEqual(result.stdout[-len(autodetect) :], autodetect)
                self.assertIn(part_of_report, result.stdout[result.stdout.index("BLASTER +") : -len(autodetect)])

    def test_without_blaster_both_passes_probe(self):
        report = expected.autodetect_report(Machine("sbpro1"))
        result = rig.run(["detect"], Machine("sbpro1"), blaster="")
        self.assert_clean_run(result, expected.BANNER + NOTHING_KNOWN + "BLASTER + " + report + report)

    def test_without_a_card_every_port_is_tried(self):
        probes = expected.text(expected.probe("DSP", expected.PORT_PROBES, None, "{:#x}"))
        report = f"Autodetect:\n\n{probes}\nCompatible: IO=0x260 IRQ=-1 DMA8=-1\n\n"
        result = rig.run(["detect"], Machine("none"))
        self.assert_clean_run(result, expected.BANNER + NOTHING_KNOWN + "BLASTER + " + report + report)


if __name__ == "__main__":
    unittest.main()
