#include "Hauptbuch.h"
#include "engine/ZahlungsSatz.h"
#include "engine/ZahlungsVerkehr.h"
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <regex>

namespace {

std::string Beschreibe(const Posten& posten)
{
    char betrag[32];
    snprintf(betrag, sizeof betrag, "%lld,%02lld", posten.cents / 100, posten.cents % 100);
    return "\"" + posten.name + "\" (" + posten.zweck + ", " + betrag + ")";
}

std::string Zahl(long long wert)
{
    return std::to_string(wert);
}

bool IstAusgefuehrt(const std::string& zustand)
{
    return zustand == "10" || zustand == "20";
}

// The transfer keys the bank takes as an order holds them, by the first two digits of five: standard,
// salary, capital-forming and public-funds transfers. The overview's EU button stands for "13000".
bool IstUeberweisungsSchluessel(const std::string& schluessel)
{
    static const char* const kArten[] = {"51", "53", "54", "56"};
    if (schluessel == ZVK_TEXTKEY_EU)
        return true;
    if (schluessel.size() != 5 || !std::all_of(schluessel.begin(), schluessel.end(), ::isdigit))
        return false;
    return std::any_of(std::begin(kArten), std::end(kArten),
                       [&](const char* art) { return schluessel.compare(0, 2, art) == 0; });
}

// An online transaction's key of a text key: its first two digits without a leading zero.
std::string OnlineSchluessel(const std::string& textKey)
{
    const std::string zwei = textKey.substr(0, 2);
    return zwei.size() == 2 && zwei[0] == '0' ? zwei.substr(1) : zwei;
}

std::string WaehrungsName(short waehrung)
{
    return waehrung == BK_EUR ? "EUR" : waehrung == BK_ATS ? "ATS" : "DEM";
}

std::string Summentext(const Summen& summen)
{
    std::string text;
    for (const auto& summe : summen)
        text += (text.empty() ? "" : ", ") + Zahl(summe.second) + " " + summe.first;
    return text.empty() ? "keine" : text;
}

} // namespace

void Hauptbuch::Leere()
{
    *this = Hauptbuch();
}

Posten& Hauptbuch::NeuerPosten()
{
    Posten& posten = m_posten[Nummer()];
    posten.nr = m_nummer;
    return posten;
}

Sammel& Hauptbuch::NeueSammel()
{
    Sammel& sammel = m_sammel[Nummer()];
    sammel.nr = m_nummer;
    return sammel;
}

long Hauptbuch::TransaktionVon(const Posten& posten) const
{
    return posten.sammel != 0 && posten.txn == -1 ? m_sammel.at(posten.sammel).txn : posten.txn;
}

void Hauptbuch::Gespeichert(long txn, const std::string& zweck, const std::vector<int>& posten, long long cents)
{
    m_gespeichert[txn] = posten;
    m_gespeichertCents[txn] = cents;
    m_zweckGespeichert[GrossGeschrieben(zweck)] = txn;
}

void Hauptbuch::AusgefuehrtAnderswo(long txn, char art, const std::string& wo)
{
    std::vector<std::string> befunde;
    ++m_ausfuehrungen[txn];
    Bezahle(m_gespeichert.at(txn), art, 0, wo, befunde);
}

void Hauptbuch::Pruefe(const Lauf& lauf, std::vector<std::string>& befunde)
{
    Verbuche(lauf, befunde);
    PruefePosten(lauf, befunde);
    PruefeAntwort(lauf, befunde);
    PruefeDateien(lauf, befunde);
    PruefeProtokoll(lauf, befunde);
    PruefeSchluessel(lauf, befunde);
    PruefeSummen(lauf, befunde);
    PruefeGehaltene(lauf, befunde);
}

// The key the bank must get for an order, from what the overview shows of it: a direct debit its
// method ("E" for the key "05000" as it is, "A" for every other), a transfer its credit key or,
// where it holds none, the standard transfer.
std::string Hauptbuch::BankSchluessel(const Posten& posten)
{
    if (posten.lastschrift)
        return posten.textKey == "05000" ? "05000" : "04000";
    return IstUeberweisungsSchluessel(posten.textKey) ? posten.textKey : "51000";
}

// Each payment of a DTAUS file has a key of the file's kind, a file the kind of the run, and an
// online transaction the key and currency of its order: a direct debit is never sent as a
// transfer, nor a transfer as a direct debit, nor an order without a key.
void Hauptbuch::PruefeSchluessel(const Lauf& lauf, std::vector<std::string>& befunde) const
{
    const bool lastschriften = lauf.art == ZA_LASTSCHRIFT_DTA || lauf.art == ZA_LASTSCHRIFT ||
                               lauf.art == ZA_LASTSCHRIFT_STARMONEY || lauf.art == ZA_ONLINE_LASTSCHRIFT;
    for (const Bewegung& zahlung : lauf.zahlungen) {
        if (zahlung.weg != WEG_DTAUS && zahlung.weg != WEG_ONLINE)
            continue;
        long long cents = 0;
        const std::vector<int> posten = Deckt(lauf, zahlung, cents);
        if (posten.empty())
            continue;
        const Posten& p = m_posten.at(posten.front());
        const std::string erwartet = BankSchluessel(p);
        std::string fehler;
        if (zahlung.weg == WEG_DTAUS && zahlung.lastschrift != lastschriften)
            fehler = std::string("steht in einer ") + (zahlung.lastschrift ? "Lastschrift" : "\xDC" "berweisungs") +
                     "datei eines Laufs der Art " + Zahl(lauf.art);
        else if (zahlung.weg == WEG_DTAUS && lauf.oesterreich && zahlung.schluessel != (lastschriften ? "83" : "43"))
            fehler = "hat die Satzart " + zahlung.schluessel;
        else if (zahlung.weg == WEG_DTAUS && !lauf.oesterreich && zahlung.schluessel != erwartet)
            fehler = "hat den Textschl\xFCssel \"" + zahlung.schluessel + "\", erwartet " + erwartet;
        else if (zahlung.weg == WEG_ONLINE && zahlung.schluessel != OnlineSchluessel(erwartet))
            fehler = "ging mit TRANSACTION_KEY \"" + zahlung.schluessel + "\" an die Bank, erwartet " +
                     OnlineSchluessel(erwartet);
        else if (zahlung.weg == WEG_ONLINE && zahlung.waehrung != WaehrungsName(p.waehrung))
            fehler = "ging in " + zahlung.waehrung + " an die Bank, der Auftrag lautet auf " + WaehrungsName(p.waehrung);
        if (!fehler.empty())
            befunde.push_back("[Textschl\xFCssel] " + zahlung.wo + " (" + zahlung.empfaenger + ", " + zahlung.zweck +
                              ", Schl\xFCssel des Auftrags \"" + p.textKey + "\") " + fehler);
    }
}

// Each protocol the user saw totals its accepted amounts once per currency, in its summary line
// and in both saved reports; marks are never added to euros.
void Hauptbuch::PruefeSummen(const Lauf& lauf, std::vector<std::string>& befunde) const
{
    for (size_t i = 0; i < lauf.protokolle.size() && i < lauf.berichte.size(); ++i) {
        Summen erwartet, ohneNull;
        for (const ProtokollZeile& zeile : LiesProtokoll(lauf.protokolle[i]))
            if (IstAusgefuehrt(zeile.zustand) && zeile.cents != -1)
                erwartet[zeile.waehrung.empty() || zeile.waehrung == "EURO" ? "EUR" : zeile.waehrung] += zeile.cents;
        for (const auto& summe : erwartet)
            if (summe.second != 0)
                ohneNull[summe.first] = summe.second;
        const Summen gedruckt = erwartet.empty() ? Summen{{"EUR", 0}} : erwartet;
        const ProtokollBericht& bericht = lauf.berichte[i];
        for (const std::pair<const char*, const std::string*>& gespeichert :
             {std::make_pair("HTML-Bericht", &bericht.html), std::make_pair("Textbericht", &bericht.text)}) {
            Summen gelesen;
            if (!LiesSummen(*gespeichert.second, true, gelesen) || gelesen != gedruckt)
                befunde.push_back(std::string("[Protokollsumme] der ") + gespeichert.first + " nennt \"" +
                                  *gespeichert.second + "\", akzeptiert wurden " + Summentext(erwartet));
        }
        const size_t anfang = bericht.zusammenfassung.find("(Summe: ");
        Summen gelesen;
        const bool gelesenOk = anfang == std::string::npos ||
                               LiesSummen(bericht.zusammenfassung.substr(anfang + 8, bericht.zusammenfassung.find(')', anfang) - anfang - 8),
                                          false, gelesen);
        const bool mitSumme = bericht.zusammenfassung.find(" Transaktionen gesamt: ") != std::string::npos;
        if (!gelesenOk || (mitSumme && gelesen != ohneNull) || (!mitSumme && anfang != std::string::npos))
            befunde.push_back("[Protokollsumme] die Zusammenfassung lautet \"" + bericht.zusammenfassung +
                              "\", akzeptiert wurden " + Summentext(erwartet));
    }
}

// Every payment of the run pays the orders its purpose names, with their amount together; an
// order paid before is paid twice, a transaction the bank executed before is executed twice.
void Hauptbuch::Verbuche(const Lauf& lauf, std::vector<std::string>& befunde)
{
    for (const Bewegung& zahlung : lauf.zahlungen) {
        if (zahlung.weg == WEG_ONLINE && ++m_ausfuehrungen[zahlung.txn] > 1)
            befunde.push_back("[zweimal ausgef\xFChrt] Transaktion " + Zahl(zahlung.txn) + " (" + zahlung.zweck +
                              ") wurde von der Bank zum " + Zahl(m_ausfuehrungen[zahlung.txn]) + ". Mal ausgef\xFChrt");
        long long cents = 0;
        const std::vector<int> posten = Deckt(lauf, zahlung, cents);
        if (posten.empty()) {
            befunde.push_back("[unbekannte Zahlung] " + zahlung.wo + ": " + zahlung.empfaenger + ", " + zahlung.zweck);
            continue;
        }
        if (cents != zahlung.cents)
            befunde.push_back("[Betrag] " + zahlung.wo + " (" + zahlung.zweck + ") zahlt " + Zahl(zahlung.cents) +
                              " Cent f\xFCr Auftr\xE4ge \xFC" "ber " + Zahl(cents) + " Cent");
        Bezahle(posten, ArtDerZahlung(lauf, zahlung), lauf.nummer, std::string(WegName(zahlung.weg)) + " " + zahlung.wo,
                befunde);
    }
}

// The orders a payment pays by its purpose: an order, the open parts of a collective order as
// the run held them, or the orders of a stored transaction; `cents` is what they carry together.
std::vector<int> Hauptbuch::Deckt(const Lauf& lauf, const Bewegung& zahlung, long long& cents) const
{
    std::vector<int> posten;
    for (const auto& eintrag : m_posten)
        if (GrossGeschrieben(eintrag.second.zweck) == zahlung.zweck)
            posten.push_back(eintrag.first);
    for (const auto& sammel : m_sammel) {
        if (!posten.empty() || GrossGeschrieben(sammel.second.zweck) != zahlung.zweck)
            continue;
        auto teile = lauf.sammelTeile.find(sammel.first);
        posten = teile != lauf.sammelTeile.end() ? teile->second : sammel.second.teile;
    }
    auto gespeichert = m_zweckGespeichert.find(zahlung.zweck);
    if (posten.empty() && gespeichert != m_zweckGespeichert.end())
        posten = m_gespeichert.at(gespeichert->second);
    cents = 0;
    for (int nr : posten)
        cents += m_posten.at(nr).cents;
    return posten;
}

void Hauptbuch::Bezahle(const std::vector<int>& posten, char art, int lauf, const std::string& wo,
                        std::vector<std::string>& befunde)
{
    for (int nr : posten) {
        Posten& p = m_posten.at(nr);
        if (!p.zahlungen.empty()) {
            befunde.push_back("[doppelt bezahlt] " + Beschreibe(p) + ": " + p.zahlungen.front() + ", und nun " + wo);
        } else {
            p.artDerZahlung = art;
            p.laufDerZahlung = lauf;
        }
        p.zahlungen.push_back(wo);
    }
}

char Hauptbuch::ArtDerZahlung(const Lauf& lauf, const Bewegung& zahlung) const
{
    return zahlung.weg == WEG_ONLINE ? lauf.onlineArt : lauf.art;
}

// Each order of the run is paid by the road that moved its money, with that road's kind; an
// order left open is named to the user (or the run told that it paid nothing); an order whose
// money moved is never left open without a word. A run that nothing made fail pays every order
// no other run holds.
void Hauptbuch::PruefePosten(const Lauf& lauf, std::vector<std::string>& befunde) const
{
    for (const auto& eintrag : m_posten) {
        const Posten& p = eintrag.second;
        if (p.status != ZVK_STATUS_BEZAHLT || p.warBezahlt)
            continue;
        if (p.zahlungen.empty() && !IstNull(p))
            befunde.push_back("[bezahlt ohne Zahlung] " + Beschreibe(p) + " ist als bezahlt markiert (Art " +
                              Zahl(p.artBezahlt) + "), aber kein Weg hat sein Geld bewegt");
        const char art = p.zahlungen.empty() ? lauf.art : p.artDerZahlung;
        if (p.artBezahlt != art)
            befunde.push_back("[Art] " + Beschreibe(p) + " ist mit Art " + Zahl(p.artBezahlt) + " bezahlt, bezahlt hat es " +
                              (p.zahlungen.empty() ? std::string("der Lauf") : p.zahlungen.front()) + " (Art " +
                              Zahl(art) + ")");
    }
    for (int nr : lauf.bereit) {
        const Posten& p = m_posten.at(nr);
        if (p.status == ZVK_STATUS_BEZAHLT)
            continue;
        const bool genannt = Erfahren(lauf, p);
        if (p.laufDerZahlung == lauf.nummer && !genannt)
            befunde.push_back("[Zahlung verschwiegen] " + Beschreibe(p) + " bleibt im Zustand " + Zahl(p.status) +
                              ", obwohl " + p.zahlungen.front() + " es bezahlt hat, und niemand nennt es");
        else if (!genannt && !AllgemeinGesagt(lauf) && !GezaehltGesagt(lauf))
            befunde.push_back("[nicht genannt] " + Beschreibe(p) + " bleibt im Zustand " + Zahl(p.status) + "/" +
                              Zahl(p.fehler) + ", und keine Meldung nennt es");
        if (lauf.gesund && lauf.anderswoGehalten.count(nr) == 0)
            befunde.push_back("[gesunder Lauf zahlt nicht] " + Beschreibe(p) + " bleibt im Zustand " + Zahl(p.status) +
                              "/" + Zahl(p.fehler) + " nach einem Lauf ohne St\xF6rung" +
                              (p.zahlungen.empty() ? std::string() : ", bezahlt von " + p.zahlungen.front()));
    }
}

// The user learned of every order of a run that paid nothing: the run failed, and a box said so
// without naming orders, or the user declined its question.
bool Hauptbuch::AllgemeinGesagt(const Lauf& lauf) const
{
    if (lauf.abgelehnt)
        return true;
    if (lauf.antwort != 0 || !lauf.zahlungen.empty())
        return false;
    // An order the run found paid by a transaction the bank executed before is no payment of the
    // run; one marked paid without any payment (an amount of 0) is.
    for (const auto& eintrag : m_posten) {
        const Posten& p = eintrag.second;
        if (p.status == ZVK_STATUS_BEZAHLT && !p.warBezahlt && (p.zahlungen.empty() || p.laufDerZahlung == lauf.nummer))
            return false;
    }
    for (const std::string& box : lauf.boxen) {
        bool nenntAuftrag = false;
        for (const auto& eintrag : m_posten)
            nenntAuftrag = nenntAuftrag || box.find(eintrag.second.name) != std::string::npos;
        if (!nenntAuftrag)
            return true;
    }
    return false;
}

// A box of a failed execution tells how many orders the bank did not execute, one of a print
// job the printer did not complete how many of its orders are not paid; they stay open and the
// user finds them in the host's list. That covers as many open orders of the run that no message
// names and whose money did not move.
bool Hauptbuch::GezaehltGesagt(const Lauf& lauf) const
{
    static const std::regex kAnzahl("Nicht ausgef\xFChrt: ([0-9]+)|Die ([0-9]+) darin gedruckten Auftr\xE4ge werden nicht "
                                    "bezahlt");
    long gezaehlt = 0;
    for (const std::string& box : lauf.boxen)
        for (std::sregex_iterator it(box.begin(), box.end(), kAnzahl), ende; it != ende; ++it)
            gezaehlt += std::atol(((*it)[1].matched ? (*it)[1] : (*it)[2]).str().c_str());
    // A collective order counts once, as the run sent it.
    std::set<int> ungenannt;
    for (int nr : lauf.bereit) {
        const Posten& p = m_posten.at(nr);
        if (p.status != ZVK_STATUS_BEZAHLT && p.laufDerZahlung != lauf.nummer && !Erfahren(lauf, p))
            ungenannt.insert(p.sammel != 0 ? -p.sammel : nr);
    }
    return (long)ungenannt.size() <= gezaehlt;
}

// The user learned of an order the run left open: a message names it, or tells of it with others.
bool Hauptbuch::Erfahren(const Lauf& lauf, const Posten& posten) const
{
    return Genannt(lauf, posten.name) || UnbekanntGesagt(lauf, posten) || DruckerAusfallGesagt(lauf, posten);
}

// An online run that could not read the states of the transactions it stored says so of them
// all: an order then stays open with its stored transaction (executed by the bank or not), whose
// state the next payment reads first.
bool Hauptbuch::UnbekanntGesagt(const Lauf& lauf, const Posten& posten) const
{
    const long txn = TransaktionVon(posten);
    if (lauf.weg != WEG_ONLINE || txn == -1)
        return false;
    for (const std::string& box : lauf.boxen)
        if (box.find("Der Zustand der \xFC" "brigen Auftr\xE4ge konnte nicht gelesen werden") != std::string::npos)
            return true;
    return false;
}

// A print group whose printer failed at the start of its job: the box that says so follows the
// question for the group, and the group's orders stay open.
bool Hauptbuch::DruckerAusfallGesagt(const Lauf& lauf, const Posten& posten) const
{
    if (lauf.weg != WEG_FORMULAR)
        return false;
    const std::string gruppe = posten.lastschrift ? "Lastschriften"
                               : posten.eu        ? "EU-\xDC" "berweisungen"
                                                  : "\xDC" "berweisungen";
    const std::string frage = "Ist der Drucker f\xFCr den Ausdruck der " + gruppe + " bereit?";
    for (size_t i = 0; i + 1 < lauf.boxen.size(); ++i)
        if (lauf.boxen[i] == frage && lauf.boxen[i + 1] == "Es kann kein Drucker initialisiert werden!")
            return true;
    return false;
}

bool Hauptbuch::Genannt(const Lauf& lauf, const std::string& name) const
{
    for (const std::vector<std::string>* texte : {&lauf.boxen, &lauf.protokolle, &lauf.hinweise})
        for (const std::string& text : *texte)
            if (text.find(name) != std::string::npos)
                return true;
    return false;
}

// The run's answer and fault flag say what came of it: a run that paid every order succeeded;
// one that answers success left no order failed; "only zero amounts" is said of a run that moved
// no money.
void Hauptbuch::PruefeAntwort(const Lauf& lauf, std::vector<std::string>& befunde) const
{
    const std::string kennung = "Antwort " + Zahl(lauf.antwort) + ", Fehlerkennung " + Zahl(lauf.fehlerKennung);
    bool alleBezahlt = !lauf.bereit.empty();
    for (int nr : lauf.bereit) {
        const Posten& p = m_posten.at(nr);
        alleBezahlt = alleBezahlt && p.status == ZVK_STATUS_BEZAHLT;
        // The bank's refusal of an online transfer is a result of the run, which the protocol shows.
        const bool vonDerBankAbgelehnt = lauf.weg == WEG_ONLINE && p.fehler == ZVK_ERR_ABGELEHNT;
        if (lauf.antwort == 1 && p.status == ZVK_STATUS_FEHLER && !vonDerBankAbgelehnt)
            befunde.push_back("[Antwort] " + kennung + ", obwohl " + Beschreibe(p) + " mit Fehler " + Zahl(p.fehler) +
                              " endete");
    }
    // The online object may report an error after it executed every transaction; a run that
    // tells so with what the bank executed has not lied.
    bool abbruchGemeldet = false;
    for (const std::string& box : lauf.boxen)
        abbruchGemeldet = abbruchGemeldet || box.find("mit einem Fehler abgebrochen") != std::string::npos;
    if (alleBezahlt && !abbruchGemeldet && (lauf.antwort != 1 || lauf.fehlerKennung == ZVK_FEHLER_LAUF))
        befunde.push_back("[Antwort] jeder Auftrag des Laufs ist bezahlt, aber: " + kennung);
    if (lauf.antwort == 1 && lauf.fehlerKennung == ZVK_FEHLER_LAUF)
        befunde.push_back("[Antwort] Erfolg mit Fehlerkennung: " + kennung);
    if (lauf.antwort != 1 && lauf.fehlerKennung == ZVK_FEHLER_KEINER)
        befunde.push_back("[Antwort] Misserfolg ohne Fehlerkennung: " + kennung);
    if (lauf.fehlerKennung == ZVK_FEHLER_NUR_NULLBETRAEGE && lauf.antwort != 1)
        befunde.push_back("[Fehlerkennung] \"nur Nullbetr\xE4ge\" f\xFCr einen Lauf, der fehlschlug: " + kennung);
    if (lauf.fehlerKennung == ZVK_FEHLER_NUR_NULLBETRAEGE && !lauf.zahlungen.empty())
        befunde.push_back("[Fehlerkennung] \"nur Nullbetr\xE4ge\", aber der Lauf hat " + Zahl(lauf.zahlungen.size()) +
                          " Zahlungen geleistet, die erste " + lauf.zahlungen.front().wo);
}

// Every DTAUS file the run left is whole and is one the executor names (GetDtaPfad), and the slip
// in the slot of its path counts its payments and sums their amounts.
void Hauptbuch::PruefeDateien(const Lauf& lauf, std::vector<std::string>& befunde) const
{
    std::set<std::string> benannt;
    for (int n = 0; n < 2; ++n) {
        const std::string& pfad = lauf.pfade[n];
        if (pfad.empty())
            continue;
        const std::string name = pfad.substr(pfad.find_last_of('\\') + 1);
        benannt.insert(name);
        auto datei = lauf.dateien.find(name);
        if (datei == lauf.dateien.end()) {
            befunde.push_back("[DTAUS-Datei] GetDtaPfad(" + Zahl(n) + ") nennt " + name + ", die es nicht gibt");
            continue;
        }
        const DtausDatei& d = datei->second;
        const long long summe = lauf.oesterreich ? lauf.zettelSumme[n][0] + lauf.zettelSumme[n][1] : 0;
        const bool passt = lauf.zettelAnzahl[n] == d.anzahl &&
                           (lauf.oesterreich ? summe == d.summeDM
                                             : lauf.zettelSumme[n][0] == d.summeDM && lauf.zettelSumme[n][1] == d.summeEUR);
        if (!passt)
            befunde.push_back("[Begleitzettel] Begleitzettel " + Zahl(n) + " (" + Zahl(lauf.zettelAnzahl[n]) +
                              " Zahlungen, DM/ATS " + Zahl(lauf.zettelSumme[n][0]) + ", EUR " +
                              Zahl(lauf.zettelSumme[n][1]) + ") passt nicht zu " + name + " (" + Zahl(d.anzahl) +
                              " Zahlungen, " + Zahl(d.summeDM) + " / " + Zahl(d.summeEUR) + ")");
    }
    for (const auto& datei : lauf.dateien) {
        if (!datei.second.ganz)
            befunde.push_back("[DTAUS-Datei] " + datei.first + ": " + datei.second.fehler);
        if (benannt.count(datei.first) == 0)
            befunde.push_back("[DTAUS-Datei] " + datei.first + " wurde geschrieben, aber kein GetDtaPfad nennt sie");
    }
}

// An online run that executed transactions shows its result protocol with each of them executed,
// and the protocol calls executed only what the bank executed.
void Hauptbuch::PruefeProtokoll(const Lauf& lauf, std::vector<std::string>& befunde) const
{
    std::map<long, std::string> gezeigt;
    for (const std::string& protokoll : lauf.protokolle)
        for (const ProtokollZeile& zeile : LiesProtokoll(protokoll))
            gezeigt[zeile.txn] = zeile.zustand;
    for (const Bewegung& zahlung : lauf.zahlungen) {
        if (zahlung.weg != WEG_ONLINE)
            continue;
        if (lauf.protokolle.empty()) {
            if (!KeinProtokollGesagt(lauf))
                befunde.push_back("[Protokoll] kein Ergebnisprotokoll, obwohl die Bank " + zahlung.wo + " (" +
                                  zahlung.empfaenger + ", " + zahlung.zweck + ") ausgef\xFChrt hat");
            break;
        }
        auto zeile = gezeigt.find(zahlung.txn);
        const bool fehlt = zeile == gezeigt.end() && !KeinProtokollGesagt(lauf);
        if (fehlt || (zeile != gezeigt.end() && !IstAusgefuehrt(zeile->second)))
            befunde.push_back("[Protokoll] das Protokoll zeigt " + zahlung.wo + " (" + zahlung.zweck + ") " +
                              (zeile == gezeigt.end() ? std::string("nicht") : "im Zustand '" + zeile->second + "'"));
    }
    const bool ausgefuehrt = std::any_of(lauf.zahlungen.begin(), lauf.zahlungen.end(),
                                         [](const Bewegung& zahlung) { return zahlung.weg == WEG_ONLINE; });
    for (const std::string& box : lauf.boxen)
        if (ausgefuehrt && box.find("Transaktionen k\xF6nnen nicht \xFC" "bertragen werden") != std::string::npos)
            befunde.push_back("[Meldung] \"" + box + "\", obwohl die Bank in diesem Lauf Transaktionen ausgef\xFChrt hat");
    for (const auto& zeile : gezeigt) {
        auto ausgefuehrt = m_ausfuehrungen.find(zeile.first);
        if (IstAusgefuehrt(zeile.second) && (ausgefuehrt == m_ausfuehrungen.end() || ausgefuehrt->second == 0))
            befunde.push_back("[Protokoll] das Protokoll zeigt Transaktion " + Zahl(zeile.first) +
                              " ausgef\xFChrt, die die Bank nie ausgef\xFChrt hat");
    }
}

// Where the database cannot give the run's transactions back, the user is told that no protocol
// can be shown.
bool Hauptbuch::KeinProtokollGesagt(const Lauf& lauf) const
{
    for (const std::string& box : lauf.boxen)
        if (box.find("Eine Verlaufsanzeige ist nicht m\xF6glich") != std::string::npos)
            return true;
    return false;
}

// A stored transaction the run left held is named to the user (by its receiver, or its number
// where its receiver could not be read).
void Hauptbuch::PruefeGehaltene(const Lauf& lauf, std::vector<std::string>& befunde) const
{
    for (const auto& gehalten : lauf.neuGehalten) {
        bool genannt = false;
        for (const std::string& box : lauf.boxen)
            genannt = genannt || box.find(gehalten.second) != std::string::npos ||
                      box.find("Transaktion " + Zahl(gehalten.first)) != std::string::npos;
        if (!genannt)
            befunde.push_back("[gehalten ohne Wort] die gespeicherte Transaktion " + Zahl(gehalten.first) + " an \"" +
                              gehalten.second + "\" bleibt vorgemerkt, und keine Meldung nennt sie");
    }
}

void Hauptbuch::PruefeEnde(std::vector<std::string>& befunde) const
{
    for (const auto& eintrag : m_posten) {
        const Posten& p = eintrag.second;
        if (p.status != ZVK_STATUS_BEZAHLT)
            befunde.push_back("[am Ende offen] " + Beschreibe(p) + " ist nach den Schlussl\xE4ufen im Zustand " +
                              Zahl(p.status) + "/" + Zahl(p.fehler) +
                              (p.zahlungen.empty() ? std::string() : ", bezahlt von " + p.zahlungen.front()));
    }
}
