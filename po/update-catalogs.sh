#!/bin/sh
# Regenerates the message templates from the sources, merges them into the
# catalogs and reports every message id a catalog lacks, leaves untranslated
# or marks fuzzy, and every format whose placeholders do not match.
#
#   po/update-catalogs.sh [--check] [--keep-templates DIR] [--list N]
#
# Without --check the catalogs in po/ are rewritten with the merged result
# (new ids appear untranslated, vanished ids become obsolete). With --check
# nothing in po/ changes; the exit status is 1 when anything is missing.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
check=0
listed=40
keep=""
while [ $# -gt 0 ]; do
    case "$1" in
    --check) check=1 ;;
    --keep-templates) shift; keep="$1" ;;
    --list) shift; listed="$1" ;;
    *) echo "usage: $0 [--check] [--keep-templates DIR] [--list N]" >&2; exit 2 ;;
    esac
    shift
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The translating calls of wx and our own: ZOTr and ZOTrPlural take UTF-8
# texts, PTR_ and PTRC_ mark texts of tables (the latter with the context the
# table's reader passes), which are translated where the table is read.
keywords="
    -k_ -kwxTRANSLATE -kwxTRANSLATE_IN_CONTEXT:1c,2
    -kwxPLURAL:1,2 -kwxGETTEXT_IN_CONTEXT:1c,2 -kwxGETTEXT_IN_CONTEXT_PLURAL:1c,2,3
    -kwxGetTranslation:1,1t -kwxGetTranslation:1,2t -kwxGetTranslation:1,3c,3t
    -kwxGetTranslation:1,2,3t -kwxGetTranslation:1,2,4t -kwxGetTranslation:1,2,5c,5t
    -kZOTr -kZOTrPlural:1,2 -kPTR_ -kPTRC_:1c,2
    -kZOGetBracketedTranslation -kZOGetPrefixedTranslation"

# One template per domain: the framework's packages, and the program.
template() {
    domain=$1
    shift
    (cd "$root" && find "$@" \( -name '*.cpp' -o -name '*.h' \) -print | LC_ALL=C sort) > "$work/$domain.files"
    # shellcheck disable=SC2086
    (cd "$root" && xgettext --from-code=UTF-8 --language=C++ --no-wrap --sort-output \
        --add-location=file --package-name="$domain" -c"TRANSLATORS:" $keywords \
        -f "$work/$domain.files" -o "$work/$domain.pot")
    # An empty template is not written by xgettext.
    [ -f "$work/$domain.pot" ] || printf 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n' > "$work/$domain.pot"
}
template derav2a packages/derav2a
template pelko2 src include

status=0
for po in "$here"/*/*.po; do
    domain=$(basename "$(dirname "$po")")
    lang=$(basename "$po" .po)
    pot="$work/$domain.pot"
    [ -f "$pot" ] || continue
    merged="$work/$domain-$lang.po"
    msgmerge --quiet --no-wrap --no-fuzzy-matching --sort-output "$po" "$pot" -o "$merged"
    # The date of the template would change the catalog on every run.
    sed -i "/^\"POT-Creation-Date:/d" "$merged"

    # msgfmt counts translated, fuzzy and untranslated entries, header aside.
    stats=$(LC_ALL=C msgfmt --statistics -o /dev/null "$merged" 2>&1)
    translated=$(echo "$stats" | sed -n 's/^\([0-9]*\) translated.*/\1/p')
    fuzzy=$(echo "$stats" | sed -n 's/.* \([0-9]*\) fuzzy.*/\1/p')
    missing=$(echo "$stats" | sed -n 's/.* \([0-9]*\) untranslated.*/\1/p')
    echo "$domain/$lang.po: ${translated:-0} translated, ${fuzzy:-0} fuzzy, ${missing:-0} untranslated"
    if [ "${missing:-0}" -gt 0 ] || [ "${fuzzy:-0}" -gt 0 ]; then
        status=1
        { msgattrib --untranslated --no-obsolete --no-wrap "$merged"; msgattrib --only-fuzzy --no-obsolete --no-wrap "$merged"; } |
            sed -n 's/^\(msgctxt\|msgid\) /  \1 /p' | grep -v '^  msgid ""$' | head -n "$listed"
    fi
    if ! msgfmt --check-format --check-header -o /dev/null "$merged" 2>"$work/msgfmt.err"; then
        status=1
        sed 's/^/  /' "$work/msgfmt.err"
    fi
    [ "$check" -eq 1 ] || cp "$merged" "$po"
done

if [ -n "$keep" ]; then
    mkdir -p "$keep"
    cp "$work"/*.pot "$keep"/
fi
exit $status
