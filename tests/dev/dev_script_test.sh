#!/usr/bin/env bash
# Tests of the dev script's own functions: the benchmark loop, the desktop entries it writes, the demo's home and
# what the tests are told.
set -uo pipefail

DEV="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/dev"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/ombrin-dev-test.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
failures=0
fail() { printf 'FAIL: %s\n' "$*" >&2; failures=$((failures + 1)); }

# shellcheck source=../../dev
source "$DEV"
set +e
ulimit -c 0

# --- ./dev bench: every benchmark runs, and each failure is named with how it ended ---------------------------
bench_runs_every_program() {
  local dir="$WORK/bench" root="$WORK/root"
  mkdir -p "$dir" "$root/tests"
  # No private services here: the runner only passes the program through.
  printf '#!/usr/bin/env bash\nexec "$@"\n' > "$root/tests/with-services.sh"
  chmod +x "$root/tests/with-services.sh"
  printf '#!/usr/bin/env bash\necho "a ran $*" >> "%s/ran"\necho "chat: fixture missing" >&2\nexit 3\n' "$WORK" > "$dir/bench_a"
  printf '#!/usr/bin/env bash\necho "b ran $*" >> "%s/ran"\nkill -SEGV $$\n' "$WORK" > "$dir/bench_b"
  printf '#!/usr/bin/env bash\necho "c ran $*" >> "%s/ran"\necho "figures"\n' "$WORK" > "$dir/bench_c"
  chmod +x "$dir"/bench_*
  local out rc
  # With errexit on, as ./dev runs it.
  out=$( (set -e; ROOT="$root"; run_benchmarks --benchmark_filter=x -- "$dir"/bench_*) 2>&1 )
  rc=$?
  [ "$rc" -ne 0 ] || fail "bench: a failed benchmark must make the run fail"
  [ "$(cat "$WORK/ran" 2>/dev/null)" = $'a ran --benchmark_filter=x\nb ran --benchmark_filter=x\nc ran --benchmark_filter=x' ] \
    || fail "bench: not every benchmark ran with the arguments: $(cat "$WORK/ran" 2>/dev/null)"
  grep -q '^figures$' <<<"$out" || fail "bench: the figures of a passing benchmark are not shown"
  grep -q 'bench_a: exited with status 3 (last error line: chat: fixture missing)' <<<"$out" \
    || fail "bench: the summary does not name bench_a and how it failed: $out"
  grep -q 'bench_b: killed by signal SIGSEGV' <<<"$out" || fail "bench: the summary does not name the crash of bench_b: $out"
  grep -q 'bench_c:' <<<"$out" && fail "bench: a passing benchmark is named as failed: $out"

  rm -f "$WORK/ran"
  (ROOT="$root"; run_benchmarks -- "$dir/bench_c") >/dev/null 2>&1 || fail "bench: a passing run reports a failure"

  # A benchmark keeps to a throw-away home of its own, Qt's settings too, and the home goes with it.
  local seen="$WORK/bench-seen"
  printf '#!/usr/bin/env bash\nprintf "%%s\\n" "$OMBRIN_HOME" "$XDG_CONFIG_HOME" > "%s"\n' "$seen" > "$dir/bench_home"
  chmod +x "$dir/bench_home"
  (OMBRIN_HOME=$HOME; XDG_CONFIG_HOME=$HOME/.config; ROOT="$root"; run_benchmarks -- "$dir/bench_home") >/dev/null 2>&1
  local home config
  home=$(sed -n 1p "$seen" 2>/dev/null)
  config=$(sed -n 2p "$seen" 2>/dev/null)
  [ -n "$home" ] && [ "$home" != "$HOME" ] && [ "$config" = "$home/config" ] \
    || fail "bench: a benchmark is not kept to a throw-away home (OMBRIN_HOME=$home XDG_CONFIG_HOME=$config)"
  [ -n "$home" ] && [ ! -e "$home" ] || fail "bench: the throw-away home is left behind: $home"
}

# --- ./dev run: desktop entries start the program from a checkout path with any characters ---------------------
desktop_entries_survive_odd_paths() {
  local tool
  for tool in gio desktop-file-validate; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      fail "desktop: $tool is needed to check the entries (./dev setup installs it)"
      return
    fi
  done
  # Each of " ` $ \ and a space; and % (GLib looks the program up by the Exec text before it expands field
  # codes, so a path holding % is started through a link with a plain path).
  local checkout out="$WORK/launched"
  for checkout in "$WORK/"'we"ird `x` $HOME \n' "$WORK/100%u 50%% done"; do
    rm -rf "$WORK/home"
    mkdir -p "$checkout/build/release"
    local name
    for name in Tessarine tessarine-widget-host; do
      cat > "$checkout/build/release/$name" <<SCRIPT
#!/usr/bin/env bash
[ "\${1:-}" = --url-schemes ] && { echo tovra; exit 0; }
printf '%s\n' "\$(readlink -f "\$0")" "\$#" "\$@" > "$out"
SCRIPT
      chmod +x "$checkout/build/release/$name"
    done
    (
      export HOME="$WORK/home" XDG_DATA_HOME="$WORK/home/.local/share" XDG_CONFIG_HOME="$WORK/home/.config"
      BUILD="$checkout/build" ASSETS="$checkout/build/assets"
      install_desktop_entry 2>/dev/null
      install_widget_host_entry
    )
    local apps="$WORK/home/.local/share/applications" program host entry report
    program=$(readlink -f "$checkout/build/release/Tessarine")
    host=$(readlink -f "$checkout/build/release/tessarine-widget-host")

    # What a desktop's menu checks: one main category (or the program may be listed twice), valid keys.
    for entry in "$apps/tessarine.desktop" "$apps/tessarine-widget-host.desktop"; do
      report=$(desktop-file-validate "$entry" 2>&1)
      [ -z "$report" ] || fail "desktop: $(basename "$entry") from $checkout is not clean: $report"
    done

    rm -f "$out"
    (cd "$WORK" && HOME="$WORK/home" gio launch "$apps/tessarine.desktop" 'tovra://record' >/dev/null 2>&1)
    for _ in $(seq 1 50); do [ -s "$out" ] && break; sleep 0.1; done
    [ "$(cat "$out" 2>/dev/null)" = "$program"$'\n1\ntovra://record' ] \
      || fail "desktop: the tovra: handler from $checkout did not run the program with the link; got: $(cat "$out" 2>/dev/null)"

    rm -f "$out"
    (cd "$WORK" && HOME="$WORK/home" gio launch "$apps/tessarine-widget-host.desktop" >/dev/null 2>&1)
    for _ in $(seq 1 50); do [ -s "$out" ] && break; sleep 0.1; done
    [ "$(cat "$out" 2>/dev/null)" = "$host"$'\n0' ] \
      || fail "desktop: the widget host entry from $checkout did not run the host; got: $(cat "$out" 2>/dev/null)"
  done

  # Where even the link would hold %, no entry is written, and the person is told why.
  local said
  rm -rf "$WORK/home"
  said=$(
    export HOME="$WORK/home" XDG_DATA_HOME="$WORK/home/100%/share" XDG_CONFIG_HOME="$WORK/home/.config"
    BUILD="$checkout/build" ASSETS="$checkout/build/assets"
    install_desktop_entry 2>&1
    install_widget_host_entry 2>&1
  )
  [ ! -e "$WORK/home/100%/share/applications/tessarine.desktop" ] \
    && [ ! -e "$WORK/home/100%/share/applications/tessarine-widget-host.desktop" ] \
    || fail "desktop: an entry was written that no desktop can start"
  [ "$(grep -c 'desktops cannot start a program whose path holds %' <<<"$said")" = 2 ] \
    || fail "desktop: refusing the entries is not explained for both programs: $said"

  # % is doubled, or a launcher would put the link where the path says %u.
  [ "$(desktop_exec_arg '/home/a/100%u b')" = '"/home/a/100%%u b"' ] \
    || fail "desktop: % in a path is not doubled: $(desktop_exec_arg '/home/a/100%u b')"
}

# --- ./dev demo: the program and Qt's own settings live in the throw-away home -------------------------------
demo_keeps_to_its_home() {
  local root="$WORK/demo-root" build="$WORK/demo-build" seen="$WORK/demo-seen"
  mkdir -p "$root/tests" "$build/test/tests"
  printf '#!/usr/bin/env bash\nexec "$@"\n' > "$root/tests/with-services.sh"
  printf '#!/usr/bin/env bash\necho http://127.0.0.1:1\nsleep 5\n' > "$build/test/tests/ombrin_demo_backend"
  printf '#!/usr/bin/env bash\nprintf "%%s\\n" "$OMBRIN_HOME" "$XDG_CONFIG_HOME" > "%s"\n' "$seen" > "$build/test/Tessarine"
  chmod +x "$root/tests/with-services.sh" "$build/test/tests/ombrin_demo_backend" "$build/test/Tessarine"
  (build_test() { :; }; ROOT="$root"; BUILD="$build"; cmd_demo) >/dev/null 2>&1
  local home config
  home=$(sed -n 1p "$seen" 2>/dev/null)
  config=$(sed -n 2p "$seen" 2>/dev/null)
  [ -n "$home" ] && [ "$config" = "$home/config" ] \
    || fail "demo: Qt's settings are not kept in the demo's home (OMBRIN_HOME=$home XDG_CONFIG_HOME=$config)"
  [ -n "$home" ] && [ ! -e "$home" ] || fail "demo: the throw-away home is left behind: $home"
}

# --- ./dev test and test-default: a case that finds the program or a service missing fails instead of skipping -
test_requires_everything() {
  local root="$WORK/test-root" seen="$WORK/test-seen" command tree
  mkdir -p "$root/tests"
  printf '#!/usr/bin/env bash\nprintf "%%s\\n" "${OMBRIN_TEST_REQUIRE_ALL:-unset}" "$*" > "%s"\n' "$seen" \
    > "$root/tests/with-services.sh"
  chmod +x "$root/tests/with-services.sh"
  for command in cmd_test:test cmd_test_default:default; do
    tree=${command#*:}
    command=${command%%:*}
    rm -f "$seen"
    # Run by ./dev test itself, this script inherits the variable: the function must set it on its own.
    (unset OMBRIN_TEST_REQUIRE_ALL; build_test() { :; }; build_default() { :; }; ROOT="$root"; BUILD="$WORK/test-build"
      TMPDIR="$WORK"; "$command" -R app) >/dev/null 2>&1
    [ "$(sed -n 1p "$seen" 2>/dev/null)" = 1 ] \
      || fail "$command: the tests are not told that everything is provided (OMBRIN_TEST_REQUIRE_ALL=$(sed -n 1p "$seen" 2>/dev/null))"
    grep -q -- "^ctest --test-dir $WORK/test-build/$tree .*-R app\$" "$seen" 2>/dev/null \
      || fail "$command: ctest does not run in build/$tree with the arguments: $(sed -n 2p "$seen" 2>/dev/null)"
  done
  local left
  left=$(find "$WORK" -maxdepth 1 -name 'ombrin-test-home.*' 2>/dev/null)
  [ -z "$left" ] || fail "test: the run's home is left in the temp folder: $left"
}

bench_runs_every_program
desktop_entries_survive_odd_paths
demo_keeps_to_its_home
test_requires_everything

[ "$failures" -eq 0 ] && echo "dev script: all passed"
exit $((failures > 0))
