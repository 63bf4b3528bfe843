"""What VELMARO must print and play on each of DOSBox's cards, worked out from what those cards are."""

from collections import namedtuple

BANNER = """\
Name:      VELMARO: Sound Blaster detection and testing tool
Version:   0.0.1
License:   MIT
Year:      2026
Author:    The VELMARO developers

"""
USAGE = "Usage: VELMARO.EXE [detect|showrates|test-dsp|test-opl|test-mixer|test-all]\n"

PORT_PROBES = (0x220, 0x240, 0x280, 0x210, 0x230, 0x250, 0x260)
IRQ_PROBES = (5, 7, 3, 10, 11, 12, 9, 2)
DMA_PROBES = (1, 3, 0)

# `fm` lists the chips as (name in the progress, prefix in the description, port offset, type).
Card = namedtuple("Card", "name blaster_type version mixer fm")
OPL2, OPL3 = [("OPL", "", 8, 2)], [("OPL", "", 0, 3)]
OPL2_PAIR = [("OPL L", "OPL-LEFT : ", 0, 2), ("OPL R", "OPL-RIGHT: ", 2, 2)]
CARDS = {
    "sb1": Card("Sound Blaster 1.0", 1, (1, 5), None, OPL2),
    "sb2": Card("Sound Blaster 2 CD", 3, (2, 1), 1335, OPL2),
    "sbpro1": Card("Sound Blaster Pro 1", 2, (3, 0), 1345, OPL2 + OPL2_PAIR),
    "sbpro2": Card("Sound Blaster Pro 2", 4, (3, 2), 1345, OPL3),
    "sb16": Card("Sound Blaster 16 Full-Duplex", 6, (4, 5), 1745, OPL3),
}


def text(lines):
    return "".join(line + "\n" for line in lines)


def description(machine, from_blaster, detected):
    card, io = CARDS[machine.card], f"IO={machine.base:#x}"
    major, minor = card.version
    untested_sb2 = machine.card == "sb2" and not detected  # T3 implies a whole version, but no mixer
    name = "Sound Blaster 2" if untested_sb2 else card.name
    version = f"{major}.{minor:02x}" if detected or untested_sb2 else f"{major}.xx"
    lines = [f"{name} (DSP {version}): {io} IRQ={machine.irq} DMA8={machine.dma}"]
    if major == 4:
        lines[0] += f" DMA16={machine.hdma}"
    if card.mixer and not untested_sb2:
        lines.append(f"Mixer CT{card.mixer}{' (DOSBox)' if card.mixer == 1335 else ''}: {io}")
    if from_blaster and machine.card == "sb1":
        lines.append(f"CMS: {io}")
    lines += [f"{prefix}OPL{kind}: IO={machine.base + offset:#x}" for _, prefix, offset, kind in card.fm]
    if from_blaster and machine.card == "sb16":
        lines.append("MPU-401: IO=unknown")
    return text(["", *lines, ""])


def probe(what, candidates, found, form="{}"):
    tried = candidates[: candidates.index(found) + 1] if found in candidates else candidates
    return [f"Probing {what} ...", *(f" {form.format(c)}: {'found' if c == found else 'not found'}" for c in tried)]


def progress(machine, from_blaster):
    card, base = CARDS[machine.card], machine.base
    lines = ["Reset DSP: success."] if from_blaster else probe("DSP", PORT_PROBES, base, "{:#x}")
    lines.append("Querying DSP version ... {:02x}.{:02x}.".format(*card.version))

    if card.mixer == 1335:
        lines += probe("Mixer", [base], base, "{:#x}")
    elif card.mixer and from_blaster:
        lines.append("Reset Mixer: success")
    if card.mixer:
        lines += [f"Mixer Type: {card.mixer}", f"Mixer IO: {base:#x}"]

    if card.version[0] < 4 and from_blaster:
        lines += ["Checking IRQ ... success", "Checking DMA (8bit) ... success"]
    elif card.version[0] < 4:
        lines += probe("IRQ", IRQ_PROBES, machine.irq) + probe("DMA (8bit)", DMA_PROBES, machine.dma)

    left_chip_first = [("OPL", "", 0, 2)] if machine.card == "sbpro1" and not from_blaster else []
    for name, _, offset, kind in left_chip_first + card.fm:
        lines.append(f"Reset {name}: success" if from_blaster else f"Probing {name} {base + offset:#x}: success")
        lines.append(f"{name} Version: {kind}")
    return text(lines)


def completed_report(machine):
    return "BLASTER + Autodetect:\n\n" + progress(machine, True) + description(machine, True, True)


def autodetect_report(machine):
    return "Autodetect:\n\n" + progress(machine, False) + description(machine, False, True)


def detect(machine):
    blaster_report = "\nBLASTER:\n" + description(machine, True, False)
    return BANNER + blaster_report + completed_report(machine) + autodetect_report(machine)


def showrates():
    def line(rate, channels):
        exact = 65536 - 256_000_000 // (rate * channels)
        constants = [(exact + rounding) >> 8 for rounding in (0, 128, 255)]
        rates = [256_000_000 // ((65536 - 256 * constant) * channels) for constant in constants]
        return "Channels: {} Samplerate: {} => {:02x} {:02x} {:02x} => {} {} {}".format(
            channels, rate, *constants, *rates
        )

    common = (8000, 11025, 16000, 22050, 44100)
    mono = [line(rate, 1) for rate in (4000, *common)]
    sb16 = [f"Channels: {channels} Samplerate: {rate}" for channels in (1, 2) for rate in (5000, *common)]
    stereo = [line(11025, 2), line(22050, 2)]
    return BANNER + text(["SB1, SB15:", *mono[:-1], "SB2:", *mono, "SBPRO1, SBPRO2:", *mono, *stereo, "SB16:", *sb16])


# A step's sound repeats `pitch` times a second. ONE_SIDE: the emulator decides which.
Step = namedtuple("Step", "lines side pitch")
BOTH, LEFT, RIGHT, ONE_SIDE, SILENT = "both", "left", "right", "one side", "silent"
FM_PITCH = 309.5


def chunks_a_second(time_constant, chunk_bytes):
    return 1_000_000 / (256 - time_constant) / chunk_bytes


def tone_pitch(time_constant, chunk_bytes):
    return 5 * chunks_a_second(time_constant, chunk_bytes)


def on_each_side(label, pitch, left=LEFT, right=RIGHT):
    return [Step([label], BOTH, pitch), Step([label + " left"], left, pitch), Step([label + " right"], right, pitch)]


SINGLE_CYCLE = Step(["mo-8-single 22050/1/8"], BOTH, tone_pitch(0xD3, 256))
FM_CENTER = Step(["OPL center"], BOTH, FM_PITCH)


def sb16_steps():
    pitch, steps = 5 * 44100 / 512, []
    for bits in (16, 8):
        steps += on_each_side(f"st-16-auto 44100/2/{bits}", pitch) + [Step([f"st-16-auto 44100/1/{bits}"], BOTH, pitch)]
    return steps


def sb_pro_steps():
    steps = []
    for pitch in (tone_pitch, chunks_a_second):  # the tone, then the click; DOSBox swaps the sides of both
        steps += on_each_side("st-8-high 22050/1/8", pitch(0xE9, 512), left=RIGHT, right=LEFT)
        steps += on_each_side("st-8-high 11025/1/8", pitch(0xD3, 256), left=RIGHT, right=LEFT)
    for variant in ("no-stereo-init", "unaligned-chunk", "no-stereo-init+unaligned_chunks"):
        steps += on_each_side(f"st-8-high 22050/1/8 {variant}", chunks_a_second(0xE9, 512), ONE_SIDE, ONE_SIDE)
    return steps + [Step(["mo-8-auto 11025/1/8 (filtered)"], BOTH, tone_pitch(0xA5, 128))]


def dsp_steps(card):
    major = CARDS[card].version[0]
    steps = {4: sb16_steps(), 3: sb_pro_steps()}.get(major, [])
    if major in (2, 3):
        steps.append(Step(["mo-8-high 44100/1/8"], BOTH, tone_pitch(0xE9, 512)))
    if major >= 2:
        steps.append(Step(["mo-8-auto 22050/1/8"], BOTH, tone_pitch(0xD3, 256)))
        steps.append(Step(["mo-8-auto 11025/1/8"], BOTH, tone_pitch(0xA5, 128)))
    return steps + [
        SINGLE_CYCLE,
        Step(["mo-8-single 11025/1/8"], BOTH, tone_pitch(0xA5, 128)),
        Step(["mo-8-single 8000/1/8"], BOTH, tone_pitch(0x83, 96)),
    ]


def fm_steps(card):
    name = {"sbpro1": "Dual-OPL2", "sbpro2": "OPL3", "sb16": "OPL3"}.get(card)
    return [FM_CENTER] + [Step([f"{name} {side}"], side, FM_PITCH) for side in (LEFT, RIGHT) if name]


def mixer_steps(card):
    if not CARDS[card].mixer:
        return []
    positions = (("Center", BOTH), ("Left", LEFT), ("Right", RIGHT), ("Off", SILENT))
    series = (("Master", SINGLE_CYCLE), ("Voice", SINGLE_CYCLE), ("Master", FM_CENTER), ("Midi", FM_CENTER))
    return [
        # DOSBox's sb2 is taken to have a mixer, but has none.
        Step([f"Mixer: {volume} {position}", *step.lines], BOTH if card == "sb2" else side, step.pitch)
        for volume, step in series
        for position, side in positions
    ]


def steps(command, card):
    tests = {"test-dsp": dsp_steps(card), "test-opl": fm_steps(card), "test-mixer": mixer_steps(card)}
    return sum(tests.values(), []) if command == "test-all" else tests[command]


def output(command, machine):
    if command == "showrates":
        return showrates()
    if command == "detect":
        return detect(machine)
    labels = [line for step in steps(command, machine.card) for line in step.lines]
    return BANNER + "\n" + completed_report(machine) + text(labels if command == "test-dsp" else ["OPL reset", *labels])
