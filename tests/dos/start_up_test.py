"""VELMARO.EXE as a DOS program: its frame, its C run-time, and what it does where it cannot run."""

import os
import struct
import unittest

import expected
import rig
from dosbox import BUILD, Machine

NO_CARD = Machine("none")


class StartUp(rig.DosTest):
    def test_the_file_is_small(self):
        self.assertLessEqual((BUILD / "VELMARO.EXE").stat().st_size, 64 * 1024)

    def test_the_header_asks_for_the_whole_image_and_an_environment_of_4_kb(self):
        psp_bytes, environment_bytes = 256, 4096
        file = (BUILD / "VELMARO.EXE").read_bytes()
        header_paragraphs, least_extra_paragraphs = struct.unpack_from("<8xHH", file)
        granted = psp_bytes + len(file) + (least_extra_paragraphs - header_paragraphs) * rig.PARAGRAPH
        self.assertGreater(granted, rig.read_symbols("VELMARO.elf")["environment_copy"].start + environment_bytes)

    def test_without_a_word_it_prints_the_usage(self):
        self.assert_clean_run(rig.run([]), expected.BANNER, expected.USAGE)

    def test_only_the_first_word_counts_and_only_exactly(self):
        cases = [
            (["showrates"], expected.showrates()),
            (["\t ", '"showrates"', "detect"], expected.showrates()),
            (['""', "showrates"], expected.BANNER),
            (["SHOWRATES"], expected.BANNER),
        ]
        for words, stdout in cases:
            with self.subTest(words):
                self.assert_clean_run(rig.run(words, NO_CARD), stdout)

    def test_the_rate_table_has_its_known_lines(self):
        for line in ("1 Samplerate: 4000 => 06 06 06 => 4000 4000 4000", "2 Samplerate: 22050 => e9 e9 ea => 21739 21739 22727"):
            self.assertIn(f"\nChannels: {line}\n", expected.showrates())

    def test_numbers_in_the_environment_are_read_as_by_any_c_library(self):
        cases = [
            ("A0x2aF I+12 D-3", "IO=0x2af IRQ=12 DMA8=-3"),
            ("A0xg I4294967301 D-4294967301", "IO=0x0 IRQ=-1 DMA8=0"),
            ("A80000000 I2147483646 D-2147483647", "IO=0xffffffff IRQ=-2 DMA8=1"),
            ("A8220 I\t 7 D1f", "IO=0xffff8220 IRQ=7 DMA8=1"),
        ]
        decoys = ["set BLASTER=", "set BLAST=A1", "set BLASTERS=A2"]
        for blaster, settings in cases:
            with self.subTest(blaster):
                result = rig.run(["detect"], NO_CARD, before=[*decoys, f"set BLASTER={blaster}"])
                self.assertIn(f"\nBLASTER:\n\nCompatible: {settings}\n", result.stdout)

    def test_control_c_reaches_the_bios_and_does_not_end_the_run(self):
        result = rig.run(["test-all"], Machine("sb1"), typing=True)
        self.assertEqual((result.stdout, result.stderr), (expected.output("test-all", Machine("sb1")), ""))
        self.assertEqual(result.left_changed, ["keys"])

    def test_dos_is_told_to_carry_on_after_control_c_and_critical_errors(self):
        result = rig.run([], program="BREAKS.EXE")
        self.assert_clean_run(result, "Control-C: carry on\nCritical error: answer 3\n")

    def test_too_little_memory_for_a_large_environment_is_said_in_one_line(self):
        result = rig.run(["detect"], before=rig.large_environment_leaving(-0x800))
        self.assert_clean_run(result, "", "Error: Not enough free DOS memory.\n", status=1)

    @unittest.skipIf(os.environ.get("DPMI_HOST"), "a host needs memory of its own")
    def test_without_memory_for_a_buffer_the_step_is_skipped(self):
        result = rig.run(["test-dsp"], before=rig.large_environment_leaving(0xC00))
        errors = 7 * "Error: Cannot play: no DOS memory for the DMA buffer.\n"  # the steps of 4096 bytes and of 2048
        self.assert_clean_run(result, expected.output("test-dsp", Machine()), errors)


if __name__ == "__main__":
    unittest.main()
