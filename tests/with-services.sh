#!/usr/bin/env bash
# Runs a command with the real services some tests use: a private session D-Bus with an unlocked
# gnome-keyring (Secret Service), and a private PulseAudio with a null sink, its monitor remapped as
# an ordinary source, and a pipe-source microphone fed from a FIFO. Everything is stopped by PID at the end.
# With OMBRIN_SERVICES_DESKTOP=1 (./dev demo) only the bus and the keyring are private: the command keeps the
# desktop's runtime folder, so its display and sound, and no PulseAudio is started.
set -uo pipefail

if [ -z "${OMBRIN_SERVICES_INNER:-}" ]; then
  export OMBRIN_SERVICES_INNER=1
  RUNTIME=$(mktemp -d "${TMPDIR:-/tmp}/ombrin-runtime.XXXXXX")
  chmod 0700 "$RUNTIME"
  [ "${OMBRIN_SERVICES_DESKTOP:-}" = 1 ] || export XDG_RUNTIME_DIR="$RUNTIME"
  export OMBRIN_TEST_RUNTIME="$RUNTIME"
  dbus-run-session -- "$0" "$@"
  rc=$?
  rm -rf "$RUNTIME"
  exit $rc
fi

pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  [ -n "${pa_pid:-}" ] && kill "$pa_pid" 2>/dev/null
  exec 7>&- 2>/dev/null
  true
}
trap cleanup EXIT

# gnome-keyring: unlocking with a password from stdin creates and unlocks the login collection.
if command -v gnome-keyring-daemon >/dev/null 2>&1; then
  export HOME_FOR_KEYRING="$OMBRIN_TEST_RUNTIME/home"
  mkdir -p "$HOME_FOR_KEYRING"
  # Its control socket goes in the private folder too, never beside the desktop's own keyring.
  out=$(printf 'ombrin-test' | HOME="$HOME_FOR_KEYRING" XDG_DATA_HOME="$HOME_FOR_KEYRING/.local/share" \
        gnome-keyring-daemon --daemonize --unlock --components=secrets \
        --control-directory="$OMBRIN_TEST_RUNTIME/keyring" 2>/dev/null)
  eval "$(printf '%s\n' "$out" | sed -n 's/^\(GNOME_KEYRING_[A-Z_]*\)=\(.*\)$/export \1="\2"/p')"
  kpid=$(pgrep -n -f -- "--control-directory=$OMBRIN_TEST_RUNTIME/keyring" || true)
  [ -n "$kpid" ] && pids+=("$kpid")
  export OMBRIN_TEST_KEYRING=1
fi

# PulseAudio: a null sink to play into and a FIFO-fed microphone.
if [ "${OMBRIN_SERVICES_DESKTOP:-}" != 1 ] && command -v pulseaudio >/dev/null 2>&1; then
  export OMBRIN_TEST_MIC_FIFO="$OMBRIN_TEST_RUNTIME/mic.fifo"
  if pulseaudio --daemonize=yes --exit-idle-time=-1 --disallow-exit --disable-shm=yes -n \
      --load="module-native-protocol-unix" >/dev/null 2>&1; then
    pa_pid=$(cat "$XDG_RUNTIME_DIR/pulse/pid" 2>/dev/null || true)
    # The pipe source creates its FIFO itself; the program takes no monitor of an output for a
    # microphone, hence the remap. The microphone is the default source, which the program records from.
    pactl load-module module-pipe-source source_name=ombrin_mic "file=$OMBRIN_TEST_MIC_FIFO" \
      format=s16le rate=44100 channels=1 >/dev/null
    pactl load-module module-null-sink sink_name=ombrin_sink >/dev/null
    pactl load-module module-remap-source master=ombrin_sink.monitor source_name=ombrin_sink_monitor >/dev/null
    pactl set-default-source ombrin_mic >/dev/null 2>&1
    pactl set-default-sink ombrin_sink >/dev/null 2>&1
    export OMBRIN_TEST_PULSE=1
  fi
fi

"$@"
