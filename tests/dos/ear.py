"""Listens to a recorded test command as its user would: is each step on the right side, and at the right pitch?"""

import statistics

from expected import BOTH, LEFT, ONE_SIDE, RIGHT, SILENT
from rig import SAMPLE_RATE

LISTEN_FROM, LISTEN_UNTIL = 0.15, 0.95  # seconds after the step's label
AUDIBLE_SWING = 8000  # a mixer level of 0 leaves up to a tenth of the sound, which stays below this
PITCH_TOLERANCE = 0.01
SHAPE_SAMPLES = 600  # more than the longest period
SHAPE_TOLERANCE = 0.1  # of the swing
MOST_RISES_IN_PERIOD = 8
JITTER_TOLERANCE = 0.2  # of a period; a gap or a broken chunk makes one period far longer or shorter than the rest


def side_of(left, right):
    audible = tuple(max(samples) - min(samples) > AUDIBLE_SWING for samples in (left, right))
    return {(True, True): BOTH, (True, False): LEFT, (False, True): RIGHT, (False, False): SILENT}[audible]


def rises_of(samples, low, swing):
    """The positions at which the sound, coming from a trough, passes the middle of its swing."""
    trough, middle = low + swing / 8, low + swing / 2
    rises, in_trough = [], False
    for position, sample in enumerate(samples):
        if sample < trough:
            in_trough = True
        elif in_trough and sample > middle:
            in_trough = False
            rises.append(position)
    return rises


def periods_of(samples):
    """Their lengths in samples. The FM tone rises several times in each: a period ends where the shape repeats."""
    low, swing = min(samples), max(samples) - min(samples)
    rises = rises_of(samples, low, swing)
    for count in range(1, min(MOST_RISES_IN_PERIOD, len(rises) // 2)):
        first, second = rises[0], rises[count]
        difference = statistics.fmean(abs(a - b) for a, b in zip(samples[first : first + SHAPE_SAMPLES], samples[second:]))
        if difference < SHAPE_TOLERANCE * swing:
            starts = rises[::count]
            return [after - before for before, after in zip(starts, starts[1:])]
    return []


def pitch_fault(samples, pitch):
    periods = periods_of(samples)
    if not periods:
        return "no tone"
    mean = statistics.fmean(periods)
    if abs(SAMPLE_RATE / mean / pitch - 1) > PITCH_TOLERANCE:
        return f"{SAMPLE_RATE / mean:.1f} Hz in place of {pitch:.1f} Hz"
    if any(abs(period / mean - 1) > JITTER_TOLERANCE for period in periods):
        return "the tone is broken"
    return None


def step_fault(step, left, right):
    side = side_of(left, right)
    if side not in ((LEFT, RIGHT) if step.side == ONE_SIDE else (step.side,)):
        return f"heard {side} in place of {step.side}"
    sounding = {BOTH: (left, right), LEFT: (left,), RIGHT: (right,), SILENT: ()}[side]
    return next(filter(None, (pitch_fault(samples, step.pitch) for samples in sounding)), None)


def faults(result, steps):
    """What is wrong with the sound of a run whose output ends with the lines of these steps."""
    found = []
    line = len(result.line_times) - sum(len(step.lines) for step in steps)
    for number, step in enumerate(steps, 1):
        line += len(step.lines)
        first, last = (int((result.line_times[line - 1] + t) * SAMPLE_RATE) for t in (LISTEN_FROM, LISTEN_UNTIL))
        if fault := step_fault(step, result.left[first:last], result.right[first:last]):
            found.append(f"step {number}, {step.lines[0]}: {fault}")
    return found
