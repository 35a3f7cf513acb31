#!/usr/bin/env bash
# Makes a fresh minimal Debian 12 root with debootstrap, clones the repository
# (the commit checked out in SOURCE_DIR) into it and runs there, as root,
# with neither LANG nor LC_ALL set, the test command that README.md gives:
# it must install what it needs and pass in both trees. The whole test run
# once more inside the root takes long (seven minutes with WSP_JOBS=4), so this
# runs only when WSP_FRESH_ROOT_TEST=1 is set; skipped (status 77) otherwise,
# without root, debootstrap or git, when no Debian mirror answers, and inside
# such a root itself. WSP_DEBIAN_MIRROR names another mirror; WSP_JOBS is
# passed on to the test command.
# Usage: readme_tests_in_fresh_debian.sh SOURCE_DIR LOG_FOLDER
set -euo pipefail
source_dir="$1"
logs="$2"
mkdir -p "$logs"
source "$(dirname "$0")/prologue.sh"
mirror="${WSP_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
skip() { echo "skipped: $*"; exit 77; }

[ "${WSP_FRESH_ROOT_TEST:-}" = 1 ] || skip "set WSP_FRESH_ROOT_TEST=1 to run the test command in a fresh Debian 12 root"
[ -z "${WSP_IN_FRESH_ROOT:-}" ] && [ ! -e /etc/wsp-fresh-root ] || skip "already inside a fresh root"
[ "$(id -u)" -eq 0 ] || skip "needs root (debootstrap, chroot, mount)"
command -v debootstrap >/dev/null && command -v git >/dev/null || skip "needs debootstrap and git"
host="$(sed -n 's|^[a-z]*://\([^/:]*\).*|\1|p' <<<"$mirror")"
timeout 20 bash -c "exec 3<>/dev/tcp/$host/80" 2>/dev/null || skip "the Debian mirror $host does not answer"

# The README's own line, run as written.
command_line="$(grep -m1 -E '^    bash scripts/test\.sh' "$source_dir/README.md" | sed 's/^ *//')" ||
  fail "README.md gives no test command 'bash scripts/test.sh'"
commit="$(git -C "$source_dir" rev-parse HEAD)"
echo "commit $commit; test command: $command_line"

root="$work/root"
mounted=()
# Unmounts in the reverse order of mounting; lazily when a process holds on.
unmount_all() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true
  done
  mounted=()
}
at_exit unmount_all
mount_in_root() {
  local target="$root$1"
  shift
  mount "$@" "$target"
  mounted+=("$target")
}

started=$(date +%s)
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$logs/debootstrap.log" 2>&1 ||
  fail "debootstrap of Debian 12 failed: $(tail -20 "$logs/debootstrap.log")"
[ "$(cut -d. -f1 "$root/etc/debian_version")" = 12 ] || fail "the root is not Debian 12"
touch "$root/etc/wsp-fresh-root"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
git clone -q --no-hardlinks "$source_dir" "$root/root/waterprops" && git -C "$root/root/waterprops" checkout -q --detach "$commit" ||
  fail "git could not clone $source_dir at $commit"
mount_in_root /proc -t proc proc
mount_in_root /sys -t sysfs sysfs
mount_in_root /dev --bind /dev
mount --make-rslave "$root/dev" 2>/dev/null || true
mount_in_root /dev/pts --bind /dev/pts
mount_in_root /dev/shm -t tmpfs tmpfs
echo "root made in $(($(date +%s) - started)) s; running the test command there"

# A clean environment: no locale, no display, the tests' own choices only.
status=0
chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
  TERM=dumb WSP_IN_FRESH_ROOT=1 ${WSP_JOBS:+WSP_JOBS=$WSP_JOBS} \
  /bin/bash -c "cd /root/waterprops && $command_line" >"$logs/test-command.log" 2>&1 || status=$?
took=$(($(date +%s) - started))
unmount_all

# The closing lines of ctest in each tree.
grep -E 'tests passed|tests failed out of|The following tests' "$logs/test-command.log" || true
grep -E '\((Failed|Timeout|SEGFAULT|Subprocess aborted|Not Run)\)' "$logs/test-command.log" >&2 || true
echo "wall time from debootstrap to the end of the test command: ${took} s"
[ "$status" -eq 0 ] || fail "the test command ended with status $status; the last lines:
$(tail -n 40 "$logs/test-command.log")"
[ "$(grep -c '^100% tests passed, 0 tests failed out of' "$logs/test-command.log")" -eq 2 ] ||
  fail "not both trees report every test passed"
pass
finish
