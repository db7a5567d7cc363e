#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a built tree, checks its desktop entry, MIME
# types and AppStream description, installs it with apt, starts the installed
# program on a virtual display and checks that its main window shows with the
# photographs found in the installed data folder, opens a set-up file as a
# double click in the file manager does, then purges it and checks that nothing
# is left. Run as root (or with sudo), after scripts/build.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

cd "$build"
rm -f tavorin_*.deb
cpack -G DEB >cpack.log 2>&1 || { cat cpack.log; exit 1; }
deb=$(ls "$build"/tavorin_*.deb)
echo "Package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
dpkg-deb -f "$deb" Depends

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/org.tavorin.Tavorin.desktop"
desktop-file-validate "$work/root/usr/share/applications/org.tavorin.Tavorin.Professeur.desktop"
xmllint --noout "$work/root/usr/share/mime/packages/tavorin.xml"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.tavorin.Tavorin.metainfo.xml"
grep -q '<project_license>GPL-3.0-or-later</project_license>' \
    "$work/root/usr/share/metainfo/org.tavorin.Tavorin.metainfo.xml" ||
    { echo "The AppStream description names no project licence." >&2; exit 1; }
# The copyright file in Debian's machine-readable format, read by Debian's own
# parser: every file of the package under the GPL, version 3 or later.
/usr/bin/python3 - "$work/root/usr/share/doc/tavorin/copyright" <<'CHECK'
import sys
from debian.copyright import Copyright
with open(sys.argv[1], encoding="utf-8") as f:
    copyright = Copyright(f, strict=True)
files = copyright.find_files_paragraph("usr/bin/tavorin")
if files is None or files.license.synopsis != "GPL-3+":
    sys.exit("The copyright file does not put the program under the GPL-3+.")
if copyright.header.upstream_name != "Tavorin":
    sys.exit("The copyright file does not name Tavorin.")
print("Copyright file: " + files.license.synopsis)
CHECK

DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; exit 1; }
dpkg -L tavorin | sort >"$work/files"
test -x /usr/bin/tavorin
test -f /usr/share/tavorin/terre.jpg
# The file manager knows the set-up and exercise files, and opens them with the program.
for type in application/x-tavorin-setup application/x-tavorin-exercise; do
    if ! grep -q "$type" /usr/share/mime/globs2 ||
        ! grep -q "^$type=.*org.tavorin.Tavorin.desktop" /usr/share/applications/mimeinfo.cache; then
        echo "The MIME type $type is not registered for the program." >&2
        exit 1
    fi
done

# The desktop entry's command, started on a virtual display from a folder that
# holds no data, so that the photographs can only come from the installed
# folder; "%f" stands for the file the file manager passes. Waits for a window
# of the given title and takes a picture of the screen.
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/org.tavorin.Tavorin.desktop)
shows_window() {
    local title=$1 file=$2
    local command=${exec_line//%f/$file}
    xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
        '"$command"' & pid=$!
        for i in $(seq 1 60); do
            sleep 0.5
            if xwininfo -root -tree 2>/dev/null | grep -qF "\"'"$title"'\""; then
                sleep 1
                import -window root screen.png
                kill $pid; wait $pid 2>/dev/null
                exit 0
            fi
            kill -0 $pid 2>/dev/null || exit 1
        done
        kill $pid; exit 1'
}
cd "$work"
if ! shows_window "Tavorin" ""; then
    echo "The installed program did not show its main window." >&2
    exit 1
fi
# A missing photograph would have ended the program with a message box and no
# main window; the scene's photograph also leaves many colours on the screen.
colours=$(convert screen.png -format %k info:)
echo "Installed program shown: $colours colours on the screen"
if ((colours < 1000)); then
    echo "The screen holds too few colours for the pendulum's photograph." >&2
    exit 1
fi
# A double click on a saved set-up: the program starts with it, its title names it.
cp /usr/share/tavorin/masse-depart.P07 "$work/lecon.P07"
if ! shows_window "Tavorin - $work/lecon.P07" "$work/lecon.P07"; then
    echo "The installed program did not open the set-up given to it." >&2
    exit 1
fi
echo "Installed program opened $work/lecon.P07"
# The teacher's space, from its own desktop entry, and the teacher's command.
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/org.tavorin.Tavorin.Professeur.desktop)
if ! shows_window "Tavorin — espace professeur" ""; then
    echo "The installed program did not show the teacher's space." >&2
    exit 1
fi
planet=$(tavorin --planete-x 0427)
if ! [[ "$planet" =~ ^0427$'\t'[0-9]+,[0-9]{3}$ ]]; then
    echo "tavorin --planete-x 0427 printed: $planet" >&2
    exit 1
fi
# The g the teacher reads is in no file of the installed data folder.
if grep -rqF "${planet#*$'\t'}" /usr/share/tavorin; then
    echo "The installed data folder gives the g of Planète X 0427." >&2
    exit 1
fi
echo "Teacher's space shown; tavorin --planete-x 0427 printed $planet"
cd "$build"

DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y tavorin >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; exit 1; }
left=0
while read -r path; do
    if [ -f "$path" ] || { [ -d "$path" ] && [ -n "$(ls -A "$path" 2>/dev/null)" ] &&
        [[ "$path" == */tavorin* ]]; }; then
        echo "Left after purge: $path" >&2
        left=1
    fi
done <"$work/files"
if [ -e /usr/share/tavorin ]; then echo "Left after purge: /usr/share/tavorin" >&2; left=1; fi
exit $left
