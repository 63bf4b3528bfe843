"""Runs clang-tidy once on each C++ file of the build, with the options of the first machine that compiles it."""

import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

from dosbox import BUILD

ONLY_FOR_GCC = ("-mno-fp-ret-in-387", "-mpreferred-stack-boundary", "-falign-", "-Wa,", "-isystem", "-fno-threadsafe-statics")
FOR_CLANG = [
    "-Wno-unknown-attributes",
    "-D__builtin_sin(x)=(x)",  # Clang cannot evaluate a sine while it compiles
]


def check(entry):
    words = shlex.split(entry["command"])
    options = [word for word in words[1 : words.index("-o")] if not word.startswith(ONLY_FOR_GCC)]
    options = ["-nostdlibinc" if word == "-nostdinc" else word for word in options]
    command = ["clang-tidy", "--quiet", entry["file"], "--", *options, *FOR_CLANG]
    result = subprocess.run(command, capture_output=True, text=True)
    return result.stdout + result.stderr if result.returncode != 0 else ""


def main():
    entries = {}
    for entry in json.loads((BUILD / "compile_commands.json").read_text()):
        if entry["file"].endswith(".cpp"):
            entries.setdefault(entry["file"], entry)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return "".join(pool.map(check, entries.values())) or 0


if __name__ == "__main__":
    sys.exit(main())
