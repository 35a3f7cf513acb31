#!/usr/bin/env bash
# Builds the Debian package with CPack, makes a fresh Debian 12 root with
# debootstrap (minbase, from a Debian mirror), installs the package there with
# apt-get, which must find every dependency in Debian 12 alone, and checks
# it there: both programs on PATH, propcalc computing a state, the manual
# pages read by man -l, the installed program started on its own virtual
# screen, its window shown and closed by Alt+F4 with exit status 0; then
# `apt-get remove` must leave none of the package's files. Given the CPack
# configuration of the Python module's package too, it installs that package
# beside the program's and imports the module in the root's own Python. Needs root
# (chroot), debootstrap and the network to the mirror; skipped (status 77)
# without root or debootstrap. About a minute; WSP_DEBIAN_MIRROR names
# another mirror.
# Usage: deb_in_fresh_debian.sh CPACK_CONFIG [PYTHON_CPACK_CONFIG]
set -euo pipefail
config="$1"
python_config="${2:-}"
source "$(dirname "$0")/prologue.sh"
mirror="${WSP_DEBIAN_MIRROR:-http://deb.debian.org/debian}"

if [ "$(id -u)" -ne 0 ] || ! command -v debootstrap >/dev/null; then
  echo "skipped: needs root and debootstrap"
  exit 77
fi

root="$work/root"
at_exit 'if mountpoint -q "$root/proc" 2>/dev/null; then umount "$root/proc" || umount -l "$root/proc"; fi'

cpack --config "$config" -B "$work/out" >"$work/cpack.log" 2>&1 || fail "cpack failed: $(cat "$work/cpack.log")"
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb"
deb="$(basename "${debs[0]}")"
python_deb=""
if [ -n "$python_config" ]; then
  cpack --config "$python_config" -B "$work/out-python" >"$work/cpack-python.log" 2>&1 ||
    fail "cpack of the Python module failed: $(cat "$work/cpack-python.log")"
  python_debs=("$work"/out-python/python3-waterprops_*.deb)
  [ -f "${python_debs[0]}" ] || fail "cpack made no python3-waterprops package"
  python_deb="$(basename "${python_debs[0]}")"
fi

debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  fail "debootstrap of Debian 12 failed: $(tail -20 "$work/debootstrap.log")"
[ "$(cut -d. -f1 "$root/etc/debian_version")" = 12 ] || fail "the root is not Debian 12"
cp "${debs[0]}" "$root/tmp/$deb"
[ -z "$python_deb" ] || cp "${python_debs[0]}" "$root/tmp/$python_deb"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
mount -t proc proc "$root/proc" 2>/dev/null || true
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/tmp LC_ALL=C.UTF-8 "$@"; }

# Only the package, man and the virtual screen's tools; apt must take every
# dependency the package names from Debian 12.
in_root /bin/sh -c "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
  --no-install-recommends /tmp/$deb ${python_deb:+/tmp/$python_deb} man-db xvfb xauth xdotool" >"$work/apt.log" 2>&1 ||
  fail "apt-get could not install $deb in Debian 12: $(tail -20 "$work/apt.log")"
in_root dpkg-query -W -f='${Status}\n' waterprops | grep -qx 'install ok installed' || fail "waterprops is not installed in the root"
keep_going=1
in_root dpkg-query -L waterprops | sort >"$work/package-files"

for program in waterprops propcalc; do
  [ "$(in_root sh -c "command -v $program")" = "/usr/bin/$program" ] || fail "$program is not on PATH in the root"
  text="$(in_root sh -c "MANWIDTH=80 man -l /usr/share/man/man1/$program.1.gz 2>&1")" || fail "man -l $program.1.gz failed"
  grep -q "^       $program - " <<<"$text" || fail "man -l $program.1.gz does not show the page: $(head -5 <<<"$text")"
done
in_root propcalc p,t 10 300 --plain | grep -q '^T	 300\.000000$' || fail "propcalc in the root did not give the state"
if [ -n "$python_deb" ]; then
  in_root dpkg-query -L python3-waterprops | sort >"$work/python-package-files"
  said="$(in_root python3 -c "import waterprops; print(waterprops.state('p,t', 10, 300)['H'])" 2>&1)" ||
    fail "the module does not import in the root's Python: $said"
  [ "$said" = "(None, 3051.3413777806436)" ] || fail "the module in the root gave H = $said"
fi

cat >"$root/tmp/session.sh" <<'SESSION'
set -eu
export QT_QPA_PLATFORM=xcb
waterprops >/tmp/program-output.txt 2>&1 &
pid=$!
window=""
for _ in $(seq 1 200); do
  window="$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | awk 'NR == 1')" || true
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "FAIL: the installed program ended before its window showed:"; cat /tmp/program-output.txt; exit 1; }
  sleep 0.05
done
[ -n "$window" ] || { echo "FAIL: the installed program showed no window"; kill "$pid"; exit 1; }
sleep 0.6
xdotool windowfocus --sync "$window" key alt+F4
for _ in $(seq 1 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$pid" 2>/dev/null && { echo "FAIL: the installed program still runs after Alt+F4"; kill "$pid"; exit 1; }
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: the installed program ended with status $status"; cat /tmp/program-output.txt; exit 1; }
echo "window shown and closed"
SESSION
# The root has a /tmp of its own but shares the machine's abstract X sockets:
# its screen takes a number above those the other tests draw, free out here.
source "$(dirname "$0")/virtual_screen.sh"
display="$(free_display 700)"
in_root xvfb-run -n "$display" -s '-screen 0 1280x1024x24' sh /tmp/session.sh || fail "the installed program's session failed"

# Removed, the package leaves none of its files (its folders may stay where
# other packages share them).
in_root /bin/sh -c "DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq waterprops ${python_deb:+python3-waterprops}" >"$work/remove.log" 2>&1 ||
  fail "apt-get remove failed: $(tail -20 "$work/remove.log")"
left=""
while read -r f; do
  [ -e "$root$f" ] && [ ! -d "$root$f" ] && left="$left $f"
done < <(cat "$work/package-files" "$work"/python-package-files 2>/dev/null)
[ -z "$left" ] || fail "apt-get remove left:$left"
[ "$(grep -c . "$work/package-files")" -gt 20 ] || fail "dpkg listed only $(grep -c . "$work/package-files") paths of the package"
[ "$failures" -gt 0 ] || { pass; echo "deb in fresh Debian 12: $deb ${python_deb:+and $python_deb }installed with their dependencies, used and removed"; }
finish
