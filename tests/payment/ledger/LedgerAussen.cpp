/*
 * Turns what the runs left outside the host into plain records: DTAUS files in the German or
 * Austrian layout, lines of the StarMoney output, the log of online transactions, the transactions
 * of a result protocol, and the totals text a user reads. LiesDtaus picks the layout by the
 * country flag and returns a DtausDatei whose payments, count and sums come from the records, with
 * fehler set when the header or trailer is missing or the trailer disagrees with the payments. The
 * other readers turn each line or match into one Bewegung or ProtokollZeile, tagged with its road
 * and a where-string for findings. Amounts are held as whole cents throughout.
 */
#include "LedgerAussen.h"
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <sstream>

namespace {

// An empty field counts as no number, so Zahl gives -1 for it rather than 0.
bool NurZiffern(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// A number field of a record; -1 when the field is missing or holds anything but digits.
long long Zahl(const std::string& bytes, size_t position, size_t breite)
{
    // Checked before substr, so a truncated record yields -1 instead of a shorter field read as a
    // number.
    if (position + breite > bytes.size())
        return -1;
    const std::string feld = bytes.substr(position, breite);
    return NurZiffern(feld) ? std::atoll(feld.c_str()) : -1;
}

// A field past the end of the bytes gives an empty string; otherwise the blanks around the text
// are stripped.
std::string Text(const std::string& bytes, size_t position, size_t breite)
{
    return position + breite <= bytes.size() ? OhneRandLeer(bytes.substr(position, breite)) : std::string();
}

// German records: a header A of 128 bytes, payment records C of 128-byte blocks (the record's
// length in its first four bytes), a trailer E of 128 bytes.
DtausDatei LiesDeutsch(const std::string& bytes, const std::string& wo)
{
    DtausDatei datei;
    // The header and at least one further block must be there, which keeps the compares at offsets
    // 0 and 5 and the first loop check inside the bytes.
    if (bytes.size() < 256 || bytes.compare(0, 5, "0128A") != 0) {
        datei.fehler = "kein Vorsatz";
        return datei;
    }
    datei.lastschrift = bytes.compare(5, 2, "LK") == 0;
    size_t position = 128;
    long long dm = 0, euro = 0;
    // Each C record's length in its first four bytes gives its block count: 187 gives
    // (187+127)/128 = 2 blocks, so the next record starts 256 bytes on. A record of fewer than two
    // blocks, or one running past the end, stops the read. The loop ends at the first block
    // without a C at offset 4, which must be the trailer.
    while (position + 128 <= bytes.size() && bytes[position + 4] == 'C') {
        const long long laenge = Zahl(bytes, position, 4);
        const size_t bloecke = laenge > 0 ? (size_t)((laenge + 127) / 128) : 0;
        if (bloecke < 2 || position + bloecke * 128 > bytes.size()) {
            datei.fehler = "Zahlungssatz unvollst\xE4ndig";
            return datei;
        }
        Bewegung zahlung;
        zahlung.weg = WEG_DTAUS;
        zahlung.empfaenger = Text(bytes, position + 93, 27);
        // The purpose is the first field of the record's second block, 27 bytes into it.
        zahlung.zweck = Text(bytes, position + 128 + 27, 27);
        zahlung.schluessel = bytes.substr(position + 44, 5);
        zahlung.lastschrift = datei.lastschrift;
        const long long betragDM = Zahl(bytes, position + 50, 11), betragEUR = Zahl(bytes, position + 79, 11);
        // An amount counts as DM when its DM field is positive and as euro otherwise; the two sums
        // are kept apart for the trailer's two totals.
        zahlung.cents = betragDM > 0 ? betragDM : betragEUR;
        dm += betragDM > 0 ? betragDM : 0;
        euro += betragEUR > 0 ? betragEUR : 0;
        zahlung.wo = wo;
        datei.zahlungen.push_back(zahlung);
        position += bloecke * 128;
    }
    if (position + 128 > bytes.size() || bytes.compare(position, 5, "0128E") != 0) {
        datei.fehler = "kein Nachsatz";
        return datei;
    }
    datei.anzahl = (long)Zahl(bytes, position + 10, 7);
    datei.summeDM = Zahl(bytes, position + 17, 13);
    datei.summeEUR = Zahl(bytes, position + 64, 13);
    // Whole only when the trailer's count and both sums equal what the payment records added up
    // to.
    datei.ganz = datei.anzahl == (long)datei.zahlungen.size() && datei.summeDM == dm && datei.summeEUR == euro;
    if (!datei.ganz)
        datei.fehler = "Nachsatz passt nicht zu den Zahlungss\xE4tzen";
    return datei;
}

// Austrian records: lines of 120 characters, the record's number in its last two: a header
// (00), each payment as records 01 (amount, purpose), 02 (receiver) and 03, a trailer (99)
// whose sum holds schilling and euro amounts alike.
DtausDatei LiesOesterreichisch(const std::string& bytes, const std::string& wo)
{
    DtausDatei datei;
    std::vector<std::string> zeilen;
    std::istringstream strom(bytes);
    // Lines shorter than 120 characters are dropped, so the fixed offsets up to 120 stay inside
    // every kept line.
    for (std::string zeile; std::getline(strom, zeile);)
        if (zeile.size() >= 120)
            zeilen.push_back(zeile);
    if (zeilen.empty() || zeilen.front().compare(118, 2, "00") != 0) {
        datei.fehler = "kein Vorsatz";
        return datei;
    }
    // The first two characters of the header decide whether the file holds direct debits.
    datei.lastschrift = zeilen.front().compare(0, 2, "89") == 0;
    long long summe = 0;
    bool nachsatz = false;
    // Only 01 records become payments; other records before the first 99 line are skipped, and
    // reading stops at that trailer.
    for (size_t i = 1; i < zeilen.size(); ++i) {
        const std::string nummer = zeilen[i].substr(118, 2);
        if (nummer == "99") {
            datei.anzahl = (long)Zahl(zeilen[i], 48, 6);
            datei.summeDM = Zahl(zeilen[i], 2, 14);
            nachsatz = true;
            break;
        }
        if (nummer != "01")
            continue;
        Bewegung zahlung;
        zahlung.weg = WEG_DTAUS;
        zahlung.cents = Zahl(zeilen[i], 5, 11);
        zahlung.zweck = Text(zeilen[i], 62, 27);
        zahlung.schluessel = zeilen[i].substr(0, 2);
        zahlung.lastschrift = datei.lastschrift;
        // The receiver comes from the line after the 01 record whatever its number; a 01 record on
        // the last line leaves it empty.
        if (i + 1 < zeilen.size())
            zahlung.empfaenger = Text(zeilen[i + 1], 2, 27);
        zahlung.wo = wo;
        summe += zahlung.cents;
        datei.zahlungen.push_back(zahlung);
    }
    if (!nachsatz) {
        datei.fehler = "kein Nachsatz";
        return datei;
    }
    // The trailer's single sum is compared with all payment amounts together, whatever their
    // currency.
    datei.ganz = datei.anzahl == (long)datei.zahlungen.size() && datei.summeDM == summe;
    if (!datei.ganz)
        datei.fehler = "Nachsatz passt nicht zu den Zahlungss\xE4tzen";
    return datei;
}

std::vector<std::string> Teile(const std::string& zeile, char trenner)
{
    std::vector<std::string> teile;
    std::string teil;
    std::istringstream strom(zeile);
    while (std::getline(strom, teil, trenner))
        teile.push_back(teil);
    return teile;
}

long long Cents(const std::string& betrag)
{
    // Rounds rather than truncates, since 12.34 * 100 may come out just below 1234; text that is
    // no number gives 0.
    return std::llround(std::atof(betrag.c_str()) * 100);
}

} // namespace

const char* WegName(Weg weg)
{
    static const char* const kNamen[WEGE] = {"DTAUS", "Formular", "StarMoney", "online"};
    // The names are indexed by the Weg value itself.
    return kNamen[weg];
}

std::string GrossGeschrieben(std::string text)
{
    // The cast to unsigned char keeps std::toupper defined for bytes above 127 where char is
    // signed.
    for (char& c : text)
        c = (char)std::toupper((unsigned char)c);
    return text;
}

std::string OhneRandLeer(const std::string& text)
{
    // Only blanks are stripped, not tabs or line ends; an all-blank text gives an empty string.
    const size_t anfang = text.find_first_not_of(' ');
    return anfang == std::string::npos ? std::string() : text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

DtausDatei LiesDtaus(const std::string& bytes, bool oesterreich, const std::string& wo)
{
    return oesterreich ? LiesOesterreichisch(bytes, wo) : LiesDeutsch(bytes, wo);
}

std::vector<Bewegung> LiesAusgang(const std::string& ausgang, size_t ab, const std::string& wo)
{
    std::vector<Bewegung> zahlungen;
    std::istringstream strom(ausgang);
    size_t nummer = 0;
    for (std::string zeile; std::getline(strom, zeile);) {
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        // The first ab non-empty lines are skipped; nummer counts only non-empty lines, so after
        // the increment it is the line's 1-based count used in the where-string.
        if (zeile.empty() || nummer++ < ab)
            continue;
        // Split on '|': the receiver is the fifth field, the amount the eighth and the purpose the
        // ninth; a missing amount gives -1 cents, and the purpose is upper-cased for matching.
        const std::vector<std::string> felder = Teile(zeile, '|');
        Bewegung zahlung;
        zahlung.weg = WEG_STARMONEY;
        zahlung.empfaenger = felder.size() > 4 ? felder[4] : "";
        zahlung.cents = felder.size() > 7 ? Cents(felder[7]) : -1;
        zahlung.zweck = felder.size() > 8 ? GrossGeschrieben(OhneRandLeer(felder[8])) : "";
        zahlung.wo = wo + ", Zeile " + std::to_string(nummer);
        zahlungen.push_back(zahlung);
    }
    return zahlungen;
}

std::vector<Bewegung> LiesAusfuehrungen(const std::string& aufrufe, const std::string& wo)
{
    // The stand-in logs each transaction it handles with its amount, its receiver and purpose, its
    // key and currency, and whether it executed or refused it.
    static const std::regex kTransaktion("  ([0-9]+) Betrag ([0-9.]+)\n  [0-9]+ an ([^\n]*): ([^\n]*)\n  [0-9]+ "
                                         "Schl\xFCssel ([^,\n]*), ([^\n]*)\n  [0-9]+ ausgef\xFChrt\n");
    std::vector<Bewegung> zahlungen;
    // A transaction whose four log lines do not follow one another exactly in this layout is not
    // read; the where-string carries its id.
    for (std::sregex_iterator it(aufrufe.begin(), aufrufe.end(), kTransaktion), ende; it != ende; ++it) {
        Bewegung zahlung;
        zahlung.weg = WEG_ONLINE;
        zahlung.txn = std::atol((*it)[1].str().c_str());
        zahlung.cents = Cents((*it)[2].str());
        zahlung.empfaenger = (*it)[3].str();
        zahlung.zweck = GrossGeschrieben(OhneRandLeer((*it)[4].str()));
        zahlung.schluessel = (*it)[5].str();
        zahlung.waehrung = (*it)[6].str();
        zahlung.wo = wo + ", Transaktion " + (*it)[1].str();
        zahlungen.push_back(zahlung);
    }
    return zahlungen;
}

std::vector<ProtokollZeile> LiesProtokoll(const std::string& text)
{
    // The body is non-greedy so each TRANSACTION element matches on its own, not the span from the
    // first open tag to the last close tag.
    static const std::regex kTransaktion("<TRANSACTION>([\\s\\S]*?)</TRANSACTION>");
    static const std::regex kId("<TRANSACTION_ID>([0-9]+)</TRANSACTION_ID>");
    static const std::regex kZustand("<STATE_OF_EXECUTION>([^<]*)</STATE_OF_EXECUTION>");
    static const std::regex kBetrag("<AMOUNT>\\s*<VALUE([^>]*)>([^<]*)</VALUE>");
    static const std::regex kWaehrung("CURRENCY=\"([^\"]*)\"");
    static const std::regex kVorzeichen("PREFIX=\"-\"");
    std::vector<ProtokollZeile> zeilen;
    for (std::sregex_iterator it(text.begin(), text.end(), kTransaktion), ende; it != ende; ++it) {
        const std::string inhalt = (*it)[1].str();
        std::smatch treffer;
        ProtokollZeile zeile;
        // A missing id or state leaves the line's default for it.
        if (std::regex_search(inhalt, treffer, kId))
            zeile.txn = std::atol(treffer[1].str().c_str());
        if (std::regex_search(inhalt, treffer, kZustand))
            zeile.zustand = treffer[1].str();
        if (std::regex_search(inhalt, treffer, kBetrag)) {
            const std::string attribute = treffer[1].str(), wert = treffer[2].str();
            // A value of anything but digits and dots, or an empty one, gives -1 cents; a minus
            // PREFIX turns only a positive amount negative.
            zeile.cents = wert.find_first_not_of("0123456789.") == std::string::npos && !wert.empty() ? Cents(wert) : -1;
            if (zeile.cents > 0 && std::regex_search(attribute, kVorzeichen))
                zeile.cents = -zeile.cents;
            std::smatch waehrung;
            if (std::regex_search(attribute, waehrung, kWaehrung))
                zeile.waehrung = GrossGeschrieben(waehrung[1].str());
        }
        zeilen.push_back(zeile);
    }
    return zeilen;
}

// Reads totals such as "1.234,56 EUR, 7,00 DEM" (German, dots grouping thousands) or "1234.56 EUR
// und 7.00 DEM" (dialog). It returns false unless the matches cover the whole text without a gap,
// no currency repeats and at least one total was read.
bool LiesSummen(const std::string& text, bool deutsch, Summen& summen)
{
    // Each total: digits grouped by the thousands separator, the decimal separator, two digits,
    // a blank and the currency; totals apart by ", " or " und ".
    static const std::regex kDeutsch("(-?[0-9.]+),([0-9]{2}) ([A-Z]+|\x80)(, | und |$)");
    static const std::regex kDialog("(-?[0-9]+)\\.([0-9]{2}) ([A-Z]+|\x80)(, | und |$)");
    summen.clear();
    size_t gelesen = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), deutsch ? kDeutsch : kDialog), ende; it != ende; ++it) {
        // A match that does not start where the last one ended means unread text in between.
        if ((size_t)it->position() != gelesen)
            return false;
        std::string ganz = (*it)[1].str();
        ganz.erase(std::remove(ganz.begin(), ganz.end(), '.'), ganz.end());
        const bool negativ = !ganz.empty() && ganz[0] == '-';
        // The whole part's sign carries to the cents: "-1.234,05" gives -123400 - 5 = -123405, and
        // "-0,05" gives -5.
        const long long cents = std::atoll(ganz.c_str()) * 100 + (negativ ? -1 : 1) * std::atoll((*it)[2].str().c_str());
        // A total marked by the single byte \x80 is kept under EUR.
        const std::string waehrung = (*it)[3].str() == "\x80" ? "EUR" : (*it)[3].str();
        if (summen.count(waehrung))
            return false;
        summen[waehrung] = cents;
        gelesen += it->length();
    }
    return gelesen == text.size() && !summen.empty();
}
