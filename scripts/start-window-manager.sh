# Sourced by the scripts that run a private X session: starts openbox on $DISPLAY, sets
# openbox_pid for the caller's clean-up, and returns once openbox manages the screen.
openbox --sm-disable >/dev/null 2>&1 &
openbox_pid=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done
