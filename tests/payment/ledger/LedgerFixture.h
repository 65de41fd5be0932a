#pragma once
// The payment executor on every road against the stand-ins, for the ledger: the online-banking
// stand-in with its transaction database (OnlineTest), the StarMoney bridge stand-in with the
// sender's account, a DTAUS folder and print forms whose printer the test steers. Whatever a
// run did outside the engine is read back from there.
#include "OnlineFixture.h"
#include "FileCallFaults.h"
#include "Hauptbuch.h"
#include "LedgerDrucker.h"
#include "MessageBoxCatcher.h"

class LedgerTest : public OnlineTest {
public:
    // The road's list kind for transfers or direct debits.
    static char ArtVon(Weg weg, bool lastschrift);

protected:
    void SetUp() override;
    void TearDown() override;

    // A list of the kind paying on every road into the test's folders, from the sender with
    // the name (German or Austrian account).
    void Bereite(CZahlungsVerkehr& zv, const std::string& absender, bool oesterreich);
    // Hanna's collective order (key 7, of the list's kind art) of two invoices of 15,00 each.
    static void FuegeHannasSammelEin(CZahlungsVerkehr& zv, char art);
    // A transaction stored from the sender for the receiver, purpose and amount as a run of the
    // host stores it, with its state of execution (SQL: "10", "NULL", "-10"); its id.
    long Speichere(const std::string& absender, const std::string& name, const std::string& zweck,
                   const std::string& konto, long long cents, const char* ausfuehrung);
    // Pays the list, answering every box by the chooser, and records what the run did outside
    // into `lauf`: boxes, protocols with the totals the user reads of them, hints, payments made
    // (the executions since the call log was last emptied), DTAUS files with the executor's paths
    // and slips, answer and fault flag. The disk fails at the file call m_plattenAufruf of the run
    // (0: none; every call from it on with m_plattenImmer).
    void Bezahle(CZahlungsVerkehr& zv, bool eigene, const BoxAnswerChooser& antworten, Lauf& lauf);
    // The totals a protocol shows in its dialog's summary line and in its saved reports.
    ProtokollBericht BerichtVon(const std::string& protokoll) const;
    // Stored transactions held by a run's mark other than another run's mark `fremd`, with their
    // receivers.
    std::map<long, std::string> Gehaltene(long fremd) const;
    // Moves the DTAUS files aside under the run's number; removes every file of the folder.
    void LegeDtausAb(int lauf);
    void LeereDtausOrdner() const;
    void Verhalten(const std::string& zeilen) const;
    void LeereAufrufe() const { ::DeleteFileA(m_dir.File("calls.log").c_str()); }
    // The program id the host registered, as the single-payment page reads it.
    static long ProgrammId() { return (long)AfxGetApp()->GetProfileInt("ONLINEMODUL", "ProgramID", -1); }
    std::string Ausgang() const;
    std::string DtausOrdner() const { return m_dir.File("dtaus"); }

    LedgerDrucker m_drucker;
    TempDir m_stm;
    long m_plattenAufruf = 0;
    bool m_plattenImmer = false;
    // The file calls of the last run, and the first that failed.
    long m_plattenAufrufe = 0;
    std::string m_plattenFehler;

private:
    std::vector<std::string> DtausNamen() const;
    void SammleAussen(const CZahlungsVerkehr& zv, size_t ausgangVorher, Lauf& lauf);

    std::unique_ptr<StandinLock> m_stmLock;
};
