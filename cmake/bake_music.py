"""Bakes an ABC score to an Ogg loop: bake_music.py SCORE.abc SOUNDFONT OUTPUT.ogg"""

import re
import subprocess
import sys
import tempfile
from pathlib import Path

RATE = 44100  # The rate of the sound output, so that a stream is never resampled.
TAIL_SECONDS = 8
# Every piece is brought to this mean level above the bass, which is about what the ear goes by.
LOUDNESS_DB = -23
QUALITY = "0"  # All music is part of the web download.
HALL = "reverb 62 55 100 100 18 -4"
LIMITER = "compand 0.001,0.12 3:-60,-60,-9,-9,0,-5 0 -90 0.004"


def run(*command):
    done = subprocess.run([str(word) for word in command], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if done.returncode != 0:
        sys.exit(f"{command[0]}: {done.stdout}")
    return done.stdout


def sox(files, effects):
    return run("sox", "-R", *files, *effects.split())


def write_midi(score, midi):
    """A bar of the wrong length is only a warning to abc2midi, but it shifts a voice for the rest of the piece."""
    report = run("abc2midi", score, "-o", midi)
    if re.search("Warning|Error", report):
        sys.exit(f"{score}:\n{report}")


def loop_samples(score, midi):
    """The length of the score in whole bars, at its one tempo."""
    text = Path(score).read_text()
    beats, unit = map(int, re.search(r"^M: *(\d+)/(\d+)", text, re.M).groups())
    quarters_a_minute = int(re.search(r"^Q: *1/4=(\d+)", text, re.M)[1])
    bar = 4 * beats / unit
    events = run("midi2abc", midi, "-mftext")
    quarters = max(map(float, re.findall(r"^ *([\d.]+) +Note off", events, re.M)))
    bars = -(-(quarters - 0.1) // bar)
    return round(bars * bar * 60 / quarters_a_minute * RATE)


def bake(score, soundfont, output, work):
    midi, dry, wet, tail, loop, final = (work / name for name in "a.mid a.wav b.wav c.wav d.wav e.wav".split())
    write_midi(score, midi)
    length = loop_samples(score, midi)
    run("fluidsynth", "-niq", "-R0", "-C0", "-g0.3", f"-r{RATE}", "-Ofloat", "-osynth.dynamic-sample-loading=1",
        "-F", dry, soundfont, midi)
    sox([dry, wet], f"pad 0 {TAIL_SECONDS} trim 0 {length}s+{TAIL_SECONDS} highpass 40 {HALL} fade h 0 -0 2")

    # What still rings after the last bar belongs under the first.
    sox([wet, tail], f"trim {length}s")
    sox(["-m", "-v1", wet, "-v1", tail, loop], f"trim 0 {length}s")

    level = float(re.search(r"RMS lev dB +(\S+)", sox([loop, "-n"], "highpass -1 150 stats"))[1])
    # The limiter runs in over the loop's end and out over its start, so that its gain is the same at both.
    sox([loop, loop, loop, "-b16", final],
        f"trim {length - RATE}s {length + 2 * RATE}s gain {LOUDNESS_DB - level} {LIMITER} trim {RATE}s {length}s")
    run("oggenc", "--quiet", "--serial", 1, "--quality", QUALITY, "--output", output, final)


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as folder:
        bake(*sys.argv[1:], Path(folder))
