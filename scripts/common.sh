# shellcheck shell=bash
# What the scripts share. Nothing here reads standard input or changes the working directory.

root=$(dirname "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")")
readonly root

# is_installed PACKAGE
is_installed() {
    [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
}

# install_packages [PACKAGE...]: installs what is lacking of these Debian 12 packages and of those that every
# build needs. Without dpkg, that is left to the user, and CMake says what it misses.
install_packages() {
    command -v dpkg-query >/dev/null || return 0

    local package lacking=()
    for package in g++ cmake ninja-build nlohmann-json3-dev libcli11-dev "$@"; do
        is_installed "$package" || lacking+=("$package")
    done
    ((${#lacking[@]} > 0)) || return 0

    local apt_get=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
    ((EUID == 0)) || apt_get=(sudo "${apt_get[@]}")
    echo "Installing ${lacking[*]}" >&2
    quietly "${apt_get[@]}" update
    quietly "${apt_get[@]}" install --no-install-recommends "${lacking[@]}"
}

# quietly COMMAND...: shows the command's output, on standard error, only if it fails.
quietly() {
    local output
    output=$("$@" 2>&1 </dev/null) && return
    printf '%s\n' "$output" >&2
    return 1
}

# configure PRESET [OPTION...]
configure() {
    quietly cmake -S "$root" --preset "$@"
}

# require_seconds ARGUMENT: ends the script with its usage unless the argument is a positive number.
require_seconds() {
    [[ $1 =~ ^[1-9][0-9]*$ ]] && return
    echo "usage: $0 [SECONDS]" >&2
    exit 2
}
