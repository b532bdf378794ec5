# Shared by ./play, ./test and CI: installs what is missing, and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# quietly SAYING COMMAND...: says in one line what is being done, and shows the command's own
# output only when it fails.
quietly() {
    local saying=$1 log status=0
    shift
    log=$(mktemp)
    echo "$saying" >&2
    "$@" >"$log" 2>&1 || status=$?
    ((status == 0)) || { cat "$log" >&2; echo "Failed: $saying" >&2; }
    rm -f "$log"
    return "$status"
}

install_missing_packages() {
    local packages package missing=()
    mapfile -t packages < <(grep -vE '^(#|$)' "$root/packages.txt")

    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not Debian. The build needs your system's equivalents of: ${packages[*]}" >&2
        return
    fi
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    # sudo may ask for a password, so it is asked once here, where the question can be seen.
    ((EUID == 0)) || sudo -v
    quietly "Installing ${#missing[@]} packages: ${missing[*]}" install_packages "${missing[@]}"
}

install_packages() {
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "$@"
}

# build PRESET [TARGET]: leaves the build folder's path in $build_folder.
build() {
    build_folder=$root/build
    [[ $1 == release ]] || build_folder+=-$1
    [[ -f $build_folder/build.ninja ]] ||
        quietly "Configuring the $1 build in $build_folder" cmake -S "$root" --preset "$1"
    quietly "Building ${2:-everything} ($1)" cmake --build "$build_folder" --target "${2:-all}"
}
