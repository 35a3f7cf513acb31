#!/usr/bin/env bash
# Installs the build tree into a temporary prefix with `cmake --install` and
# checks what a desktop needs of it: both programs, the desktop entry (its
# English and Russian names, generic names and comments, one main category;
# desktop-file-validate with nothing to say), the icon it names in the
# hicolor theme at every usual size and as SVG, the AppStream metadata
# (appstreamcli validate with nothing to say) that launches that entry, and
# the manual pages, each readable by man.
# Usage: install_files.sh CMAKE BUILD_DIR
set -euo pipefail
cmake="$1"
build="$2"
source "$(dirname "$0")/prologue.sh"
keep_going=1
id=org.waterprops.waterprops

prefix="$work/prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
icons="$prefix/share/icons/hicolor"

[ -x "$prefix/bin/waterprops" ] || fail "no program at bin/waterprops"
[ -x "$prefix/bin/propcalc" ] || fail "no program at bin/propcalc"
[ -f "$desktop" ] || fail "no desktop entry at share/applications/$id.desktop"
[ -f "$metainfo" ] || fail "no AppStream metadata at share/metainfo/$id.metainfo.xml"
[ "$failures" -eq 0 ] || finish

# The value of one key of the [Desktop Entry] group, exactly as written.
entry() { sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$(printf '%s' "$1" | sed 's/[][]/\\&/g')"'=//p}' "$desktop"; }

said="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate refuses the entry: $said"
[ -z "$said" ] || fail "desktop-file-validate: $said"
[ "$(entry Type)" = Application ] || fail "Type is '$(entry Type)'"
[ "$(entry Name)" = "Thermophysical properties of water and steam" ] || fail "Name is '$(entry Name)'"
[ "$(entry 'Name[ru]')" = "Теплофизические свойства воды и водяного пара" ] || fail "Name[ru] is '$(entry 'Name[ru]')'"
[ "$(entry Categories)" = "Science;Physics;" ] || fail "Categories is '$(entry Categories)'"
# The untranslated keys are English, for every desktop not in Russian.
for key in Name GenericName Comment; do
  en="$(entry "$key")"
  ru="$(entry "$key[ru]")"
  [ -n "$en" ] && ! printf '%s' "$en" | grep -qP '\p{Cyrillic}' || fail "$key is not in English: '$en'"
  printf '%s' "$ru" | grep -qP '\p{Cyrillic}' || fail "$key[ru] is not in Russian: '$ru'"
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

said="$(appstreamcli validate --no-net "$metainfo" 2>&1)" || fail "appstreamcli refuses the metadata: $said"
[ "$said" = "✔ Validation was successful." ] || fail "appstreamcli validate: $said"
grep -q "<id>$id</id>" "$metainfo" || fail "metadata id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "metadata does not launch $id.desktop"
grep -q "<binary>$exec_name</binary>" "$metainfo" || fail "metadata does not provide the binary $exec_name"
grep -q "<name>$(entry Name)</name>" "$metainfo" || fail "metadata name differs from the entry's"
grep -q "<name xml:lang=\"ru\">$(entry 'Name[ru]')</name>" "$metainfo" || fail "metadata Russian name differs from the entry's"

# Each manual page reads, names its program and gives the exit status.
for page in waterprops propcalc; do
  man_file="$prefix/share/man/man1/$page.1.gz"
  if [ ! -f "$man_file" ]; then
    fail "no manual page share/man/man1/$page.1.gz"
    continue
  fi
  text="$(MANWIDTH=80 man -l "$man_file" 2>"$work/man-warnings.txt")" || fail "man -l $page.1.gz failed"
  [ ! -s "$work/man-warnings.txt" ] || fail "man -l $page.1.gz warns: $(cat "$work/man-warnings.txt")"
  grep -q "^NAME" <<<"$text" && grep -q "^       $page - " <<<"$text" || fail "$page.1 does not name $page"
  for section in SYNOPSIS DESCRIPTION "EXIT STATUS" EXAMPLES; do
    grep -qx "$section" <<<"$text" || fail "$page.1 has no $section section"
  done
done
[ "$failures" -gt 0 ] || pass
finish
