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

    # In English, so that quietly_after_lock can read it.
    local apt_get=(env DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 apt-get -qq)
    ((EUID == 0)) || apt_get=(sudo "${apt_get[@]}")
    echo "Installing ${lacking[*]}" >&2
    quietly_after_lock "${apt_get[@]}" update
    quietly_after_lock "${apt_get[@]}" install --no-install-recommends "${lacking[@]}"
}

# quietly_after_lock APT_GET_COMMAND...: as quietly, but while another process holds a lock of the package manager,
# as a new machine's daily upgrade does at boot, it runs the command again for up to five minutes, saying once that
# it waits. apt-get changes nothing before it has its locks.
quietly_after_lock() {
    local output waiting=false deadline=$((SECONDS + 300))
    until output=$("$@" 2>&1 </dev/null); do
        if [[ $output != *"Could not get lock"* ]] || ((SECONDS >= deadline)); then
            printf '%s\n' "$output" >&2
            return 1
        fi
        $waiting || echo "Waiting for another process to let go of the package manager's lock" >&2
        waiting=true
        sleep 5
    done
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
