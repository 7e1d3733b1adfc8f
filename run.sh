#!/usr/bin/env bash
# Installs what is missing, builds, and starts Zephrune. The options are the program's; see --help.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)

# In a subshell, so that a path among the options stays relative to the caller's folder.
(cd "$top" && source Tools/common.sh && build_program zephrune)

needs_display=true
for option in "$@"; do
    [[ $option != --snapshot && $option != --help ]] || needs_display=false
done

if $needs_display && [[ -z ${DISPLAY:-} ]]; then
    echo "There is no display, so the gallery is rendered offscreen instead."
    "$top/build/zephrune" "$@" --snapshot "$top/build/gallery.png"
    echo "The picture is $top/build/gallery.png"
else
    exec "$top/build/zephrune" "$@"
fi
