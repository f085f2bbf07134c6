#!/usr/bin/env python3
"""Writes report.md beside the benchmarks' figures (figures.tsv and the
series files a benchmark leaves in the same folder) with PNG plots of the
frame times per screen, the start-up phases and the resident memory.

    scripts/bench_report.py OUT_DIR REPORT_MD
"""
import csv
import json
import os
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

BUDGET_MS = 1000 / 60


def rows_of(path):
    if not os.path.exists(path):
        return []
    with open(path, newline="") as f:
        return list(csv.DictReader(f, delimiter="\t"))


def figures_of(path):
    if not os.path.exists(path):
        return []
    with open(path) as f:
        return [line.rstrip("\n").split("\t") for line in f if line.strip()]


def plot_frames(out, png):
    rows = rows_of(os.path.join(out, "frame_times.tsv"))
    if not rows:
        return False
    screens = []
    for r in rows:
        if r["screen"] not in screens:
            screens.append(r["screen"])
    fig, (bars, minute) = plt.subplots(1, 2, figsize=(15, 6), gridspec_kw={"width_ratios": [1, 1.4]})
    medians = {part: [] for part in ("logic_ms", "submission_ms", "raster_ms")}
    for screen in screens:
        frames = [r for r in rows if r["screen"] == screen]
        for part in medians:
            values = sorted(float(r[part]) for r in frames)
            medians[part].append(values[len(values) // 2])
    bottom = [0] * len(screens)
    for part, colour in zip(medians, ("tab:blue", "tab:orange", "tab:green")):
        bars.barh(screens, medians[part], left=bottom, color=colour, label=part.replace("_ms", ""))
        bottom = [b + v for b, v in zip(bottom, medians[part])]
    bars.axvline(4, color="tab:red", linestyle="--", label="logic + submission goal (4 ms)")
    bars.set_xlabel("median ms per frame")
    bars.set_title("Frame parts per screen (720 x 1280, GL)")
    bars.invert_yaxis()
    bars.legend(loc="lower right", fontsize=8)
    for screen in screens:
        frames = [r for r in rows if r["screen"] == screen]
        totals = [float(r["logic_ms"]) + float(r["submission_ms"]) + float(r["raster_ms"]) for r in frames]
        minute.plot(range(len(totals)), totals, linewidth=0.6, label=screen)
    minute.axhline(BUDGET_MS, color="tab:red", linestyle="--", label="16.7 ms")
    minute.set_xlabel("frame")
    minute.set_ylabel("whole frame, ms (logic + submission + raster)")
    minute.set_title("Every measured frame, per screen")
    minute.legend(fontsize=7, loc="upper right")
    fig.tight_layout()
    fig.savefig(png, dpi=110)
    plt.close(fig)
    return True


def plot_startup(out, png):
    rows = [r for r in rows_of(os.path.join(out, "startup_phases.tsv"))
            if not r["phase"].startswith(("timer lateness", "load time hidden"))]
    if not rows:
        return False
    fig, ax = plt.subplots(figsize=(13, 5.5))
    start = 0.0
    names = []
    for i, r in enumerate(rows):
        ms = float(r["ms"])
        ax.barh(i, ms, left=start, color="tab:blue" if "wait" not in r["phase"] else "tab:gray")
        ax.text(start + ms + 8, i, "%.0f ms" % ms, va="center", fontsize=8)
        names.append(r["phase"])
        start += ms
    ax.set_yticks(range(len(rows)))
    ax.set_yticklabels(names, fontsize=8)
    ax.invert_yaxis()
    ax.set_xlabel("ms from the process start (returning player, medians)")
    ax.set_title("Start-up phases to the menu's first finished frame (grey: the splash's waits)")
    fig.tight_layout()
    fig.savefig(png, dpi=110)
    plt.close(fig)
    return True


def plot_memory(out, png):
    rows = rows_of(os.path.join(out, "memory.tsv"))
    if not rows:
        return False
    fig, ax = plt.subplots(figsize=(9, 4.5))
    ax.plot([float(r["game_seconds"]) for r in rows], [float(r["vmrss_mb"]) for r in rows], marker="o")
    for r in rows:
        ax.annotate(r["screen"], (float(r["game_seconds"]), float(r["vmrss_mb"])), fontsize=7,
                    textcoords="offset points", xytext=(0, 6), ha="center")
    ax.axhline(150, color="tab:red", linestyle="--", label="goal 150 MB")
    ax.set_xlabel("game seconds drawn (1080 x 2400, HD)")
    ax.set_ylabel("VmRSS, MB")
    ax.set_ylim(0, max(max(float(r["vmrss_mb"]) for r in rows), 150) * 1.15)
    ax.legend()
    ax.set_title("Resident memory through ten minutes of play")
    fig.tight_layout()
    fig.savefig(png, dpi=110)
    plt.close(fig)
    return True


def micro_benchmarks(out):
    lines = []
    for name in sorted(os.listdir(out)):
        if not name.endswith(".json"):
            continue
        with open(os.path.join(out, name)) as f:
            try:
                data = json.load(f)
            except ValueError:
                continue
        for b in data.get("benchmarks", []):
            if b.get("aggregate_name", "median") == "median":
                lines.append("| %s | %s | %.3f %s |" % (name[:-5], b["name"], b["real_time"], b.get("time_unit", "")))
    return lines


def main():
    out, report = sys.argv[1], sys.argv[2]
    folder = os.path.dirname(report) or "."
    md = ["# Benchmark report", ""]
    plots = [("frame_times.png", plot_frames), ("startup_phases.png", plot_startup), ("memory.png", plot_memory)]
    shown = [png for png, plot in plots if plot(out, os.path.join(folder, png))]
    figures = figures_of(os.path.join(out, "figures.tsv"))
    goals = [f for f in figures if len(f) >= 6 and f[3]]
    met = sum(1 for f in goals if f[5] == "met")
    md += ["%d of %d goals met." % (met, len(goals)), ""]
    for png in shown:
        md += ["![%s](%s)" % (png[:-4].replace("_", " "), png), ""]
    group = None
    for f in figures:
        while len(f) < 6:
            f.append("")
        name, value, goal, unit, verdict = f[1:6]
        if f[0] != group:
            group = f[0]
            md += ["", "## " + group, "", "| figure | value | goal | ratio | |", "|---|---|---|---|---|"]
        try:
            # A count or a note without a unit is shown as it reads.
            shown_value = "%.3f %s" % (float(value), unit) if unit or goal else "%g" % float(value)
            ratio = "%.2f" % (float(value) / float(goal)) if goal and float(goal) > 0 else ""
        except ValueError:
            shown_value, ratio = value, ""
        goal_text = "<= %g %s" % (float(goal), unit) if goal else ""
        mark = {"met": "met", "missed": "**missed**"}.get(verdict, "")
        md.append("| %s | %s | %s | %s | %s |" % (name, shown_value, goal_text, ratio, mark))
    micro = micro_benchmarks(out)
    if micro:
        md += ["", "## Micro-benchmarks (medians)", "", "| program | benchmark | time |", "|---|---|---|"] + micro
    with open(report, "w") as f:
        f.write("\n".join(md) + "\n")
    print("bench: wrote %s" % report)


if __name__ == "__main__":
    main()
