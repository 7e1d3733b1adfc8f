#!/usr/bin/env bash
# usage: headset-rig.sh COMMAND...
#
# Runs COMMAND as root beside a Debian 13 root that holds Monado, an OpenXR runtime that can
# simulate a headset. ZEPHRUNE_RIG names that root, and build/ appears in it as /app. The root is
# made on first use (about 1 GB) and kept in the user's cache folder.
set -euo pipefail
cd "$(dirname "$0")/.."
source Tools/common.sh

make_root() {
    local packages=(
        monado-service libopenxr1-monado openxr-layer-corevalidation mesa-vulkan-drivers
        libgl1-mesa-dri libglx-mesa0 libegl-mesa0 libgl1 libglfw3 libepoxy0
    )
    local mirror
    as_root apt-get update -qq
    # shellcheck disable=SC2016
    mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Created-By: Packages' 'Label: Debian' |
        sed -n 1p)
    [[ -n $mirror ]] || { echo "apt knows no Debian mirror to fetch Monado from" >&2 && exit 1; }

    echo "Setting up Monado in $root"
    mkdir -p "$(dirname "$root")"
    as_root rm -rf --one-file-system "$root"
    as_root unshare --mount debootstrap --force-check-gpg --variant=minbase \
        --include="$(IFS=, && echo "${packages[*]}")" trixie "$root" "$mirror" >"$root.log" ||
        { tail "$root.log" >&2 && exit 1; }
    as_root touch "$root/.complete"
}

# Runs in namespaces of its own: the mounts vanish with it, and Monado's remote control, which
# listens on every address, can be reached from nowhere else.
enter() {
    bind() { mkdir -p "$ZEPHRUNE_RIG$2" && mount --rbind "$1" "$ZEPHRUNE_RIG$2"; }
    ip link set lo up
    mkdir -p /tmp/.X11-unix
    mount -t tmpfs tmpfs /tmp/.X11-unix
    mount -t tmpfs tmpfs "$ZEPHRUNE_RIG/run"
    for folder in /proc /dev /tmp/.X11-unix /usr/share/fonts; do bind $folder $folder; done
    bind build /app

    # What the program needs and the root lacks comes from this machine, after the root's own.
    local libraries=/usr/lib/$(gcc -print-multiarch)
    bind "$libraries" /host-libraries
    ZEPHRUNE_RIG_LIBRARIES=$libraries:/host-libraries exec "$@"
}

if [[ -n ${ZEPHRUNE_RIG:-} ]]; then enter "$@"; fi

root=${XDG_CACHE_HOME:-$HOME/.cache}/zephrune/monado
install_missing debootstrap debian-archive-keyring iproute2 mount xvfb
[[ -e $root/.complete ]] || make_root
as_root env ZEPHRUNE_RIG="$root" unshare --mount --net Tools/headset-rig.sh "$@"
