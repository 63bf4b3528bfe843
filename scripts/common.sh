# Sourced by the scripts: goes to the project's root, and defines what they share.
set -euo pipefail
[[ -z ${DPMI_HOST:-} ]] || DPMI_HOST=$(realpath -e "$DPMI_HOST")
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs those of the named packages that are missing. All that it says goes to standard error.
need_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0
    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq -y --no-install-recommends "${missing[@]}" >&2
}

# Builds the named targets, and shows the build's own output only if it fails.
build_quietly() {
    local log
    log=$(scripts/build "$@") || { echo "$log" >&2 && return 1; }
}
