#include "ZvkTestSheet.h"
#include "DialogDriver.h"
#include "KeyTyper.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZvkCodes.h"
#include "frames/wizard/QV_AssistentSheet.h"
#include "../../../../resources/Remitto/wizard_ids.h"

#include <set>

CTestZvkSheet::CTestZvkSheet(CQVAppBase* app) : CZvkSheet((CWnd*)NULL, app)
{
}

void CTestZvkSheet::ErstelleZahlungsListe()
{
    ++m_nListenAufrufe;
    if (m_pZahlungsVerkehr == NULL)
        return;
    std::set<long> sammelAuftraege;
    for (const ZvkTestAuftrag& auftrag : m_auftraege) {
        CZahlungsSatz satz(m_pZahlungsVerkehr->GetZahlungsArt(), 0);
        satz.SetSatz(auftrag.name, "", auftrag.konto, "Sparkasse K\xF6ln", auftrag.blz, auftrag.betrag, BK_EUR,
                     "Rechnung 4711", "", "51000");
        // The host's own records are checked by the wizard's pages, not on insertion.
        satz.m_bEinfuegemodus = auftrag.geprueft ? ZVK_EINFUEGEN_NORMAL : ZVK_EINFUEGEN_UNGEPRUEFT;
        satz.MarkAsLastschrift(m_pZahlungsVerkehr->IsZvkLastschrift());
        if (m_nSammel && auftrag.sammel != 0) {
            // Regrouping takes only orders inserted the ordinary way.
            satz.m_bEinfuegemodus = ZVK_EINFUEGEN_NORMAL;
            if (sammelAuftraege.insert(auftrag.sammel).second) {
                CZahlungsSatz sammel(satz);
                m_pZahlungsVerkehr->CreateSammelZahlung(&sammel, auftrag.sammel);
            }
            satz.MarkAsSammelTeil(auftrag.sammel);
        }
        m_pZahlungsVerkehr->InsertZahlung(&satz);
    }
    if (m_beimListenBau)
        m_beimListenBau();
}

INT_PTR CTestZvkSheet::Fuehre(std::vector<Schritt> schritte)
{
    m_schritte.assign(schritte.begin(), schritte.end());
    INT_PTR ergebnis = DoModal();
    m_nSchritteUebrig = (int)m_schritte.size();
    m_schritte.clear();
    return ergebnis;
}

LRESULT CTestZvkSheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KICKIDLE && lParam == 0) {
        if (m_schritte.empty()) {
            SetBlocked(0);
            PostMessage(WM_COMMAND, IDCANCEL);
        } else {
            Schritt schritt = m_schritte.front();
            m_schritte.pop_front();
            schritt(*this);
            if (m_hWnd != NULL)
                PostMessage(WM_NULL);
        }
        return 0;
    }
    return CZvkSheet::WindowProc(message, wParam, lParam);
}

HWND CTestZvkSheet::Seite() const
{
    CQvBarAssiPage20* seite = GetActivePage();
    return seite != NULL ? seite->m_hWnd : NULL;
}

HWND CTestZvkSheet::Control(int id) const
{
    return ::GetDlgItem(Seite(), id);
}

void CTestZvkSheet::Klicke(int id)
{
    HWND knopf = ::GetDlgItem(m_hWnd, id);
    if (knopf != NULL && ::IsWindowEnabled(knopf))
        ::SendMessageA(knopf, BM_CLICK, 0, 0);
}

void CTestZvkSheet::WaehleArt(int art)
{
    HWND tree = Control(IDC_ZVK_ZIEL_TREE);
    ::SetFocus(tree);
    KeyTyper::PressKey(tree, VK_HOME);
    for (int i = 0; i < 10 && m_pageZiel.GetZahlungsArt() != art; ++i)
        KeyTyper::PressKey(tree, VK_DOWN);
}

std::function<void(HWND)> CTestZvkSheet::KlickeUnterFrage(Knoepfe& knoepfe, int antwort)
{
    return [this, &knoepfe, antwort](HWND frage) {
        knoepfe.weiterFrei = ::IsWindowEnabled(::GetDlgItem(m_hWnd, IDC_QV_FORWARD)) != FALSE;
        knoepfe.abbrechenFrei = ::IsWindowEnabled(::GetDlgItem(m_hWnd, IDCANCEL)) != FALSE;
        Klicke(IDC_QV_FORWARD);
        Klicke(IDCANCEL);
        Click(frage, antwort);
    };
}
