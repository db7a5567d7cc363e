#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the Monte-Carlo scripts of the exercises on the CSV table shipped beside
# them (written by the table's own export):
# - the teacher's complete script, from the exercise's sources, named on the
#   command line and, as an editor or a notebook runs it, with no argument at all;
#   each result it prints must agree with the composed uncertainty
#     u(g)/g = sqrt((u(L)/L)^2 + (2 u(T)/T)^2),  u(L) = 0.01/sqrt(12) m, u(T) = 0.01 s,
#   rounded as the statistics window rounds it, and it must save its histogram;
# - the pupil's script, shipped with the program: as shipped, it asks for its
#   blanks instead of failing; with its blanks filled by the teacher's lines, it
#   gives the same results. The teacher's script is never shipped beside it.
# Exits 77 (a skip) without numpy or matplotlib.
#
#   check_monte_carlo.py TEACHER_SCRIPT PUPIL_SCRIPT CSV
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

try:
    import matplotlib  # noqa: F401
    import numpy  # noqa: F401
except ImportError as missing:
    print(f"skipped: {missing} (scripts/install-deps.sh installs it)")
    sys.exit(77)

teacher, pupil, table = (os.path.abspath(path) for path in sys.argv[1:4])
failures = []


def run(script, folder, arguments, cwd):
    env = dict(os.environ, MPLBACKEND="Agg")
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    done = subprocess.run([sys.executable, script, *arguments], capture_output=True, text=True,
                          env=env, cwd=cwd, timeout=300)
    print(done.stdout, done.stderr)
    return done


line = re.compile(r"L = ([0-9,]+) m ; T = ([0-9,]+) s ; g = \(([0-9,]+) ± ([0-9,]+)\) N/kg")


def check_results(name, done, folder):
    if done.returncode != 0:
        failures.append(f"{name}: status {done.returncode}")
        return
    picture = os.path.join(folder, "histogramme_g.png")
    if not os.path.isfile(picture) or os.path.getsize(picture) < 1000:
        failures.append(f"{name}: no histogram saved")
    found = [m.groups() for m in line.finditer(done.stdout)]
    if len(found) < 2:
        failures.append(f"{name}: fewer than two results printed")
    for length, period, g, u in found:
        length, period = float(length.replace(",", ".")), float(period.replace(",", "."))
        g_formula = 4 * math.pi ** 2 * length / period ** 2
        u_formula = g_formula * math.hypot(0.01 / math.sqrt(12) / length, 2 * 0.01 / period)
        # Half a unit of the last printed figure, plus what 100 000 draws and
        # a first-order formula leave (a few tenths of a percent).
        half_unit = 0.5 * 10 ** -len(u.split(",")[1]) if "," in u else 0.5
        if len(g.split(",")[-1]) != len(u.split(",")[-1]):
            failures.append(f"{name}: g = {g} and u(g) = {u} not rounded to the same place")
        if abs(float(u.replace(",", ".")) - u_formula) > half_unit + 0.02 * u_formula:
            failures.append(f"{name}: L = {length}: u(g) = {u}, formula {u_formula:.4f}")
        if abs(float(g.replace(",", ".")) - g_formula) > half_unit + 0.05 * u_formula:
            failures.append(f"{name}: L = {length}: g = {g}, formula {g_formula:.4f}")


with tempfile.TemporaryDirectory() as folder:
    csv_copy = os.path.join(folder, "tableau.csv")
    shutil.copy(table, csv_copy)
    check_results("teacher, CSV named", run(teacher, folder, [csv_copy], folder), folder)

with tempfile.TemporaryDirectory() as folder:
    # An editor's run button: no argument, the table under the name the
    # script expects beside it, and the working folder elsewhere.
    script = os.path.join(folder, os.path.basename(teacher))
    shutil.copy(teacher, script)
    shutil.copy(table, os.path.join(folder, "mesures.csv"))
    check_results("teacher, no argument", run(script, folder, [], tempfile.gettempdir()), folder)

with tempfile.TemporaryDirectory() as folder:
    csv_copy = os.path.join(folder, "tableau.csv")
    shutil.copy(table, csv_copy)
    shipped = run(pupil, folder, [csv_copy], folder)
    if shipped.returncode == 0 or "À COMPLÉTER" not in shipped.stdout or shipped.stderr:
        failures.append(f"pupil, as shipped: does not ask for its blanks plainly: {shipped.returncode} {shipped.stderr!r}")

    with open(teacher, encoding="utf-8") as text:
        lines = text.read().splitlines()
    answer = {key: next(l for l in lines if l.strip().startswith(key))
              for key in ("l = ", "t = ", "plt.hist(")}
    with open(pupil, encoding="utf-8") as text:
        filled = []
        for l in text.read().splitlines():
            if "l = None  # À COMPLÉTER" in l:
                l = answer["l = "]
            elif "t = None  # À COMPLÉTER" in l:
                l = answer["t = "]
            elif "# À COMPLÉTER : l'histogramme" in l:
                l = answer["plt.hist("]
            filled.append(l)
    completed = os.path.join(folder, "complete.py")
    with open(completed, "w", encoding="utf-8") as text:
        text.write("\n".join(filled) + "\n")
    check_results("pupil, completed", run(completed, folder, [csv_copy], folder), folder)

if any(name.endswith("_professeur.py") for name in os.listdir(os.path.dirname(pupil))):
    failures.append("the teacher's script is shipped beside the pupil's")

if failures:
    sys.exit("\n".join(failures))
print("the teacher's and the completed pupil's results agree with the composed uncertainty")
