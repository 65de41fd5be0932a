#!/usr/bin/env bash
# Builds everything and runs the sample host under Wine.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QV_BUILD_DIR:-$root/build}
"$root/tools/build.sh"
(cd "$build/bin" && "$root/tools/wine-run.sh" ./DemoHost.exe "$@")
rc=$?
# The payment run's form pages (one job, a page per paid order), rendered for a look.
if [ -f "$build/zahlungslauf-formular.ps" ] && command -v gs >/dev/null; then
  gs -q -dSAFER -dBATCH -dNOPAUSE -r50 -sDEVICE=png16m -sOutputFile="$build/zahlungslauf-formular-%d.png" \
     "$build/zahlungslauf-formular.ps" && echo "Formularseiten: $build/zahlungslauf-formular-1.png"
fi
for page in "$build"/bin/Formulardruck/*.ps; do
  [ -e "$page" ] && gs -q -dSAFER -dBATCH -dNOPAUSE -r50 -sDEVICE=png16m -sOutputFile="${page%.ps}.png" "$page" &&
    echo "Formularseite: ${page%.ps}.png"
done
# The payment road's proposal and its form pages, one PNG a page.
proposal=$build/bin/Zahlungsweg/Zahlungsvorschlag.ps
if [ -f "$proposal" ] && command -v gs >/dev/null; then
  gs -q -dSAFER -dBATCH -dNOPAUSE -r50 -sDEVICE=png16m -sOutputFile="${proposal%.ps}-%d.png" "$proposal" &&
    echo "Zahlungsvorschlag: ${proposal%.ps}-1.png"
fi
forms=$build/bin/Zahlungsweg/Formulare.ps
if [ -f "$forms" ] && command -v gs >/dev/null; then
  gs -q -dSAFER -dBATCH -dNOPAUSE -r50 -sDEVICE=png16m -sOutputFile="${forms%.ps}-%d.png" "$forms" &&
    echo "Formularseiten des Zahlungswegs: ${forms%.ps}-1.png"
fi
exit $rc
