#!/usr/bin/env bash
# Installs the Debian package on a fresh Debian 12 and plays level 1 with the bot there:
#   tools/check-package.sh [PACKAGE.deb] [ROOT]
# ROOT (default /tmp/blazeline-bookworm) is a minimal bookworm made with debootstrap from the
# machine's Debian mirror the first time, and kept clean: each check installs into a copy of it.
# Runs as root (debootstrap and chroot). The package defaults to the newest in build/package.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=${1:-$(ls -t build/package/blazeline_*.deb 2>/dev/null | head -n 1)}
base=${2:-/tmp/blazeline-bookworm}
mirror=${MIRROR:-http://deb.debian.org/debian}
[ -f "$deb" ] || { echo "check-package: no package (run tools/package.sh first)" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "check-package: needs root (debootstrap, chroot)" >&2; exit 2; }

if [ ! -x "$base/usr/bin/apt" ]; then
  echo "check-package: making a fresh Debian 12 in $base"
  debootstrap --variant=minbase bookworm "$base" "$mirror" >/dev/null
fi
root=$(mktemp -d "${base}.check.XXXXXX")
cleanup() {
  for mount in proc dev/pts dev; do umount "$root/$mount" 2>/dev/null || true; done
  rm -rf "$root"
}
trap cleanup EXIT
cp -a "$base/." "$root/"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount --bind /proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
cp "$deb" "$root/tmp/"
name=$(basename "$deb")

inside() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }
inside apt-get update -qq
inside env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "/tmp/$name" >/dev/null
echo "check-package: installed $name ($(inside dpkg-query -W -f='${Installed-Size}' blazeline) KB)"
inside /usr/bin/blazeline --headless --autoplay --level 1 --fast --data-dir /tmp/blazeline-data
