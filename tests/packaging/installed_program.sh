#!/usr/bin/env bash
# The program as installed by `cmake --install`, started by a learner who cannot write the
# installation: on the first start it fills the learner's own data folder, the learner's
# answers are kept there, and the next start finds them (it offers to resume the practice).
# The learner is user 65534 (nobody) with a home of the test's own, on an Xvfb display where
# xdotool presses the practice keys. Needs root to switch users; skipped (77) otherwise.
set -uo pipefail
build=$1

if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: must run as root to start the installed program as another user"
  exit 77
fi
for tool in setpriv xvfb-run xauth xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool not installed (tools/setup.sh installs it)"; exit 77; }
done

work=$(mktemp -d /tmp/qh-installed.XXXXXX)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
prefix=$work/prefix
home=$work/home
mine=$home/.local/share/qinghe/Data
status=0
fail() { echo "FAIL: $*"; status=1; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; echo "FAIL: cmake --install"; exit 1; }
mkdir -p "$home" && chown 65534:65534 "$home"
touch "$work/installed"

as_learner() {
  setpriv --reuid=65534 --regid=65534 --clear-groups \
    env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run" \
    LANG=C.UTF-8 "$@"
}

as_learner test -w "$prefix/share/qinghe/Data" && { echo "FAIL: the learner can write the installation"; exit 1; }

# One start of the program on its own X display. With "answer", waits for the main window
# and presses keys that answer the first question, whatever its kind (对/错, a choice, or a
# choice confirmed with Enter). With "resume", expects the question whether to go on from
# the saved question before the main window and answers 是 with Enter. Then ends the program
# as a session manager would (SIGTERM) and prints its exit status.
cat >"$work/session.sh" <<'EOF'
#!/usr/bin/env bash
mode=$1
program=$2
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
"$program" 2>"$HOME/stderr.log" &
pid=$!
# The first visible window of the program and its title: "青禾驾考 V…" for the main window,
# "青禾驾考" alone for a message.
first_window() {
  for _ in $(seq 1 600); do
    for w in $(xdotool search --onlyvisible --class qinghe 2>/dev/null); do
      echo "$w $(xdotool getwindowname "$w")"
      return 0
    done
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
read -r wid title < <(first_window) || { echo "no window"; kill -KILL $pid; exit 1; }
echo "first window: $title"
if [ "$mode" = resume ]; then
  [ "$title" = "青禾驾考" ] || { echo "no resume question"; kill -TERM $pid; wait $pid; exit 1; }
  xdotool windowfocus --sync "$wid"
  sleep 0.5
  xdotool key Return
  sleep 1
  read -r wid title < <(first_window)
  echo "then: $title"
else
  xdotool windowfocus --sync "$wid"
  sleep 1
  for key in y a Return; do
    xdotool key "$key"
    sleep 0.7
  done
fi
kill -TERM $pid
wait $pid
echo "exit status $?"
EOF
chmod 755 "$work/session.sh"

start() {
  as_learner xvfb-run -a -s "-screen 0 1366x768x24" "$work/session.sh" "$1" "$prefix/bin/qinghe" 2>&1 | tee "$work/$1.log"
  grep -qx "exit status 0" "$work/$1.log"
}
setting() { grep -i "^$1=" "$mine/Config.ini" | tail -1 | cut -d= -f2 | tr -d '\r'; }

echo "== first start"
start answer || fail "first start did not end cleanly"
[ -f "$mine/Data.dll" ] || fail "no bank in the learner's folder $mine"
[ "$(stat -c %u "$mine/Data.dll")" = 65534 ] || fail "the learner's bank is not the learner's"
as_learner test -w "$mine/Data.dll" || fail "the learner cannot write their bank"
saved=$(setting LastTestIDcar1)
[ -n "$saved" ] && [ "$saved" -ge 1 ] || fail "no practice position saved (LastTestIDcar1='$saved')"
[ "$(setting CurrentCar)" = 1 ] || fail "closing did not save the current bank"
echo "saved practice position: $saved"
changed=$(find "$prefix" -newer "$work/installed" ! -type d)
[ -z "$changed" ] || fail "the program wrote into the installation: $changed"

echo "== second start"
start resume || fail "second start did not offer to resume, or did not end cleanly"
[ "$(setting LastTestIDcar1)" = "$saved" ] || fail "practice position lost: $(setting LastTestIDcar1) instead of $saved"

[ $status -eq 0 ] && echo "OK"
exit $status
