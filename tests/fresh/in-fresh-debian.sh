#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a brand-new Debian 12: a bookworm minbase root made with
# debootstrap, with nothing added but git and ca-certificates, holding a
# fresh clone of this repository's HEAD commit. Whatever the command needs
# beyond that must come from the project's own scripts (scripts/setup.sh),
# so this shows whether the README's commands work for a newcomer. CI runs
# .ci/run through it; run it yourself before calling a set-up change done.
#
#   tests/fresh/in-fresh-debian.sh 'COMMAND'
#   e.g. tests/fresh/in-fresh-debian.sh 'bash scripts/run.sh'
#        tests/fresh/in-fresh-debian.sh 'bash tests/fresh/readme-commands.sh'
#
# Only committed work is tested: the clone is of HEAD, so uncommitted
# changes are NOT in it. COMMAND runs under bash, as root, in the clone
# (/root/kelvara), with a clean environment: HOME, PATH,
# KELVARA_FRESH_ROOT=1, and CI and the proxy variables when they are set
# here. Its exit status is this script's.
#
# Needs root (debootstrap, chroot, mounts) and the network to the Debian
# archive named in this machine's apt sources. The first run builds the
# base image and keeps it as a tarball under $KELVARA_FRESH_DIR (default
# /var/tmp/kelvara-fresh); later runs unpack it instead. Nothing else is
# kept: every run unpacks the image afresh and installs packages only
# through what COMMAND runs, and the root is unmounted and removed when
# COMMAND ends, fails or is interrupted.
set -Eeuo pipefail

if [ $# -ne 1 ] || [ -z "$1" ]; then
    sed -n '2,/^set -E/{/^set -E/d;s/^# \{0,1\}//;p}' "$0" >&2
    exit 2
fi
command=$1
if [ "$(id -u)" -ne 0 ]; then
    echo "in-fresh-debian: needs root (debootstrap, chroot and mounts)" >&2
    exit 2
fi

# In a mount namespace of its own the root's mounts are never seen by the
# rest of the machine, and they vanish with this script even if it is
# killed outright.
if [ -z "${KELVARA_FRESH_NAMESPACE:-}" ] && unshare --mount --propagation private true 2>/dev/null; then
    KELVARA_FRESH_NAMESPACE=1 exec unshare --mount --propagation private "$0" "$@"
fi

repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
commit=$(git -C "$repo" rev-parse HEAD)
if [ -n "$(git -C "$repo" status --porcelain --untracked-files=no)" ]; then
    echo "in-fresh-debian: note: uncommitted changes are not tested, only commit $(git -C "$repo" rev-parse --short HEAD)" >&2
fi
work=${KELVARA_FRESH_DIR:-/var/tmp/kelvara-fresh}
suite=bookworm
includes=git,ca-certificates
mkdir -p "$work"

started=$SECONDS
say() { echo "[fresh $(((SECONDS - started) / 60))m$(printf %02d $(((SECONDS - started) % 60)))s] $*" >&2; }
took() { echo "$(((SECONDS - $1) / 60)) min $(((SECONDS - $1) % 60)) s"; }

# ------------------------------------------------------------ clean-up
# What is mounted at or below a folder, deepest first.
mounted_under() {
    findmnt -rn -o TARGET | awk -v dir="$1" '$0 == dir || index($0, dir "/") == 1' | sort -r
}

unmount_below() {
    local target
    for target in $(mounted_under "$1"); do
        umount "$target" 2>/dev/null || umount -l "$target" || true
    done
}

# Stops what still runs inside a root, unmounts everything below it and
# removes it, but only once nothing is mounted there any more: never remove
# through a live bind mount of /dev or /proc.
remove_root() {
    local dir=$1 signal pids
    [ -d "$dir" ] || return 0
    for signal in TERM KILL; do
        # find complains about processes that end while it looks.
        pids=$(find /proc -mindepth 2 -maxdepth 2 -name root -lname "$dir" 2>/dev/null | cut -d/ -f3 || true)
        if [ -z "$pids" ]; then break; fi
        kill -s "$signal" $pids 2>/dev/null || true
        if [ "$signal" = TERM ]; then sleep 3; fi
    done
    unmount_below "$dir"
    if [ -n "$(mounted_under "$dir")" ]; then
        echo "in-fresh-debian: still mounted below $dir, so it is left in place:" >&2
        mounted_under "$dir" >&2
        return 1
    fi
    rm -rf --one-file-system "$dir"
}

cleanup_dirs=()
cleanup() {
    local status=$? dir
    trap - EXIT INT TERM HUP ERR
    set +e
    for dir in "${cleanup_dirs[@]}"; do remove_root "$dir"; done
    rm -f "$work"/image-*.part."$$"
    exit "$status"
}
trap cleanup EXIT
trap 'echo "in-fresh-debian: failed at line $LINENO: $BASH_COMMAND" >&2' ERR
trap 'echo "in-fresh-debian: interrupted" >&2; exit 130' INT
trap 'echo "in-fresh-debian: hung up" >&2; exit 129' HUP
trap 'echo "in-fresh-debian: terminated" >&2; exit 143' TERM

# Roots left by earlier runs that were killed before they could clean up.
for dir in "$work"/run.*; do
    pid=${dir#"$work"/run.}
    pid=${pid%%.*}
    if [ -d "$dir" ] && ! kill -0 "$pid" 2>/dev/null; then
        say "removing $dir, left by a run that was killed"
        remove_root "$dir" || true
    fi
done

# ------------------------------------------------------------ the base image
# The archive this machine's apt uses (deb822 .sources or one-line .list).
host_mirror() {
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk -v suite="$suite" '
            function stanza_end() { if (!found && deb && hit && uri != "") { print uri; found = 1 } deb = hit = 0; uri = "" }
            /^[ \t]*$/ { stanza_end(); next }
            /^Types:/ { for (i = 2; i <= NF; i++) if ($i == "deb") deb = 1 }
            /^URIs:/ { uri = $2 }
            /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == suite) hit = 1 }
            END { stanza_end() }' "$file"
    done
    { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true; } |
        sed -n "s/^deb[ \t]\+\(\[[^]]*\][ \t]\+\)\{0,1\}\([^ \t]\+\)[ \t]\+$suite[ \t].*/\2/p"
}
mirror=$(host_mirror | sed -n 1p)
if [ -z "$mirror" ]; then
    echo "in-fresh-debian: no '$suite' archive in this machine's apt sources" >&2
    exit 1
fi

key=$(echo "$suite minbase $includes $mirror" | sha256sum | cut -c1-12)
image=$work/image-$suite-minbase-$key.tar.gz
if [ -f "$image" ]; then
    say "base image: $image (kept from an earlier run)"
else
    if ! command -v debootstrap >/dev/null || [ ! -f /usr/share/keyrings/debian-archive-keyring.gpg ]; then
        say "installing debootstrap on this machine"
        apt-get update -q
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap debian-archive-keyring
    fi
    say "base image: debootstrap --variant=minbase --include=$includes $suite from $mirror"
    start=$SECONDS
    bootstrap=$work/run.$$.debootstrap
    cleanup_dirs+=("$bootstrap")
    debootstrap --variant=minbase --include="$includes" "$suite" "$bootstrap" "$mirror" >"$work/debootstrap.log" 2>&1 ||
        { tail -n 30 "$work/debootstrap.log" >&2; echo "in-fresh-debian: debootstrap failed (log: $work/debootstrap.log)" >&2; exit 1; }
    unmount_below "$bootstrap"
    tar -C "$bootstrap" --numeric-owner -czf "$image.part.$$" .
    mv "$image.part.$$" "$image"
    remove_root "$bootstrap"
    say "base image: built in $(took "$start"), kept as $image"
fi

# ------------------------------------------------------------ the root
start=$SECONDS
root=$work/run.$$
cleanup_dirs+=("$root")
mkdir "$root"
tar -C "$root" --numeric-owner -xzpf "$image"
say "root: unpacked in $(took "$start") into $root"

# What apt needs to reach the archive, as this machine reaches it: the
# sources, the keyrings they name, and the configuration snippets that only
# set Acquire:: options (proxies, validity checks). Files apt itself skips
# (renamed to *.disabled-..., *.bak and the like) are left behind.
rm -f "$root/etc/apt/sources.list"
sources=()
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    if [ -f "$file" ]; then sources+=("$file"); cp "$file" "$root$file"; fi
done
keyrings=$(sed -n -e 's/^Signed-By:[ \t]*\(\/[^ \t]*\)[ \t]*$/\1/p' \
                  -e 's/^deb.*signed-by=\([^] \t]*\).*/\1/p' "${sources[@]}")
for file in $keyrings /etc/apt/trusted.gpg.d/*.gpg /etc/apt/trusted.gpg.d/*.asc; do
    if [ -f "$file" ]; then mkdir -p "$root$(dirname "$file")"; cp "$file" "$root$file"; fi
done
for file in /etc/apt/apt.conf /etc/apt/apt.conf.d/*; do
    [ -f "$file" ] && [[ $(basename "$file") =~ ^[A-Za-z0-9_-]+(\.conf)?$ ]] || continue
    if ! grep -v -E '^[ \t]*(//.*|#.*)?$' "$file" | grep -q -v '^[ \t]*Acquire::'; then
        cp "$file" "$root$file"
    fi
done
# The root lives for one command and is thrown away: dpkg need not wait
# for every file it unpacks to reach the disk (a seventh off installing
# the packages). Nothing else about it is changed.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/kelvara-fresh-unsafe-io"
rm -f "$root/etc/resolv.conf"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"

# The kernel's file systems, read-only; a /tmp and /dev/shm of its own.
for fs in /proc /sys /dev /dev/pts; do
    mkdir -p "$root$fs"
    mount --bind "$fs" "$root$fs"
    mount -o remount,bind,ro "$root$fs"
done
for fs in /tmp /dev/shm; do
    mkdir -p "$root$fs" 2>/dev/null || true
    mount -t tmpfs -o mode=1777,nosuid,nodev "kelvara-fresh$fs" "$root$fs"
done

# A clone of the commit under test, sharing nothing with this repository.
git clone -q --no-local --no-checkout "$repo" "$root/root/kelvara"
git -C "$root/root/kelvara" -c advice.detachedHead=false checkout -q --detach "$commit"
say "root: ready in $(took "$start"); commit $(git -C "$repo" log -1 --format='%h %s' "$commit")"

# ------------------------------------------------------------ the command
environment=(KELVARA_FRESH_ROOT=1 HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
             USER=root LOGNAME=root SHELL=/bin/bash)
for name in CI TERM http_proxy https_proxy no_proxy HTTP_PROXY HTTPS_PROXY NO_PROXY; do
    [ -n "${!name:-}" ] && environment+=("$name=${!name}")
done
say "running: $command"
start=$SECONDS
# In the background so that a signal reaches this script's trap at once.
chroot "$root" /usr/bin/env -i "${environment[@]}" /bin/bash -c "cd /root/kelvara && $command" &
status=0
wait $! || status=$?
say "command exited with status $status after $(took "$start")"
exit "$status"
