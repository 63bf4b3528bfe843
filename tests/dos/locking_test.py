"""The DPMI locks, held against the linked image.

The link makes sure that the interrupt-time sections refer to nothing outside them. Here it is shown that every
handler is in them, and that the host is really asked to lock them."""

import re
import unittest

import rig

HANDLER = re.compile(r"(_interrupt|sb_interrupt_test_irq)\(\)$")
HANDLERS_OF_THE_PROGRAM, HANDLERS_OF_THE_PLATFORM = 8, 3


def covers(outer, inner):
    return outer.start <= inner.start and inner.stop <= outer.stop


def section(symbols, name):
    return range(symbols[f"__start_{name}"].start, symbols[f"__stop_{name}"].start)


class Locking(rig.DosTest):
    def test_handlers_and_their_stack_lie_in_the_sections_and_markers_right_behind_them(self):
        symbols = rig.read_symbols("VELMARO.elf")
        handlers = [name for name in symbols if HANDLER.search(name)]
        self.assertEqual(len(handlers), HANDLERS_OF_THE_PROGRAM + HANDLERS_OF_THE_PLATFORM)
        for name in [*handlers, "run_handler"]:
            self.assertTrue(covers(section(symbols, "interrupt_code"), symbols[name]), name)
        self.assertTrue(covers(section(symbols, "interrupt_data"), symbols["interrupt_stack_top"]))

        marked = [name for name in handlers if name.replace("()", "_end()") in symbols]
        self.assertEqual(len(marked), HANDLERS_OF_THE_PROGRAM)
        for name in marked:
            self.assertEqual(symbols[name.replace("()", "_end()")].start, symbols[name].stop, name)

    def test_the_host_is_asked_to_lock_the_sections(self):
        result = rig.run(["nothing"], program="LOCKS.EXE")
        self.assert_clean_run(result)
        calls = [(int(start, 16), int(length, 16)) for start, length in re.findall(r"lock (\w+) (\w+)", result.stdout)]
        locks = [range(start, start + length) for start, length in calls]
        symbols = rig.read_symbols("LOCKS.elf")
        sections = [section(symbols, "interrupt_code"), section(symbols, "interrupt_data")]
        self.assertEqual(locks[:2], sections)  # by the timer module, before it hooks its own interrupt
        for lock in locks:
            self.assertTrue(len(lock) > 0 and any(covers(whole, lock) for whole in sections), lock)


if __name__ == "__main__":
    unittest.main()
