# Shared by the scripts of this project, which source it from the top folder.

BUILD_PACKAGES=(
    g++ cmake ninja-build pkgconf
    libglm-dev libfmt-dev libpng-dev libepoxy-dev libglfw3-dev libx11-dev libopenxr-dev
    libfreetype-dev libfontconfig-dev libharfbuzz-dev fonts-inter fonts-dejavu-core
    libgl1 libglx-mesa0 libegl1 libegl-mesa0 libgl1-mesa-dri
)

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# install_missing PACKAGE...
install_missing() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "Cannot install packages without dpkg and apt. On Debian this would need: $*"
        return
    fi

    local package missing=()
    for package in "$@"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing the missing packages: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq -y --no-install-recommends "${missing[@]}" >/dev/null
}

# forget_if_moved FOLDER: CMake refuses a cache that it made while the checkout was elsewhere.
forget_if_moved() {
    [[ -f $1/CMakeCache.txt ]] || return 0
    [[ $(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$1/CMakeCache.txt") -ef . ]] ||
        rm -rf "$1"/{CMakeCache.txt,CMakeFiles,build.ninja}
}

# build_program TARGET: optimised, into build/
build_program() {
    install_missing "${BUILD_PACKAGES[@]}"
    forget_if_moved build
    [[ -f build/build.ninja ]] || cmake --preset release --log-level=WARNING >/dev/null
    cmake --build build --target "$1"
}
