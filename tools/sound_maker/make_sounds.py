#!/usr/bin/env python3
"""Synthesises every sound of the game from assets/sound/sounds.json.

Effects are short tone sequences, the letter keys a rising scale, the alien
phrases espeak-ng speech made strange with sox, and the two music tracks
chord pads with a bell line whose tail is wrapped onto the start, so the
tracks loop without a seam. Everything is rendered as WAV with sox and
encoded to MP3 with lame. Commands run without a shell.
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

RATE = "44100"
LOOP_TAIL = 4.0  # seconds rendered past a track's end and folded onto its start


def run(*args):
    subprocess.run([str(a) for a in args], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def sox_new(out, length, *synth_and_effects):
    run("sox", "-n", "-r", RATE, "-c", "1", out, "synth", length, *synth_and_effects)


def render_part(part, out):
    """One step of an effect: a rest, or notes sounding together."""
    length = part.get("len", part.get("rest"))
    if "rest" in part:
        sox_new(out, length, "sine", "0", "vol", "0")
        return
    synth = []
    for note in part["notes"]:
        synth += [part["wave"], note]
    fade_out = min(length * 0.6, 0.25)
    run("sox", "-n", "-r", RATE, "-c", str(len(part["notes"])), out + ".raw.wav",
        "synth", length, *synth)
    run("sox", out + ".raw.wav", "-c", "1", out, "remix", "-",
        "fade", "q", "0.004", length, fade_out)


def finish(wav, recipe, out_wav):
    effects = []
    if recipe.get("reverb"):
        effects += ["reverb", recipe["reverb"]]
    effects += ["norm", recipe.get("gain", -3)]
    run("sox", wav, out_wav, *effects)


def make_effect(recipe, work):
    base = os.path.join(work, recipe["name"])
    pieces = []
    for i, part in enumerate(recipe["parts"]):
        piece = f"{base}.{i}.wav"
        render_part(part, piece)
        pieces.append(piece)
    run("sox", *pieces, base + ".seq.wav")
    finish(base + ".seq.wav", recipe, base + ".wav")
    return base + ".wav"


def scale_recipes(scale):
    for i, note in enumerate(scale["notes"], start=1):
        yield {"name": f"{scale['name']}{i}", "gain": scale["gain"], "reverb": scale["reverb"],
               "parts": [{"wave": scale["wave"], "notes": [note], "len": scale["len"]}]}


def make_speech(recipe, work):
    base = os.path.join(work, recipe["name"])
    run("espeak-ng", "-v", recipe["voice"], "-s", "140", "-p", "70", "-w", base + ".say.wav",
        recipe["text"])
    # Higher, wobbling and a little metallic: a friendly alien, still clear.
    run("sox", base + ".say.wav", "-r", RATE, base + ".wav",
        "pitch", "350", "tremolo", "14", "30", "chorus", "0.6", "0.9", "45", "0.4", "0.25", "2", "-t",
        "echo", "0.8", "0.7", "60", "0.25", "norm", "-2")
    return base + ".wav"


def cycle(items, period, length):
    t, i = 0.0, 0
    while t < length - 1e-6:
        yield t, items[i % len(items)]
        t += period
        i += 1


def make_music(recipe, work):
    base = os.path.join(work, recipe["name"])
    length, chord_len = recipe["len"], recipe["chord_len"]
    layers = []
    for k, (start, chord) in enumerate(cycle(recipe["chords"], chord_len, length)):
        layer = f"{base}.pad{k}.wav"
        span = chord_len + 2.0
        synth = []
        for note in chord:
            synth += ["sine", note]
        run("sox", "-n", "-r", RATE, "-c", str(len(chord)), layer + ".raw.wav", "synth", span, *synth)
        run("sox", layer + ".raw.wav", "-c", "1", layer, "remix", "-", "tremolo", "0.3", "25",
            "fade", "t", "2", span, "2", "vol", "0.5", "pad", start)
        layers.append(layer)
    for k, (start, note) in enumerate(cycle(recipe["bells"], recipe["bell_every"], length)):
        layer = f"{base}.bell{k}.wav"
        sox_new(layer, 1.8, "pluck", note, "fade", "q", "0.005", "1.8", "1.5", "vol", "0.35", "pad", start)
        layers.append(layer)
    run("sox", "-m", *layers, base + ".mix.wav", "reverb", "60", "pad", "0", LOOP_TAIL)
    # Fold what sounds past the end onto the start, so the loop point is seamless.
    run("sox", base + ".mix.wav", base + ".body.wav", "trim", "0", length)
    run("sox", base + ".mix.wav", base + ".tail.wav", "trim", length)
    run("sox", "-m", "-v", "1", base + ".body.wav", "-v", "1", base + ".tail.wav", base + ".loop.wav")
    run("sox", base + ".loop.wav", base + ".wav", "trim", "0", length, "norm", recipe.get("gain", -6))
    return base + ".wav"


def encode(wav, out_dir, name):
    target = os.path.join(out_dir, name + ".mp3")
    partial = target + ".part"
    run("lame", "--quiet", "-V", "4", wav, partial)
    os.replace(partial, target)


def jobs(recipes):
    for r in recipes["effects"]:
        yield make_effect, r
    for r in scale_recipes(recipes["scale"]):
        yield make_effect, r
    for r in recipes["speech"]:
        yield make_speech, r
    for r in recipes["music"]:
        yield make_music, r


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("recipes")
    parser.add_argument("out_dir")
    args = parser.parse_args()
    with open(args.recipes, encoding="utf-8") as f:
        recipes = json.load(f)
    os.makedirs(args.out_dir, exist_ok=True)
    work = tempfile.mkdtemp(prefix="starloom-sound-")
    try:
        def build(job):
            maker, recipe = job
            encode(maker(recipe, work), args.out_dir, recipe["name"])
            return recipe["name"]
        with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
            names = list(pool.map(build, jobs(recipes)))
    except subprocess.CalledProcessError as e:
        sys.exit(f"make_sounds: {' '.join(e.cmd[:2])} failed: {e.stderr.decode(errors='replace').strip()}")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"make_sounds: {len(names)} sounds in {args.out_dir}")


if __name__ == "__main__":
    main()
