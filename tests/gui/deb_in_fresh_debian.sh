#!/usr/bin/env bash
# Builds the Debian package with CPack, makes a fresh Debian 12 root with
# debootstrap (minbase, from a Debian mirror), installs the package there with
# apt-get, which must find every dependency in Debian 12 alone, and starts the
# installed program inside the root on its own virtual screen: its window
# must appear and close by Alt+F4 with exit status 0. Needs root (chroot),
# debootstrap and the network to the mirror; skipped (status 77) without root
# or debootstrap. About a minute; WSP_DEBIAN_MIRROR names another mirror.
# Usage: deb_in_fresh_debian.sh CPACK_CONFIG
source "$(dirname "$0")/prologue.sh"
export LC_ALL=C.UTF-8
config="$1"
mirror="${WSP_DEBIAN_MIRROR:-http://deb.debian.org/debian}"

if [ "$(id -u)" -ne 0 ] || ! command -v debootstrap >/dev/null; then
  echo "skipped: needs root and debootstrap"
  exit 77
fi

work="$(mktemp -d)"
root="$work/root"
unmount_and_remove() {
  if mountpoint -q "$root/proc" 2>/dev/null; then umount "$root/proc" || true; fi
  # Never delete across a mount that is still there.
  mountpoint -q "$root/proc" 2>/dev/null || rm -rf --one-file-system "$work"
}
at_exit unmount_and_remove

cpack --config "$config" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; exit 1; }
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb"
deb="$(basename "${debs[0]}")"

debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  { tail -20 "$work/debootstrap.log" >&2; fail "debootstrap of Debian 12 failed"; }
[ "$(cut -d. -f1 "$root/etc/debian_version")" = 12 ] || fail "the root is not Debian 12"
cp "${debs[0]}" "$root/tmp/$deb"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
mount -t proc proc "$root/proc" 2>/dev/null || true

# Only the package and the virtual screen's tools; apt must take every
# dependency the package names from Debian 12.
chroot "$root" /bin/sh -c "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
  --no-install-recommends /tmp/$deb xvfb xauth xdotool" >"$work/apt.log" 2>&1 ||
  { tail -20 "$work/apt.log" >&2; fail "apt-get could not install $deb in Debian 12"; }
chroot "$root" dpkg-query -W -f='${Status}\n' waterprops | grep -qx 'install ok installed' ||
  fail "waterprops is not installed in the root"
for f in /usr/bin/waterprops /usr/share/applications/org.waterprops.WaterProps.desktop; do
  [ -e "$root$f" ] || fail "$f is not in the root"
done

cat >"$root/tmp/session.sh" <<'SESSION'
set -eu
export HOME=/tmp QT_QPA_PLATFORM=xcb
waterprops >/tmp/program-output.txt 2>&1 &
pid=$!
window=""
for _ in $(seq 1 200); do
  window="$(xdotool search --onlyvisible --name 'Теплофизические свойства' 2>/dev/null | awk 'NR == 1')" || true
  [ -n "$window" ] && break
  sleep 0.05
done
[ -n "$window" ] || { echo "FAIL: the installed program showed no window"; kill "$pid"; exit 1; }
[ "$(xdotool getwindowpid "$window")" = "$pid" ] || { echo "FAIL: the window is not the program's"; exit 1; }
sleep 0.6
xdotool windowfocus --sync "$window" key alt+F4
for _ in $(seq 1 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$pid" 2>/dev/null && { echo "FAIL: the installed program still runs after Alt+F4"; kill "$pid"; exit 1; }
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: the installed program ended with status $status"; exit 1; }
echo "window shown and closed"
SESSION
# The root has a /tmp of its own but shares the machine's abstract X sockets:
# its screen takes a number above those the other tests draw, free out here.
source "$(dirname "$0")/virtual_screen.sh"
display="$(free_display 700)"
chroot "$root" xvfb-run -n "$display" -s '-screen 0 1280x1024x24' sh /tmp/session.sh
echo "deb in fresh Debian 12: $deb installed with its dependencies and started"
