#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the Monte-Carlo script shipped with the exercises on the CSV table shipped
# beside it (written by the table's own export) and checks that each u(g) it
# prints agrees with the composed uncertainty
#   u(g)/g = sqrt((u(L)/L)^2 + (2 u(T)/T)^2),  u(L) = 0.01/sqrt(12) m, u(T) = 0.01 s,
# and that it saved its histogram. Exits 77 (a skip) without numpy or matplotlib.
#
#   check_monte_carlo.py SCRIPT CSV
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

script, table = sys.argv[1], sys.argv[2]
with tempfile.TemporaryDirectory() as folder:
    csv_copy = os.path.join(folder, os.path.basename(table))
    shutil.copy(table, csv_copy)
    env = dict(os.environ, MPLBACKEND="Agg")
    env.pop("DISPLAY", None)
    run = subprocess.run([sys.executable, script, csv_copy], capture_output=True, text=True,
                         env=env, timeout=300)
    print(run.stdout, run.stderr)
    if run.returncode != 0:
        sys.exit(f"the script failed with status {run.returncode}")
    picture = os.path.join(folder, "histogramme_g.png")
    if not os.path.isfile(picture) or os.path.getsize(picture) < 1000:
        sys.exit("no histogram saved")

line = re.compile(r"L = ([0-9,]+) m ; T = ([0-9,]+) s ; g = ([0-9,]+) N/kg ; "
                  r"u\(g\) = ([0-9,]+) N/kg")
found = [[float(x.replace(",", ".")) for x in m.groups()] for m in line.finditer(run.stdout)]
if len(found) < 2:
    sys.exit("fewer than two measures printed")
for length, period, g, u_printed in found:
    g_formula = 4 * math.pi ** 2 * length / period ** 2
    u_formula = g_formula * math.hypot(0.01 / math.sqrt(12) / length, 2 * 0.01 / period)
    # 100 000 draws: the standard deviation is known to about 0.2 %; the
    # formula is a first-order one, good to a few tenths of a percent here.
    if abs(u_printed - u_formula) > 0.02 * u_formula or abs(g - g_formula) > 0.05 * u_formula:
        sys.exit(f"L = {length}: printed g = {g}, u(g) = {u_printed}; "
                 f"formula g = {g_formula:.4f}, u(g) = {u_formula:.4f}")
print(f"{len(found)} measures agree with the composed uncertainty")
