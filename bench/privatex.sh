# Sourced by the benchmarks: starts a private Xvfb without a window manager on the first free
# display from 120, exports DISPLAY, keeps its process id in xvfb, and waits until it answers.
display=120
while [ -e "/tmp/.X${display}-lock" ]; do display=$((display + 1)); done
export DISPLAY=":$display"
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
