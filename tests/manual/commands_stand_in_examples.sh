#!/bin/sh
# A command written out on a line of its own, as a reader would type it,
# belongs in a block set as typed (.nf/.fi or .EX/.EE); a bare one in
# running text is a line that slipped in from elsewhere and reads as part
# of the sentence around it.
#   commands_stand_in_examples.sh PAGE...
status=0
for page in "$@"; do
  awk -v page="$page" '
    /^\.(nf|EX)/ { typed = 1; next }
    /^\.(fi|EE)/ { typed = 0; next }
    /^\.SH/ { section = $0 }
    !typed && section != ".SH NAME" && /^(glimwork|glimbook)( |$)/ {
      print page ":" NR ": a command in running text: " $0
      found = 1
    }
    END { exit found }' "$page" || status=1
done
exit $status
