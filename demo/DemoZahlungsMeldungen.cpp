// Pictures of the boxes that name transfers a payment holds back, leaves unsent or leaves in the
// transaction database: each is shown by the payment engine itself, on a run against the
// online-banking stand-in in an installation folder of its own, steered into the case the box
// tells of.
#include "DemoApp.h"
#include "DemoOnlineVerzeichnis.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/online/OnlineAdapter.h"

#include <sqlite3.h>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

// The stand-in's steering for one picture, as environment variables, cleared again afterwards.
class CDemoSteuerung {
public:
    CDemoSteuerung(std::initializer_list<std::pair<const char*, const char*>> werte) : m_werte(werte)
    {
        for (const auto& wert : m_werte)
            ::SetEnvironmentVariableA(wert.first, wert.second);
    }
    ~CDemoSteuerung()
    {
        for (const auto& wert : m_werte)
            ::SetEnvironmentVariableA(wert.first, NULL);
    }
    CDemoSteuerung(const CDemoSteuerung&) = delete;
    CDemoSteuerung& operator=(const CDemoSteuerung&) = delete;

private:
    std::vector<std::pair<const char*, const char*>> m_werte;
};

// An online installation of the picture's own and an executor of the kind with the sender.
class CDemoMeldungsLauf {
public:
    explicit CDemoMeldungsLauf(char art) : m_zv(art, &theApp)
    {
        m_bereit = SUCCEEDED(DemoRegisterStandin("OnlineStandin.dll")) && m_verzeichnis.Bereit();
        m_zv.SetAbsenderBankVerb("Muster GmbH", "1234567", 37040044, "Commerzbank K\xF6ln", "", "");
        m_zv.SetAbsenderAdresse("Hauptstra\xDF" "e 1", "50667", "K\xF6ln");
        m_zv.m_strDtaVerzeichnis = m_verzeichnis.Pfad().c_str();
    }
    bool Bereit() const { return m_bereit; }
    CZahlungsVerkehr& Verkehr() { return m_zv; }

    CZahlungsSatz* Auftrag(const char* name, const char* konto, double betrag, const char* zweck)
    {
        CZahlungsSatz satz(m_zv.GetZahlungsArt(), LAND_DEUTSCHLAND);
        satz.SetSatz(name, "", konto, "Sparkasse K\xF6ln", 37050198, betrag, BK_EUR, zweck, "", "51000");
        satz.m_bEinfuegemodus = ZVK_EINFUEGEN_UNGEPRUEFT;
        m_zv.InsertZahlung(&satz);
        CZahlungsSatz* eingefuegt = NULL;
        for (POSITION pos = m_zv.GetHeadPosition(); pos != NULL;)
            eingefuegt = m_zv.GetNextZahlung(pos);
        return eingefuegt;
    }
    // Stores the orders as the user's own transfers for later, as the single-payment page does.
    void Speichere(const std::vector<CZahlungsSatz*>& zahlungen)
    {
        CObList liste;
        for (CZahlungsSatz* satz : zahlungen)
            liste.AddTail(satz);
        COnlineEigeneUeberweisungen eigene;
        COnlineAdapter adapter(&m_zv);
        adapter.UebernehmeProgrammId();
        adapter.UpdateZahlungsListe(&liste);
    }
    // Changes the transaction database as another program would.
    void Aendere(const std::string& sql)
    {
        sqlite3* db = NULL;
        if (sqlite3_open_v2(m_verzeichnis.Datenbank().c_str(), &db, SQLITE_OPEN_READWRITE, NULL) == SQLITE_OK) {
            sqlite3_busy_timeout(db, 5000);
            sqlite3_exec(db, sql.c_str(), NULL, NULL, NULL);
        }
        sqlite3_close(db);
    }

private:
    CDemoOnlineVerzeichnis m_verzeichnis;
    CZahlungsVerkehr m_zv;
    bool m_bereit = false;
};

std::string Id(const CZahlungsSatz* satz)
{
    return std::to_string(satz->m_lOnlineTxnId);
}

// Runs the picture's case on an installation of its own; the first box it shows is the picture.
void ZeigeMeldung(char art, const std::function<void(CDemoMeldungsLauf&)>& fall)
{
    CDemoMeldungsLauf lauf(art);
    if (lauf.Bereit())
        fall(lauf);
}

} // namespace

// Carla's transfer is held by another page's run, and the state of Anna's cannot be read back:
// neither is sent.
void DemoOnlineZurueckgehaltenPicture()
{
    ZeigeMeldung(ZA_ONLINE_UEBERWEISUNG, [](CDemoMeldungsLauf& lauf) {
        CZahlungsSatz* anna = lauf.Auftrag("Anna Adler", "532013000", 10.5, "Rechnung 2026-117");
        CZahlungsSatz* carla = lauf.Auftrag("Carla Czerny", "3456789", 1250, "Miete M\xE4rz 2026");
        lauf.Speichere({anna, carla});
        lauf.Aendere("UPDATE T_Transaction SET DBState = 4711 WHERE TxnId = " + Id(carla));
        const std::string lesen = "TxnId = " + Id(anna) + " AND DBState =";
        CDemoSteuerung steuerung{{"ONLINE_STANDIN_SQL_FAILS", lesen.c_str()}};
        lauf.Verkehr().Bezahle();
    });
}

// The single-payment page stores two transfers, and the database refuses to give back its claims
// on them however often it is asked.
void DemoOnlineVorgemerktPicture()
{
    ZeigeMeldung(ZA_ONLINE_UEBERWEISUNG, [](CDemoMeldungsLauf& lauf) {
        CZahlungsSatz* anna = lauf.Auftrag("Anna Adler", "532013000", 10.5, "Rechnung 2026-117");
        CZahlungsSatz* bernd = lauf.Auftrag("Bernd Bauer", "1234567890", 89.9, "Kundennummer 4711");
        lauf.Speichere({anna, bernd});
        CDemoSteuerung steuerung{{"ONLINE_STANDIN_SQL_FAILS", "SET DBState=0 WHERE"}};
        lauf.Speichere({anna, bernd});
    });
}

// Anna's transfer was stored from the sender's account 1234567; the company pays from its other
// account now.
void DemoOnlineAndererAbsenderPicture()
{
    ZeigeMeldung(ZA_ONLINE_UEBERWEISUNG, [](CDemoMeldungsLauf& lauf) {
        lauf.Speichere({lauf.Auftrag("Anna Adler", "532013000", 10.5, "Rechnung 2026-117")});
        lauf.Verkehr().m_strAbsKonto = "7654321";
        lauf.Auftrag("Bernd Bauer", "1234567890", 89.9, "Kundennummer 4711");
        lauf.Verkehr().Bezahle();
    });
}

// A DTAUS file is to pay a transfer sent online before whose stored transaction another run holds.
void DemoAndererWegZurueckgehaltenPicture()
{
    ZeigeMeldung(ZA_DTA, [](CDemoMeldungsLauf& lauf) {
        CZahlungsSatz* bernd = lauf.Auftrag("Bernd Bauer", "1234567890", 89.9, "Kundennummer 4711");
        lauf.Speichere({bernd});
        lauf.Aendere("UPDATE T_Transaction SET DBState = 4711 WHERE TxnId = " + Id(bernd));
        lauf.Auftrag("Clara Czerny", "3456789", 7, "Beitrag 2026");
        lauf.Verkehr().Bezahle();
    });
}

// Anna's two invoices share the stored transaction of a collective transfer the bank did not
// execute; paid apart, it is to leave the database, which refuses.
void DemoOnlineGeteiltPicture()
{
    ZeigeMeldung(ZA_ONLINE_UEBERWEISUNG, [](CDemoMeldungsLauf& lauf) {
        CZahlungsSatz* sammel = lauf.Auftrag("Anna Adler", "532013000", 30.5, "Sammelauftrag");
        lauf.Speichere({sammel});
        lauf.Aendere("UPDATE T_Transaction SET StateOfExecution = NULL");
        const long gemeinsam = sammel->m_lOnlineTxnId;
        lauf.Verkehr().LoescheZahlungen();
        lauf.Auftrag("Anna Adler", "532013000", 10.5, "Rechnung 2026-117")->m_lOnlineTxnId = gemeinsam;
        lauf.Auftrag("Anna Adler", "532013000", 20, "Rechnung 2026-118")->m_lOnlineTxnId = gemeinsam;
        CDemoSteuerung steuerung{{"ONLINE_STANDIN_DELETE_FAILS", "1"}};
        lauf.Verkehr().Bezahle();
    });
}

// The connection breaks off after the bank executed the first of three transfers.
void DemoOnlineAbbruchPicture()
{
    ZeigeMeldung(ZA_ONLINE_UEBERWEISUNG, [](CDemoMeldungsLauf& lauf) {
        lauf.Auftrag("Anna Adler", "532013000", 10.5, "Rechnung 2026-117");
        lauf.Auftrag("Bernd Bauer", "1234567890", 89.9, "Kundennummer 4711");
        lauf.Auftrag("Clara Czerny", "3456789", 7, "Beitrag 2026");
        CDemoSteuerung steuerung{{"ONLINE_STANDIN_EXECUTE", "0x80004005"},
                                 {"ONLINE_STANDIN_EXECUTE_BEFORE_FAILING", "1"}};
        lauf.Verkehr().Bezahle();
    });
}

// The bank executed two of the user's own transfers and refused the third; the database refuses
// every statement of the clean-up after the execution.
void DemoOnlineAufraeumenPicture()
{
    ZeigeMeldung(ZA_ONLINE_UEBERWEISUNG, [](CDemoMeldungsLauf& lauf) {
        lauf.Speichere({lauf.Auftrag("Anna Adler", "532013000", 10.5, "Rechnung 2026-117"),
                        lauf.Auftrag("Bernd Bauer", "1234567890", 89.9, "Kundennummer 4711"),
                        lauf.Auftrag("Stadtwerke K\xF6ln", "123456713", 310, "Kundennr. 55120")});
        CDemoSteuerung steuerung{{"ONLINE_STANDIN_REFUSE_STATE", "-20"},
                                 {"ONLINE_STANDIN_SQL_FAILS", "StateOfExecution"}};
        COnlineEigeneUeberweisungen eigene;
        lauf.Verkehr().Bezahle();
    });
}

// The single-payment page stores a transfer again that another page's run is paying.
void DemoEinzelVergebenPicture()
{
    ZeigeMeldung(ZA_ONLINE_UEBERWEISUNG, [](CDemoMeldungsLauf& lauf) {
        CZahlungsSatz* anna = lauf.Auftrag("Anna Adler", "532013000", 10.5, "Rechnung 2026-117");
        lauf.Speichere({anna});
        lauf.Aendere("UPDATE T_Transaction SET DBState = 4711");
        lauf.Speichere({anna});
    });
}

// The single-payment page stores a transfer again whose stored transaction another page paid.
void DemoEinzelFehltPicture()
{
    ZeigeMeldung(ZA_ONLINE_UEBERWEISUNG, [](CDemoMeldungsLauf& lauf) {
        CZahlungsSatz* anna = lauf.Auftrag("Anna Adler", "532013000", 10.5, "Rechnung 2026-117");
        lauf.Speichere({anna});
        lauf.Aendere("DELETE FROM T_Transaction");
        lauf.Speichere({anna});
    });
}

// The single-payment page stores a transfer again that was stored from the sender's other account.
void DemoEinzelAndererAbsenderPicture()
{
    ZeigeMeldung(ZA_ONLINE_UEBERWEISUNG, [](CDemoMeldungsLauf& lauf) {
        CZahlungsSatz* anna = lauf.Auftrag("Anna Adler", "532013000", 10.5, "Rechnung 2026-117");
        lauf.Speichere({anna});
        lauf.Verkehr().m_strAbsKonto = "7654321";
        lauf.Speichere({anna});
    });
}
