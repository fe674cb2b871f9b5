#!/usr/bin/env bash
# Refreshes the translation sources from the code. Every text the screens look up (localized("…") and the
# QT_TRID_NOOP marks) becomes a message of each ombrin_<code>.ts here; existing translations are kept and texts
# the code no longer uses are dropped, so translators only fill the <translation> elements.
#   translations/update.sh                  refresh every .ts file
#   translations/update.sh --extract OUT    write the texts the code uses into a fresh OUT.ts, nothing else
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(dirname "$HERE")"
LUPDATE="${LUPDATE:-/usr/lib/qt6/bin/lupdate}"
# The codes of LanguageManager::available(), English aside.
LANGUAGES=(zh-Hans zh-Hant ja ko es de fr pt-BR pt-PT bn hi ru it id tr)

# lupdate_into <ts file> <language code> [lupdate options...]
# The application's folders, the desktop widget's and its host's (which puts the same tables in force for its
# own menu and the widget). lupdate reads localized() as qtTrId(): the English text is the message id. Its one
# warning per id ("has no source") is expected here, so its output is shown only when it fails.
lupdate_into() {
  local ts=$1 language=$2
  shift 2
  local dirs=()
  mapfile -t dirs < <(find "$ROOT/src" -mindepth 1 -maxdepth 1 -type d | sort)
  local output
  if ! output=$("$LUPDATE" -silent -locations none -no-obsolete -source-language en \
      -target-language "${language//-/_}" -tr-function-alias qtTrId+=localized "$@" "${dirs[@]}" -ts "$ts" 2>&1); then
    printf '%s\n' "$output" | grep -v "has no source" >&2
    echo "lupdate failed for $ts" >&2
    return 1
  fi
  escape_ids "$ts"
}

# lupdate writes message ids into their XML attribute as they are, so "&", quotes and line breaks would break
# the file (and a raw line break would read back as a space): escape them.
escape_ids() {
  perl -0777 -pi -e '
    sub escape { my $t = shift; $t =~ s/&/&amp;/g; $t =~ s/</&lt;/g; $t =~ s/>/&gt;/g; $t =~ s/"/&quot;/g;
                 $t =~ s/\n/&#xA;/g; $t =~ s/\t/&#x9;/g; return $t; }
    s{<message id="(.*?)"((?: numerus="yes")?)>\n}{"<message id=\"" . escape($1) . "\"$2>\n"}gse;
  ' "$1"
}

if [ "${1:-}" = "--extract" ]; then
  [ -n "${2:-}" ] || { echo "usage: $0 --extract OUT.ts" >&2; exit 2; }
  rm -f "$2"
  lupdate_into "$2" en
  exit 0
fi

# English needs only the forms of the texts that count ("%n note" beside "%n notes").
lupdate_into "$HERE/ombrin_en.ts" en -pluralonly
for code in "${LANGUAGES[@]}"; do
  lupdate_into "$HERE/ombrin_$code.ts" "$code"
done
echo "updated $(ls "$HERE"/ombrin_*.ts | wc -l) translation files in $HERE" >&2
