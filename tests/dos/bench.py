"""The figures of scripts/bench. All times are emulated, so they are the same on every host."""

import os
from concurrent.futures import ProcessPoolExecutor

import ear
import expected
import rig
from dosbox import BUILD, CARDS, Machine

DETECT_CYCLES, TEST_CYCLES = 10000, 3000
CYCLES_TO_TRY = (3000, 2000, 1500, 1000, 900, 800, 700, 600, 500, 400, 300)
RESET_PULSE_SECONDS, INTERRUPT_TIMEOUT_SECONDS = 0.003, 0.221


def waits_of_detect(machine):
    """The reset pulses and the time-outs that detection is meant to sit through, counted from its progress."""
    progress = expected.progress(machine, from_blaster=True) + expected.progress(machine, from_blaster=False)
    lines = progress.splitlines()
    candidates = [line for line in lines if line.startswith(" ") and not line.startswith(" 0x")]
    tests_by_use = len(candidates) + sum(line.startswith("Checking") for line in lines)
    resets = 2 + tests_by_use
    return resets * RESET_PULSE_SECONDS + sum("not found" in line for line in candidates) * INTERRUPT_TIMEOUT_SECONDS


def sounds_right(machine):
    result = rig.run(["test-all"], machine)
    right_text = (result.stdout, result.stderr) == (expected.output("test-all", machine), "")
    return right_text and not ear.faults(result, expected.steps("test-all", machine.card))


def lowest_cycles(card):
    lowest = None
    for cycles in CYCLES_TO_TRY:
        if not sounds_right(Machine(card, cycles=cycles)):
            break
        lowest = cycles
    return lowest


def row(card):
    machine = Machine(card, cycles=DETECT_CYCLES)
    detect = rig.run(["detect"], machine)
    test_all = rig.run(["test-all"], Machine(card, cycles=TEST_CYCLES))
    steps = len(expected.steps("test-all", card))
    return (
        f"{card:8}{detect.seconds:8.3f}{waits_of_detect(machine):8.3f}{test_all.seconds:12.2f}{steps:7}"
        f"{test_all.bios_seconds - test_all.seconds:+12.2f}{lowest_cycles(card) or 'none':>15}"
    )


def main():
    print(f"VELMARO.EXE: {(BUILD / 'VELMARO.EXE').stat().st_size} bytes")
    print(f"Seconds: detect at {DETECT_CYCLES} cycles, test-all and the BIOS clock's error at {TEST_CYCLES}.")
    print(f"Lowest cycles with the right sound: tried from {CYCLES_TO_TRY[0]} down to {CYCLES_TO_TRY[-1]}.\n")
    print("card      detect   waits    test-all  steps  BIOS clock  lowest cycles")
    with ProcessPoolExecutor(os.cpu_count()) as pool:
        print("\n".join(pool.map(row, CARDS)))


if __name__ == "__main__":
    main()
