# shellcheck shell=bash
# The private virtual display that the VNC run (scripts/start-program.sh) and the Windows tests
# (scripts/windows.sh) show their windows on. Sourced, it defines two functions:
#
#   start_private_display FOLDER   an X display that takes only clients holding the authority
#                                  cookie made for it, on the first free display number, with a
#                                  window manager and a session bus of its own. Its files go into
#                                  FOLDER, which only the user may enter (mktemp -d makes it so).
#                                  Exports DISPLAY, XAUTHORITY and DBUS_SESSION_BUS_ADDRESS and
#                                  unsets WAYLAND_DISPLAY. When something does not come up, it
#                                  says what in one line on stderr and returns 1.
#   stop_private_display           ends what start_private_display started.
#
# The cookie never stands on a command line, which every user of the machine can read in
# /proc/*/cmdline: it reaches xauth on its standard input. The session bus keeps the display's
# clients off the user's own bus, and from starting one (dbus-launch --autolaunch) that would
# outlive the run.

private_display_pids=()

# Seconds that each part may take to come up: a loaded machine needs some.
private_display_timeout=30

private_display_fail() {
  echo "The private virtual display did not start: $1" >&2
  return 1
}

# Waits for a file to be filled while the process that fills it lives.
private_display_wait_for() {
  local file="$1" pid="$2" tries=$((private_display_timeout * 10))
  while [ "$tries" -gt 0 ]; do
    [ -s "$file" ] && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
    tries=$((tries - 1))
  done
  return 1
}

# Xvfb's last error line, without its "(EE)" marks, or why there is none.
private_display_xvfb_error() {
  local log="$1" pid="$2" reason
  reason="$(sed -n 's/(EE)//g; s/^[[:space:]]*//; /./p' "$log" | tail -n1)"
  if kill -0 "$pid" 2>/dev/null; then
    echo "Xvfb gave no display number within $private_display_timeout s${reason:+ ($reason)}"
  else
    echo "Xvfb ended: ${reason:-without a word}"
  fi
}

private_display_add_cookie() {
  # printf is the shell's own: no process holds the cookie in its arguments.
  printf 'add %s . %s\n' "$1" "$2" | xauth -q -f "$XAUTHORITY" source -
}

start_private_display() {
  local folder="$1" cookie pid
  export XAUTHORITY="$folder/Xauthority"
  cookie="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
  (umask 077 && : >"$XAUTHORITY")
  # The server reads the cookie at start-up whatever display number it is filed under; once the
  # server has chosen its number, the cookie is filed under that number too, for the clients.
  private_display_add_cookie :0 "$cookie" ||
    private_display_fail "xauth could not file the cookie in $XAUTHORITY" || return 1
  # Never reset: a server resets when its last client leaves, as a probe may before the window
  # manager is up, and a client connecting then loses its connection.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset -auth "$XAUTHORITY" \
    3>"$folder/display" 2>"$folder/xvfb.log" &
  pid=$!
  private_display_pids+=("$pid")
  private_display_wait_for "$folder/display" "$pid" ||
    private_display_fail "$(private_display_xvfb_error "$folder/xvfb.log" "$pid")" || return 1
  DISPLAY=":$(head -n1 "$folder/display")"
  export DISPLAY
  unset WAYLAND_DISPLAY
  private_display_add_cookie "$DISPLAY" "$cookie" ||
    private_display_fail "xauth could not file the cookie in $XAUTHORITY" || return 1

  # A job that a script starts in the background ignores SIGINT; the bus handles only SIGTERM and
  # SIGHUP itself, so it gets SIGINT's default back and ends at Ctrl+C like the server.
  env --default-signal=INT dbus-daemon --session --nofork --nopidfile \
    --address="unix:path=$folder/bus" --print-address=3 3>"$folder/bus-address" \
    2>"$folder/dbus.log" &
  pid=$!
  private_display_pids+=("$pid")
  private_display_wait_for "$folder/bus-address" "$pid" ||
    private_display_fail "its session bus (dbus-daemon) did not come up" || return 1
  DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$folder/bus-address")"
  export DBUS_SESSION_BUS_ADDRESS

  # Without a window manager windows have no frames, and Wine waits on every window it shows.
  openbox >"$folder/openbox.log" 2>&1 &
  private_display_pids+=("$!")
}

# All are told to end before any is waited for: a wait for one that bash has already reaped can
# last until another child ends.
stop_private_display() {
  local index pid
  for ((index = ${#private_display_pids[@]} - 1; index >= 0; index--)); do
    kill "${private_display_pids[index]}" 2>/dev/null || true
  done
  for pid in "${private_display_pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  private_display_pids=()
}
