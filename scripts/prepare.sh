# Shared by ./play, ./test and CI: installs what is missing, and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_missing_packages() {
    local packages package missing=() as_root=()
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

    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]: leaves the build folder's path in $build_folder.
build() {
    build_folder=$root/build
    [[ $1 == release ]] || build_folder+=-$1
    [[ -f $build_folder/build.ninja ]] || cmake -S "$root" --preset "$1" >/dev/null
    cmake --build "$build_folder" --target "${2:-all}"
}
