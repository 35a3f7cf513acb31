#!/usr/bin/env bash
# Installs the build tree into a temporary prefix with `cmake --install` and
# checks what a desktop needs of it: the program, the desktop entry (its name,
# generic names, comments and categories; desktop-file-validate), the icon it
# names in the hicolor theme at every usual size and as SVG, and the AppStream
# metadata (appstreamcli validate) that launches that entry.
# Usage: install_files.sh CMAKE BUILD_DIR
source "$(dirname "$0")/prologue.sh"
export LC_ALL=C.UTF-8
cmake="$1"
build="$2"
id=org.waterprops.WaterProps
keep_going

temporary_folder prefix
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
icons="$prefix/share/icons/hicolor"

[ -x "$prefix/bin/waterprops" ] || fail "no program at bin/waterprops"
[ -f "$desktop" ] || fail "no desktop entry at share/applications/$id.desktop"
[ -f "$metainfo" ] || fail "no AppStream metadata at share/metainfo/$id.metainfo.xml"
[ "$failures" -eq 0 ] || exit 1

# The value of one key of the [Desktop Entry] group, exactly as written.
entry() { sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$(printf '%s' "$1" | sed 's/[][]/\\&/g')"'=//p}' "$desktop"; }

desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the entry"
[ "$(entry Type)" = Application ] || fail "Type is '$(entry Type)'"
[ "$(entry Name)" = "Теплофизические свойства воды и водяного пара" ] || fail "Name is '$(entry Name)'"
[ "$(entry Categories)" = "Education;Science;Physics;" ] || fail "Categories is '$(entry Categories)'"
for key in GenericName Comment; do
  ru="$(entry "$key")"
  en="$(entry "$key[en]")"
  printf '%s' "$ru" | grep -qP '\p{Cyrillic}' || fail "$key is not in Russian: '$ru'"
  [ -n "$en" ] && ! printf '%s' "$en" | grep -qP '\p{Cyrillic}' || fail "$key[en] is not in English: '$en'"
done
# Exec names the installed program; the entry's icon is in the theme.
exec_name="$(entry Exec | cut -d' ' -f1)"
[ -x "$prefix/bin/$exec_name" ] || fail "Exec '$exec_name' is not an installed program"
[ "$(entry Icon)" = "$id" ] || fail "Icon is '$(entry Icon)', not $id"

for size in 16 22 24 32 48 64 128 256; do
  png="$icons/${size}x$size/apps/$id.png"
  if [ ! -f "$png" ]; then
    fail "no ${size}x$size icon"
    continue
  fi
  got="$(identify -format '%m %wx%h' "$png")"
  [ "$got" = "PNG ${size}x$size" ] || fail "${size}x$size icon is '$got'"
  # Something is drawn: the icon is not one flat colour.
  colours="$(convert "$png" -format '%k' info:)"
  [ "$colours" -gt 2 ] || fail "${size}x$size icon has only $colours colours"
done
svg="$icons/scalable/apps/$id.svg"
if [ -f "$svg" ]; then
  grep -q '<svg' "$svg" || fail "scalable icon is not SVG"
  [ "$(rsvg-convert --width=64 --height=64 "$svg" | identify -format '%m %wx%h' -)" = "PNG 64x64" ] ||
    fail "scalable icon does not draw"
else
  fail "no scalable icon"
fi

appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuses the metadata"
grep -q "<id>$id</id>" "$metainfo" || fail "metadata id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "metadata does not launch $id.desktop"
grep -q "<binary>$exec_name</binary>" "$metainfo" || fail "metadata does not provide the binary $exec_name"
grep -q "Теплофизические свойства воды и водяного пара</name>" "$metainfo" || fail "metadata name differs from the entry"

finish "install files"
echo "install files: program, desktop entry, 9 icons and AppStream metadata checked"
