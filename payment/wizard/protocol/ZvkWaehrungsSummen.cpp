/*
 * Keeps one total per currency, under the currency's report name written in capitals, and formats
 * all totals as a list with "und" before the last item.
 */
#include "ZvkWaehrungsSummen.h"
#include "ZvkBetragText.h"
#include <vector>

namespace {

// "a", "a und b", "a, b und c".
CString Aufgezaehlt(const std::vector<CString>& teile)
{
    CString text;
    for (size_t i = 0; i < teile.size(); ++i)
        text += (i == 0 ? "" : i + 1 == teile.size() ? " und " : ", ") + teile[i];
    return text;
}

} // namespace

void CZvkWaehrungsSummen::Addiere(const CString& waehrung, double betrag)
{
    CString name = ZvkWaehrungBericht(waehrung);
    name.MakeUpper();
    m_summen[(const char*)name] += betrag;
}

CString CZvkWaehrungsSummen::Bericht() const
{
    // Without any amount, the report still shows a zero EUR total.
    if (m_summen.empty())
        return ZvkBetragBericht(0.0, "EUR");
    std::vector<CString> teile;
    for (const auto& summe : m_summen)
        teile.push_back(ZvkBetragBericht(summe.second, summe.first.c_str()));
    return Aufgezaehlt(teile);
}

CString CZvkWaehrungsSummen::Dialog() const
{
    std::vector<CString> teile;
    for (const auto& summe : m_summen) {
        // Totals of exactly 0 are dropped, so accepted amounts that cancel out do not appear.
        if (summe.second == 0)
            continue;
        CString teil;
        teil.Format("%.2f %s", summe.second, summe.first == "EUR" ? "\x80" : summe.first.c_str());
        teile.push_back(teil);
    }
    return Aufgezaehlt(teile);
}
