#!/bin/bash
# Installs what is missing, builds, and runs every test; the GUI tests run
# on a virtual X display.  The tests run one after the other: many toolkit
# start-ups at once on one virtual display now and then fail to connect.
# -noreset: by default the server resets whenever its last client leaves,
# and a client that connects during that reset (the next test's program)
# is dropped, so a test now and then found no display.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
./scripts/build.sh
cd build
export GDK_BACKEND=x11 NO_AT_BRIDGE=1 GTK_THEME=Adwaita
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure --timeout 300
