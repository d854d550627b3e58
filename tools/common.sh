# What ./run, ./check and ./bench share. Sourced from the root of the checkout.

# Installs those of packages.txt that are missing.
install_packages() {
    local missing=() package sudo=
    for package in $(grep -v '^#' packages.txt); do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=sudo
    $sudo apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    ninja -C "build/$preset" -j "${JOBS:-$(nproc)}" "$@"
}

# Starts the release stand-in server until the script ends, and fills the array `standin_options`
# with the options that point a client at it.
start_standin() {
    scratch=$(mktemp -d)
    build/release/velto-standin --args-file "$scratch/options" &
    standin=$!
    trap 'kill $standin 2>/dev/null; wait $standin || true; rm -rf "$scratch"' EXIT
    until [ -f "$scratch/options" ]; do
        kill -0 $standin 2>/dev/null || { echo "The stand-in server did not start." >&2; exit 1; }
        sleep 0.05
    done
    mapfile -t standin_options <"$scratch/options"
}
