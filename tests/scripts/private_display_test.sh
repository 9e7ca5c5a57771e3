#!/usr/bin/env bash
# The window served through VNC, as scripts/run.sh does on a machine without a display: the
# virtual display refuses a client without the run's X authority cookie while the VNC server
# answers on the loopback address; neither the cookie nor the VNC password is ever where another
# user of the machine could read it (a command line, which anyone reads in /proc/*/cmdline, or a
# file outside the run's private folder); and the run's end takes everything it started with it,
# also what left its session, such as a session bus started on demand, whether Ctrl+C ends it or
# kill -9 of its script, which no trap sees.
#
#   private_display_test.sh START_PROGRAM_SCRIPT PROGRAM
set -euo pipefail
start_program="$1"
program="$2"
scratch="$(mktemp -d)"
run_pid=""
finish() {
  [ -z "$run_pid" ] || kill -KILL -- "-$run_pid" 2>/dev/null || true
  for pid in $(run_processes); do
    kill -KILL "$pid" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
trap finish EXIT

fail() {
  echo "FAILED${ending:+ [$ending]}: $1" >&2
  echo "--- the run's output:" >&2
  cat "$scratch/out" "$scratch/err" >&2
  exit 1
}

# The processes of the run's session but strace, which lives as long as any of them.
session_processes() {
  local stat pid
  [ -n "$run_pid" ] || return 0
  for stat in /proc/[0-9]*/stat; do
    pid="${stat//[!0-9]/}"
    [ "$pid" != "$run_pid" ] || continue
    [ "$(sed 's/.*) //' "$stat" 2>/dev/null | cut -d' ' -f4)" = "$run_pid" ] && echo "$pid"
  done
  return 0
}

# The processes of the run: those of its session, and those anywhere that carry its environment,
# which a process that starts a session of its own (a daemon) keeps.
run_processes() {
  session_processes
  grep -lzx "TMPDIR=$scratch/tmp" /proc/[0-9]*/environ 2>/dev/null | tr -dc '0-9\n' || true
}

# A session of its own, so that Ctrl+C can be sent to the run's whole process group, and a
# folder of its own for what it makes. strace records the command line of every program that
# the run starts, however briefly it lives.
serve_and_end() {
  local ending="$1" seconds_allowed
  rm -rf "$scratch/tmp" "$scratch/command-lines"
  mkdir "$scratch/tmp"
  env -u DISPLAY -u WAYLAND_DISPLAY -u XAUTHORITY -u DBUS_SESSION_BUS_ADDRESS -u ARRAYS_VNC_PORT \
    HOME="$scratch" TMPDIR="$scratch/tmp" setsid \
    strace -f -qq -e trace=execve -e signal=none -s 4096 -o "$scratch/command-lines" \
    "$start_program" "$program" >"$scratch/out" 2>"$scratch/err" &
  run_pid=$!
  for _ in $(seq 300); do
    grep -q '^Connect with' "$scratch/out" && break
    kill -0 "$run_pid" 2>/dev/null || fail "the run ended before serving the window"
    sleep 0.1
  done
  grep -q '^No display here' "$scratch/out" || fail "no line saying that the window goes to VNC"
  connect="$(grep '^Connect with' "$scratch/out")" || fail "no connect line"
  port="$(sed -n 's/.*127\.0\.0\.1::\([0-9]*\).*/\1/p' <<<"$connect")"
  display="$(sed -n 's/.*virtual display \(:[0-9]*\).*/\1/p' <<<"$connect")"
  password="$(sed -n 's/.*password: \([0-9A-Za-z]\{8\}\) .*/\1/p' <<<"$connect")"
  [ -n "$password" ] || fail "no password in '$connect'"
  # The display's socket, known by its inode and the moment it was made: once the run has ended,
  # another run on this machine may take the same display number, and its socket the freed inode.
  socket="/tmp/.X11-unix/X${display#:}"
  socket_identity() { stat -c '%i %.9Z' "$socket" 2>/dev/null; }
  socket_made="$(socket_identity)" || fail "no socket for $display"

  # Without the cookie the server itself refuses: it is running, so the refusal is its answer.
  if env -u XAUTHORITY HOME="$scratch" xdpyinfo -display "$display" >/dev/null \
    2>"$scratch/xdpyinfo"; then
    fail "xdpyinfo opened $display without the cookie"
  fi
  grep -q 'Authorization required' "$scratch/xdpyinfo" ||
    fail "xdpyinfo did not meet an authorisation check: $(cat "$scratch/xdpyinfo")"

  exec 3<>"/dev/tcp/127.0.0.1/$port" || fail "nothing answers on 127.0.0.1:$port"
  read -r -t 10 -n 12 banner <&3 || true
  exec 3<&-
  [[ "$banner" == RFB\ * ]] || fail "127.0.0.1:$port does not speak VNC: '$banner'"

  # The secrets, as the run's own user reads them: the cookie from the run's authority file.
  run_folder="$(find "$scratch/tmp" -mindepth 1 -maxdepth 1 -type d)"
  [ "$(wc -l <<<"$run_folder")" -eq 1 ] || fail "not one run folder in $scratch/tmp: $run_folder"
  cookie="$(xauth -f "$run_folder/Xauthority" list "$display" | awk '{ print $3 }')"
  [ ${#cookie} -eq 32 ] || fail "no cookie for $display in $run_folder/Xauthority"
  [ "$(stat -c %a "$run_folder")" = 700 ] || fail "others may enter the run's folder $run_folder"
  # Every file that the run made holding a secret, in the cookie's binary form or as text.
  holds_secret() {
    # Read whole before the search: a search that stops at its first match would end the pipe
    # under od and fail the pipeline, so that a file holding the cookie would pass as clean.
    grep -q "$cookie" <<<"$(od -An -tx1 -v "$1" | tr -d ' \n')" || grep -qF "$password" "$1"
  }
  while IFS= read -r -d '' file; do
    holds_secret "$file" || continue
    case "$file" in
      "$run_folder"/*) [ "$(stat -c %a "$file")" = 600 ] || fail "$file holds a secret, mode $(stat -c %a "$file")" ;;
      *) fail "$file, outside the run's private folder, holds a secret" ;;
    esac
  done < <(find "$scratch" -type f ! -name command-lines ! -name out ! -name err -print0)

  # At Ctrl+C the run's script ends once it has ended what it started, and a second after it
  # nothing of the run may be left. kill -9 ends the script at once, and the rest must follow
  # within ten seconds.
  script_pid="$(awk 'NR == 1 { print $1 }' "$scratch/command-lines")"
  case "$ending" in
    ctrl-c)
      kill -INT -- "-$run_pid"
      for _ in $(seq 100); do
        kill -0 "$script_pid" 2>/dev/null || break
        sleep 0.1
      done
      ! kill -0 "$script_pid" 2>/dev/null || fail "the run does not end at Ctrl+C"
      seconds_allowed=1
      ;;
    kill-9)
      kill -KILL "$script_pid"
      seconds_allowed=10
      ;;
  esac
  for _ in $(seq $((seconds_allowed * 10))); do
    left="$(for pid in $(run_processes); do tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null; echo; done)"
    [ -n "${left//[[:space:]]/}" ] || [ -n "$(ls -A "$scratch/tmp")" ] || break
    sleep 0.1
  done
  [ -z "${left//[[:space:]]/}" ] || fail "processes of the run outlive it: $left"
  [ "$(socket_identity)" != "$socket_made" ] || fail "the virtual display outlives the run"
  [ -z "$(ls -A "$scratch/tmp")" ] || fail "the run leaves $(ls -A "$scratch/tmp") behind"
  # strace ends as its first program did, killed: the shell's note of that is no news.
  { wait "$run_pid"; } 2>/dev/null || true
  run_pid=""

  for secret in "cookie $cookie" "password $password"; do
    if grep -qiF "${secret#* }" "$scratch/command-lines"; then
      fail "the ${secret%% *} stood on a command line: $(grep -iF "${secret#* }" "$scratch/command-lines" | head -n1)"
    fi
  done
}

# The rows: how the run ends.
for ending in ctrl-c kill-9; do
  serve_and_end "$ending"
done
