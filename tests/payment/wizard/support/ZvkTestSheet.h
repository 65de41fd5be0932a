#pragma once
// A host-derived payment sheet for tests: it fills its executor's list from a fixture list and
// runs given steps while its modal loop is idle. Steps drive the sheet with real clicks and
// keys.
#include <deque>
#include <functional>
#include <vector>
#include "framework.h"
#include "engine/ZahlungsVerkehr.h"
#include "wizard/sheet/ZvkSheet.h"

class CQVAppBase;

// One order of the fixture list (inserted without validation unless checked). With the sheet's
// collective setting on, the orders of one collective key go out as a collective order in the
// first one's name; with it off, each goes out alone.
struct ZvkTestAuftrag {
    const char* name;
    const char* konto;
    long blz;
    double betrag;
    long sammel = 0;
    bool geprueft = false; // checked on insertion: a faulty order shows as faulty
};

class CTestZvkSheet : public CZvkSheet {
public:
    typedef std::function<void(CTestZvkSheet&)> Schritt;

    explicit CTestZvkSheet(CQVAppBase* app);
    void ErstelleZahlungsListe() override;

    // Runs the sheet modally with the given steps, one each time the loop is idle; when they are
    // used up while the sheet still runs, Cancel ends it (a test that forgot to close cannot hang).
    INT_PTR Fuehre(std::vector<Schritt> schritte);

    // The window of the active page, and a control of it.
    HWND Seite() const;
    HWND Control(int id) const;
    // A real click on one of the sheet's buttons (Forward 991, Back 990, Cancel 2).
    void Klicke(int id);
    // Selects a kind in the kind page's tree with the keyboard: Home on the root, then Down to
    // the kind's item.
    void WaehleArt(int art);
    // Whether Forward and Cancel were enabled under an open question without an owner.
    struct Knoepfe {
        bool weiterFrei = true;
        bool abbrechenFrei = true;
    };
    // An action for such a question: notes the buttons, clicks Forward and Cancel as a user
    // could, then gives the answer.
    std::function<void(HWND)> KlickeUnterFrage(Knoepfe& knoepfe, int antwort);

    std::vector<ZvkTestAuftrag> m_auftraege;
    int m_nListenAufrufe = 0;
    // Run at the end of each list build, as a host that handles waiting messages while it reads
    // its orders (from a database, under a progress display) does there.
    std::function<void()> m_beimListenBau;
    int m_nSchritteUebrig = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::deque<Schritt> m_schritte;
};
