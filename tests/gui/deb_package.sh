#!/usr/bin/env bash
# Builds the Debian package with CPack into a temporary folder and checks it:
# its files lie under /usr (the program, the desktop entry, the icons, the
# AppStream metadata); its dependencies name the Debian packages that hold
# every library the program links, the Qt platform plugins and
# fonts-liberation2, and each is a package of this Debian machine in a version
# that satisfies it. Then unpacks it with dpkg-deb -x into a temporary root
# (no package database touched, safe as any user) and starts the unpacked
# program, with the libraries found as the system finds them, on a virtual
# screen: its window must appear, be the unpacked program's, and close by
# Alt+F4 with exit status 0.
# Usage: deb_package.sh CPACK_CONFIG PICTURE_FOLDER
source "$(dirname "$0")/prologue.sh"
export LC_ALL=C.UTF-8
config="$1"
pictures="$2"
mkdir -p "$pictures"

source "$(dirname "$0")/virtual_screen.sh"
on_virtual_screen "$@"

keep_going
temporary_folder work
pid=""
at_exit 'stop "$pid"'

cpack --config "$config" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; exit 1; }
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { fail "cpack made no single .deb"; exit 1; }
deb="${debs[0]}"
echo "package: $(basename "$deb")"

[ "$(dpkg-deb -f "$deb" Package)" = waterprops ] || fail "package name is '$(dpkg-deb -f "$deb" Package)'"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture differs from this machine's"

# --- The files ---
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' | grep -v '/$' | sort >"$work/files"
id=org.waterprops.WaterProps
expected=(/usr/bin/waterprops /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml
          /usr/share/icons/hicolor/scalable/apps/$id.svg)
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

# --- The unpacked program ---
root="$work/root"
dpkg-deb -x "$deb" "$root"
program="$root/usr/bin/waterprops"
[ -x "$program" ] || { fail "no executable program in the unpacked package"; exit 1; }
# Every library the program links belongs to a package that Depends names.
while read -r lib; do
  path="$(ldconfig -p | awk -v l="$lib" '$1 == l && !found {print $NF; found = 1}')"
  [ -n "$path" ] || { fail "the system has no $lib"; continue; }
  owner="$(dpkg -S "$(readlink -f "$path")" 2>/dev/null | awk -F: 'NR == 1 {print $1}' || true)"
  [ -n "$owner" ] || owner="$(dpkg -S "$path" 2>/dev/null | awk -F: 'NR == 1 {print $1}' || true)"
  if [ -z "$owner" ]; then fail "no package holds $lib ($path)"; continue; fi
  grep -qx "$owner" <<<"$names" || fail "$lib comes from $owner, which Depends does not name"
done < <(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
# No library of the unpacked program is missing.
missing="$(ldd "$program" | grep 'not found' || true)"
[ -z "$missing" ] || fail "unresolved libraries: $missing"

"$program" >"$pictures/program-output.txt" 2>&1 &
pid=$!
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
    [ "$status" -eq 0 ] || fail "the unpacked program ended with status $status"
  fi
  pid=""
fi

finish "deb package"
echo "deb package: files, dependencies and the unpacked program's window checked"
