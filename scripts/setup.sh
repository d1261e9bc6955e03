# What ./play and ./test share: installing the packages and building. Sourced from the project's root.

GAME_PACKAGES=(
    clang-16 cmake ninja-build ccache mold pkg-config
    libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libfreetype-dev fonts-lxgw-wenkai
    libglm-dev libfmt-dev libcli11-dev nlohmann-json3-dev libpugixml-dev libzstd-dev
    libcurl4-openssl-dev ca-certificates libzip-dev libssl-dev librsvg2-dev libstb-dev
)
TEST_PACKAGES=(clang-format-16 libclang-rt-16-dev llvm-16 libgtest-dev libgmock-dev libcpp-httplib-dev libbenchmark-dev)

# Installs those of the named Debian packages that are missing, with sudo when not root. Where that cannot be done, it
# stops and names the command that a root must run.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed for you. The build needs the likes of: $*"
        return
    fi

    local package missing=()
    for package in "$@"; do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local command="apt-get update && apt-get install --no-install-recommends ${missing[*]}"
    local as_root=()
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            printf 'These Debian packages are missing, and there is no sudo to install them:\n  %s\n' "${missing[*]}" >&2
            printf 'As root, run this, then ./%s again:\n  %s\n' "$(basename "$0")" "$command" >&2
            exit 1
        fi
        as_root=(sudo)
    fi

    echo "Installing: ${missing[*]}"
    if ! "${as_root[@]}" apt-get update -qq ||
        ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            "${missing[@]}" >/dev/null; then
        printf 'Installing them failed. As root, run this, then ./%s again:\n  %s\n' "$(basename "$0")" "$command" >&2
        exit 1
    fi
}

# build PRESET ON|OFF TARGET...: the switch says whether the tests are configured too.
build() {
    local preset=$1 with_tests=$2
    shift 2
    # A folder that has the tests keeps them, so that ./play and ./test do not undo each other's work.
    if [ ! -f "build/$preset/build.ninja" ] || [ "$with_tests" = ON ]; then
        cmake --preset "$preset" -DQUORVANE_TESTS="$with_tests" --log-level=WARNING >/dev/null
    fi
    cmake --build --preset "$preset" --target "$@"
}
