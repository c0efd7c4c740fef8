#!/usr/bin/env bash
# usage: isolated.sh [--display] COMMAND...
# Runs a test in an empty folder, in English, away from the user's settings and logs, and with --display on a
# virtual screen of its own.
set -euo pipefail

scratch=$(mktemp -d)
server=
trap '[[ -z $server ]] || kill "$server"; rm -rf "$scratch"' EXIT
mkdir "$scratch/work"

export HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_STATE_HOME=$scratch/state XDG_DATA_HOME=$scratch/data
export XDG_CACHE_HOME=$scratch/cache LC_ALL=C.UTF-8
# The inner quotes are for the sanitizer, which would end the option at a space in the path.
LSAN_OPTIONS="suppressions=\"$(realpath "$(dirname "$0")/leaks.supp")\":print_suppressions=0"
export LSAN_OPTIONS
unset LANGUAGE DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS

if [[ $1 == --display ]]; then
    shift
    # The server picks a free number itself, so tests that start at the same moment do not collide.
    mkfifo "$scratch/display"
    Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset 3>"$scratch/display" >/dev/null 2>&1 &
    server=$!
    read -r number <"$scratch/display"
    export DISPLAY=:$number GDK_BACKEND=x11 NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory GIO_USE_VFS=local
    # Nothing here draws through OpenGL, and the software driver that GTK would load for it keeps its memory past
    # the end, in a library that it has unloaded, so that the leak checker can neither follow nor name it.
    export GDK_GL=disable
fi

cd "$scratch/work"
"$@"
