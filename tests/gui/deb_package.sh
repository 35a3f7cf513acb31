#!/usr/bin/env bash
# Builds the Debian package with CPack into a temporary folder and checks it:
# lintian finds no error and no warning; its files lie under /usr (both
# programs, their manual pages, the copyright file and changelog, the desktop
# entry, the icons, the AppStream metadata), the entry and the metadata pass
# their validators with nothing to say and the manual pages read with man -l;
# its dependencies name the Debian packages that hold
# every library the program links, the Qt platform plugins and
# fonts-liberation2, and each is a package of this Debian machine in a version
# that satisfies it. Then unpacks it with dpkg-deb -x into a temporary root
# (no package database touched, safe as any user) and starts the unpacked
# program, with the libraries found as the system finds them, on a virtual
# screen: its window must appear, be the unpacked program's, and close by
# Alt+F4 with exit status 0.
# Usage: deb_package.sh CPACK_CONFIG PICTURE_FOLDER
set -euo pipefail
config="$1"
pictures="$2"
mkdir -p "$pictures"

source "$(dirname "$0")/virtual_screen.sh"
on_virtual_screen "$@"
source "$(dirname "$0")/prologue.sh"
program_output="$pictures/program-output.txt"

cpack --config "$config" -B "$work/out" >"$work/cpack.log" 2>&1 || fail "cpack failed: $(cat "$work/cpack.log")"
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb"
deb="${debs[0]}"
echo "package: $(basename "$deb")"
keep_going=1

# lintian as root says so on standard error; that line is not about the package.
status=0
lintian "$deb" >"$work/lintian.txt" 2>"$work/lintian-errors.txt" || status=$?
grep -v '^running with root privileges is not recommended!$' "$work/lintian-errors.txt" >&2 || true
echo "lintian: $(grep -c . "$work/lintian.txt" || true) lines"
cat "$work/lintian.txt"
if grep -qE '^[EW]: ' "$work/lintian.txt"; then
  fail "lintian reports errors or warnings"
elif [ "$status" -ne 0 ]; then
  fail "lintian ended with status $status"
fi

[ "$(dpkg-deb -f "$deb" Package)" = waterprops ] || fail "package name is '$(dpkg-deb -f "$deb" Package)'"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture differs from this machine's"

# --- The files ---
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' | grep -v '/$' | sort >"$work/files"
id=org.waterprops.waterprops
expected=(/usr/bin/waterprops /usr/bin/propcalc /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml
          /usr/share/icons/hicolor/scalable/apps/$id.svg /usr/share/man/man1/waterprops.1.gz
          /usr/share/man/man1/propcalc.1.gz /usr/share/doc/waterprops/copyright /usr/share/doc/waterprops/changelog.gz)
for size in 16 22 24 32 48 64 128 256; do expected+=("/usr/share/icons/hicolor/${size}x$size/apps/$id.png"); done
for f in "${expected[@]}"; do grep -qx "$f" "$work/files" || fail "the package lacks $f"; done
outside="$(grep -v '^/usr/' "$work/files" || true)"
[ -z "$outside" ] || fail "files outside /usr: $outside"
[ "$(wc -l <"$work/files")" -eq ${#expected[@]} ] || fail "unexpected files: $(printf '%s\n' "${expected[@]}" | sort | comm -13 - "$work/files" | tr '\n' ' ')"

# --- The dependencies ---
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
# One dependency a line: "name" or "name (op version)"; no alternatives are expected.
printf '%s\n' "$depends" | tr ',' '\n' | sed 's/^ *//; s/ *$//' | grep -v '^$' >"$work/depends"
grep -q '|' "$work/depends" && fail "alternatives in Depends"
names="$(sed 's/ .*//' "$work/depends")"
[ -f /etc/debian_version ] && echo "this machine: Debian $(cat /etc/debian_version)"
while read -r name op version; do
  installed="$(dpkg-query -W -f='${Status} ${Version}' "$name" 2>/dev/null || true)"
  case "$installed" in
    "install ok installed "*) ;;
    *) fail "dependency $name is not a package installed on this machine"; continue ;;
  esac
  have="${installed##* }"
  if [ -n "$op" ]; then
    op="${op#(}"; version="${version%)}"
    case "$op" in '>=') rel=ge ;; '<=') rel=le ;; '=') rel=eq ;; '>>') rel=gt ;; '<<') rel=lt ;; *) rel="" ;; esac
    [ -n "$rel" ] || { fail "dependency $name has an unknown relation '$op'"; continue; }
    dpkg --compare-versions "$have" "$rel" "$version" || fail "$name $have does not satisfy $op $version"
  fi
done <"$work/depends"
for needed in qt6-qpa-plugins fonts-liberation2 libqt6widgets6 libqt6gui6 libqt6core6; do
  grep -qx "$needed" <<<"$names" || fail "Depends does not name $needed"
done

# --- The unpacked files ---
root="$work/root"
dpkg-deb -x "$deb" "$root"
said="$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1)" && [ -z "$said" ] ||
  fail "desktop-file-validate: $said"
said="$(appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" 2>&1)" &&
  [ "$said" = "✔ Validation was successful." ] || fail "appstreamcli validate: $said"
for page in waterprops propcalc; do
  text="$(MANWIDTH=80 man -l "$root/usr/share/man/man1/$page.1.gz" 2>"$work/man-warnings.txt")" ||
    fail "man -l $page.1.gz failed"
  [ ! -s "$work/man-warnings.txt" ] || fail "man -l $page.1.gz warns: $(cat "$work/man-warnings.txt")"
  grep -q "^       $page - " <<<"$text" || fail "the manual page $page.1.gz does not name $page"
done
zcat "$root/usr/share/doc/waterprops/changelog.gz" | head -1 | grep -q "^waterprops ($(dpkg-deb -f "$deb" Version)) " ||
  fail "the changelog does not start with this version"

# --- The unpacked programs ---
program="$root/usr/bin/waterprops"
[ -x "$program" ] || { keep_going=""; fail "no executable program in the unpacked package"; }
"$root/usr/bin/propcalc" p,t 10 300 --plain >"$work/propcalc.txt" 2>&1 || fail "the unpacked propcalc failed: $(cat "$work/propcalc.txt")"
grep -q '^T	 300\.000000$' "$work/propcalc.txt" || fail "the unpacked propcalc did not give the state: $(cat "$work/propcalc.txt")"
# Every library the programs link belongs to a package that Depends names.
while read -r lib; do
  path="$(ldconfig -p | awk -v l="$lib" '$1 == l && !found {print $NF; found = 1}')"
  [ -n "$path" ] || { fail "the system has no $lib"; continue; }
  owner="$(dpkg -S "$(readlink -f "$path")" 2>/dev/null | awk -F: 'NR == 1 {print $1}' || true)"
  [ -n "$owner" ] || owner="$(dpkg -S "$path" 2>/dev/null | awk -F: 'NR == 1 {print $1}' || true)"
  if [ -z "$owner" ]; then fail "no package holds $lib ($path)"; continue; fi
  grep -qx "$owner" <<<"$names" || fail "$lib comes from $owner, which Depends does not name"
done < <(readelf -d "$program" "$root/usr/bin/propcalc" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort -u)
# No library of the unpacked programs is missing.
missing="$(ldd "$program" "$root/usr/bin/propcalc" | grep 'not found' || true)"
[ -z "$missing" ] || fail "unresolved libraries: $missing"

start_program "$program"
if ! await_window 100 0.05; then
  fail "the unpacked program showed no window"
else
  [ "$(xdotool getwindowpid "$window")" = "$pid" ] || fail "the window is not the unpacked program's"
  [ "$(readlink -f "/proc/$pid/exe")" = "$(readlink -f "$program")" ] || fail "the running program is not the unpacked one"
  sleep 0.6
  import -window root "$pictures/unpacked-opening.png"
  xdotool windowfocus --sync "$window"
  xdotool key alt+F4
  for _ in $(seq 1 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$pid" 2>/dev/null; then
    fail "the unpacked program still runs two seconds after Alt+F4"
  else
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "the unpacked program ended with status $status; $(program_said)"
  fi
  pid=""
fi
[ "$failures" -gt 0 ] || pass
finish
