# Sourced by the scripts that run the program's tests on displays of their
# own. start_display FILE starts a virtual display server, which takes the
# first free number itself and writes it into FILE once it is ready, so
# runs started together never share one; the servers end with the script.
servers=()
stop_servers() {
  for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap stop_servers EXIT

start_display() {
  local file=$1
  Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$file" >/dev/null 2>&1 &
  servers+=($!)
  for _ in $(seq 100); do
    [ -s "$file" ] && return 0
    sleep 0.1
  done
  echo "no display started" >&2
  return 1
}
