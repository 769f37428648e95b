#!/usr/bin/env bash
# The recent colours on file systems that will not take them: a read-only one, a full one, and
# one with room for the lock but not for the list.
# Either way the keeper goes on, says so once on standard error, and a list already there stays
# whole. Needs a mount namespace of its own (root, or user namespaces); without one it is skipped.
set -euo pipefail
KEEPER=$1

if [ "${IN_NAMESPACE:-}" != 1 ]; then
    if ! unshare --mount true 2>/dev/null; then
        echo "SKIP: no mount namespace here"
        exit 77
    fi
    IN_NAMESPACE=1 exec unshare --mount --propagation private "$0" "$@"
fi

fail() { echo "FAIL: $*" >&2; exit 1; }
dir=$(mktemp -d)
trap 'umount "$dir" 2>/dev/null || true; rm -rf "$dir"' EXIT

# Keeps the codes given and checks that nothing was kept and one line was said.
expect_refused() { # what codes...
    local what=$1 out err
    shift
    out=$("$KEEPER" "$dir/tintora" "$@" 2>"$dir.err") || fail "$what: the keeper failed"
    err=$(cat "$dir.err")
    [ -z "$out" ] || fail "$what: said it kept: $out"
    [ "$(printf '%s\n' "$err" | grep -c .)" = 1 ] || fail "$what: said, not in one line: $err"
    case "$err" in tintora:*) ;; *) fail "$what: $err" ;; esac
}

# Read-only, with a list in it already.
mount -t tmpfs -o size=64k tmpfs "$dir"
"$KEEPER" "$dir/tintora" FF8000 000080 >/dev/null
mount -o remount,ro "$dir"
expect_refused "read-only" 123456 654321
[ "$(cat "$dir/tintora/recent-colours")" = $'000080\nFF8000' ] || fail "read-only: the list changed"
umount "$dir"

# Full: the list is there, then the file system is filled to the last byte.
mount -t tmpfs -o size=16k tmpfs "$dir"
"$KEEPER" "$dir/tintora" FF8000 000080 >/dev/null
dd if=/dev/zero of="$dir/filler" bs=1k 2>/dev/null || true
expect_refused "full" 123456 654321
[ "$(cat "$dir/tintora/recent-colours")" = $'000080\nFF8000' ] || fail "full: the list changed"
umount "$dir"

# Room for one more file's page: the lock's, and then none for the new list.
mount -t tmpfs -o size=16k tmpfs "$dir"
"$KEEPER" "$dir/tintora" FF8000 000080 >/dev/null
head -c 4096 /dev/zero >"$dir/spare"
dd if=/dev/zero of="$dir/filler" bs=1k 2>/dev/null || true
rm "$dir/spare"
expect_refused "room for the lock only" 123456 654321
[ "$(cat "$dir/tintora/recent-colours")" = $'000080\nFF8000' ] ||
    fail "room for the lock only: the list changed"
echo "PASS"
