"""Runs the level solver and reads its report; shared by the level report and the award-limit writer."""

import os
import re
import subprocess
from concurrent.futures import ThreadPoolExecutor

LINE = re.compile(r"^seed (-?\d+): (won|deadlock|stuck|shot cap), shots (\d+), time ([\d.]+) s, score (\d+)$")


class Run:
    """One seed's run as the solver reports it."""

    def __init__(self, seed, outcome, shots, seconds, score):
        self.seed, self.outcome, self.shots, self.seconds, self.score = seed, outcome, shots, seconds, score

    @property
    def won(self):
        return self.outcome == "won"


def parse_report(text):
    """The runs of a solver report; a line that is not a run is skipped."""
    runs = []
    for line in text.splitlines():
        match = LINE.match(line.strip())
        if match:
            runs.append(Run(int(match.group(1)), match.group(2), int(match.group(3)), float(match.group(4)),
                            int(match.group(5))))
    return runs


def solve(solver, game, level, seeds, first_seed=1, noise=0.0):
    """Plays the level (its path made absolute) from the game folder; raises RuntimeError when the solver
    does not play it."""
    command = [os.path.abspath(solver), os.path.abspath(level), "--seeds", str(seeds), "--first-seed",
               str(first_seed)]
    if noise:
        command += ["--noise", str(noise)]
    done = subprocess.run(command, cwd=game, capture_output=True, text=True, check=False)
    if done.returncode != 0:
        raise RuntimeError("%s: %s" % (level, done.stderr.strip() or "exit status %d" % done.returncode))
    return parse_report(done.stdout)


def solve_all(solver, game, levels, seeds, jobs, first_seed=1, noise=0.0):
    """The runs of every level, by level, played side by side on `jobs` processes."""
    with ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        results = pool.map(lambda level: solve(solver, game, level, seeds, first_seed, noise), levels)
        return dict(zip(levels, results))


def percentile(values, share):
    """The value at that share (0..1) of the sorted values, by nearest rank; None for no values."""
    if not values:
        return None
    ordered = sorted(values)
    return ordered[int(round(share * (len(ordered) - 1)))]


def level_files(paths):
    """Level files named directly, and every NNN.ini of the folders named."""
    files = []
    for path in paths:
        if os.path.isdir(path):
            files += sorted(os.path.join(path, name) for name in os.listdir(path)
                            if re.fullmatch(r"\d{3}\.ini", name))
        else:
            files.append(path)
    return files
