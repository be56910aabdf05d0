#!/bin/sh
# Regenerates the message templates from the sources, merges them into the
# catalogs and reports every message id a catalog lacks, leaves untranslated
# or marks fuzzy, and every format whose placeholders do not match.
#
#   po/update-catalogs.sh [--check] [--keep-templates DIR] [--list N] [--unmarked CHECKER]
#
# Without --check the catalogs in po/ are rewritten with the merged result
# (new ids appear untranslated, vanished ids become obsolete). With --check
# nothing in po/ changes; the exit status is 1 when anything is missing.
# With --unmarked, the built check_unmarked_texts also looks for user texts
# that are not marked at all and so never reach the catalogs (texts that
# stay as they are on purpose are listed in po/untranslated.txt).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
check=0
listed=40
keep=""
unmarked=""
while [ $# -gt 0 ]; do
    case "$1" in
    --check) check=1 ;;
    --keep-templates) shift; keep="$1" ;;
    --list) shift; listed="$1" ;;
    --unmarked) shift; unmarked="$1" ;;
    *) echo "usage: $0 [--check] [--keep-templates DIR] [--list N] [--unmarked CHECKER]" >&2; exit 2 ;;
    esac
    shift
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The translating calls of wx and our own: ZOTr and ZOTrPlural take UTF-8
# texts; the PTR marks (common/ZOTranslation.h) name texts of tables under one
# or more contexts, and the framework's menu rows give label and help text.
# xgettext takes one argument spec per keyword, so a mark with several
# contexts is read in several passes, one context each.
keywords="
    -k_ -kwxTRANSLATE -kwxTRANSLATE_IN_CONTEXT:1c,2
    -kwxPLURAL:1,2 -kwxGETTEXT_IN_CONTEXT:1c,2 -kwxGETTEXT_IN_CONTEXT_PLURAL:1c,2,3
    -kwxGetTranslation:1,1t -kwxGetTranslation:1,2t -kwxGetTranslation:1,3c,3t
    -kwxGetTranslation:1,2,3t -kwxGetTranslation:1,2,4t -kwxGetTranslation:1,2,5c,5t
    -kZOTr -kZOTrPlural:1,2 -kPTRP_:1,2 -kZOGetBracketedTranslation -kZOGetPrefixedTranslation
    -kPTR_ -kPTRC_:1c,2 -kPTRNC_:2 -kPTRCC_:1c,3 -kPTRNCC_:3 -kPTRCCC_:1c,4 -kPTRNCCC_:4
    -kD2A_CANVAS_MENU_ROW:2 -kD2A_EDITOR_MENU_ROW:2 -kD2A_DEFINE_MENU_ITEM:2 -kD2A_PUSH_TOOL_ROW:2 -kD2A_PUSH_TOOL_PAIR:2"
pass2="-kPTRNC_:1c,2 -kPTRCC_:2c,3 -kPTRNCC_:1c,3 -kPTRCCC_:2c,4 -kPTRNCCC_:1c,4
    -kD2A_CANVAS_MENU_ROW:3 -kD2A_EDITOR_MENU_ROW:3 -kD2A_DEFINE_MENU_ITEM:3 -kD2A_PUSH_TOOL_ROW:3 -kD2A_PUSH_TOOL_PAIR:3"
pass3="-kPTRNCC_:2c,3 -kPTRCCC_:3c,4 -kPTRNCCC_:2c,4"
pass4="-kPTRNCCC_:3c,4"

# One template per domain: the framework's packages, and the program.
template() {
    domain=$1
    shift
    (cd "$root" && find "$@" \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' \) -print | LC_ALL=C sort) > "$work/$domain.files"
    n=0
    for spec in "$keywords" "$pass2" "$pass3" "$pass4"; do
        n=$((n + 1))
        # shellcheck disable=SC2086
        (cd "$root" && xgettext --from-code=UTF-8 --language=C++ --no-wrap --sort-output \
            --add-location=file --package-name="$domain" -c"TRANSLATORS:" -k $spec \
            -f "$work/$domain.files" -o "$work/$domain-$n.pot")
    done
    # A pass that found nothing writes no file.
    set -- "$work/$domain"-[0-9].pot
    [ -f "$1" ] && msgcat --no-wrap --sort-output "$@" -o "$work/$domain.pot"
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
    if [ "$domain/$lang" = pelko2/de ]; then
        # The program's German catalog holds only the program's texts that
        # are written in English: the ids it lacks are German ones. An entry
        # whose text is gone from the sources is reported.
        stale=$(msgattrib --only-obsolete --no-wrap "$merged" | sed -n 's/^#~ msgid /  stale msgid /p')
        if [ -n "$stale" ]; then
            status=1
            echo "$stale" | head -n "$listed"
        fi
        msgattrib --translated --no-obsolete --no-wrap "$merged" -o "$merged"
    fi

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

if [ -n "$unmarked" ] && ! "$unmarked" "$root" > "$work/unmarked.txt"; then
    status=1
    sed -n "1,${listed}p" "$work/unmarked.txt"
    tail -n 1 "$work/unmarked.txt"
fi

if [ -n "$keep" ]; then
    mkdir -p "$keep"
    cp "$work"/*.pot "$keep"/
fi
exit $status
