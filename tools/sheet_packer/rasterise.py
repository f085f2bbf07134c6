"""Rasterises SVG sources with rsvg-convert, many at once."""
import subprocess
from concurrent.futures import ThreadPoolExecutor


def rasterise_one(job):
    svg, png, w, h = job
    result = subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", png, svg],
                            capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"rsvg-convert failed on {svg}: {result.stderr.strip()}")
    return png


def rasterise(jobs, workers):
    """jobs: (svg path, png path, width, height). Raises on the first failure."""
    with ThreadPoolExecutor(max_workers=workers) as pool:
        return list(pool.map(rasterise_one, jobs))
