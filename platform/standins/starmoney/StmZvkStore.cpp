/*
 * Reads and writes plain text files in the folder named by an environment variable: verhalten.txt
 * holds key=value behaviour settings, konten.txt holds accounts as ;-separated fields, ausgang.txt
 * is the outbox and aufrufe.log the call log. Every query rereads its file, so tests can change
 * the settings between calls. Without the folder every read is empty and every write is skipped.
 * Only NaechsteZahl keeps state: a read position into each key's comma list.
 */
#include "StmZvkStore.h"
#include <windows.h>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::vector<std::string> Teile(const std::string& text, char trenner)
{
    std::vector<std::string> teile;
    std::stringstream strom(text);
    std::string teil;
    while (std::getline(strom, teil, trenner))
        teile.push_back(teil);
    return teile;
}

}

std::string StmZvkStore::Datei(const char* name) const
{
    char ordner[MAX_PATH];
    DWORD laenge = GetEnvironmentVariableA("STARMONEY_STANDIN_DIR", ordner, sizeof ordner);
    // A value that does not fit in MAX_PATH is treated as unset.
    if (laenge == 0 || laenge >= sizeof ordner)
        return std::string();
    std::string pfad(ordner);
    if (pfad.back() != '\\')
        pfad += '\\';
    return pfad + name;
}

std::vector<std::string> StmZvkStore::Zeilen(const char* name) const
{
    std::vector<std::string> zeilen;
    std::string pfad = Datei(name);
    if (pfad.empty())
        return zeilen;
    std::ifstream datei(pfad, std::ios::binary);
    std::string zeile;
    // The file is read in binary, so a trailing CR is stripped here and blank lines are dropped;
    // CRLF and LF files therefore read alike. A missing file gives no lines.
    while (std::getline(datei, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        if (!zeile.empty())
            zeilen.push_back(zeile);
    }
    return zeilen;
}

std::string StmZvkStore::Wert(const std::string& key, const std::string& standard) const
{
    for (const std::string& zeile : Zeilen("verhalten.txt")) {
        size_t gleich = zeile.find('=');
        // The first line whose key matches exactly wins; lines without = are skipped.
        if (gleich != std::string::npos && zeile.substr(0, gleich) == key)
            return zeile.substr(gleich + 1);
    }
    return standard;
}

long StmZvkStore::Zahl(const std::string& key, long standard) const
{
    std::string wert = Wert(key, "");
    // A value that is present but not numeric reads as 0, not as the default.
    return wert.empty() ? standard : std::atol(wert.c_str());
}

long StmZvkStore::NaechsteZahl(const std::string& key, long standard)
{
    std::vector<std::string> werte = Teile(Wert(key, ""), ',');
    if (werte.empty())
        return standard;
    size_t& index = m_verbraucht[key];
    // Past the end of the list the last value repeats: with 3,0 the calls return 3, 0, 0, and so
    // on.
    long wert = std::atol(werte[index < werte.size() ? index : werte.size() - 1].c_str());
    ++index;
    return wert;
}

std::map<std::string, std::string> StmZvkStore::MitPraefix(const std::string& praefix) const
{
    std::map<std::string, std::string> werte;
    for (const std::string& zeile : Zeilen("verhalten.txt")) {
        size_t gleich = zeile.find('=');
        if (gleich != std::string::npos && zeile.compare(0, praefix.size(), praefix) == 0)
            werte[zeile.substr(praefix.size(), gleich - praefix.size())] = zeile.substr(gleich + 1);
    }
    return werte;
}

std::vector<StmKonto> StmZvkStore::Konten() const
{
    std::vector<StmKonto> konten;
    for (const std::string& zeile : Zeilen("konten.txt")) {
        std::vector<std::string> felder = Teile(zeile, ';');
        // Short lines are padded, so missing fields read as empty or 0.
        felder.resize(5);
        StmKonto konto;
        konto.blz = std::atol(felder[0].c_str());
        konto.nummer = felder[1];
        konto.titel = felder[2];
        konto.eigenschaften = std::atol(felder[3].c_str());
        konto.id = felder[4];
        konten.push_back(konto);
    }
    return konten;
}

void StmZvkStore::SchreibeKonten(const std::vector<StmKonto>& konten) const
{
    std::string pfad = Datei("konten.txt");
    if (pfad.empty())
        return;
    // The whole file is rewritten with CRLF endings, which Zeilen strips again when reading.
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    for (const StmKonto& konto : konten)
        datei << konto.blz << ';' << konto.nummer << ';' << konto.titel << ';' << konto.eigenschaften << ';'
              << konto.id << "\r\n";
}

int StmZvkStore::InAusgang(const std::string& zeile) const
{
    std::string pfad = Datei("ausgang.txt");
    if (pfad.empty())
        return 1;
    // The number counts the non-blank lines before the append, so the first line gets 1. Without a
    // folder, the result is 1 and nothing is written.
    int nummer = static_cast<int>(Zeilen("ausgang.txt").size()) + 1;
    std::ofstream(pfad, std::ios::binary | std::ios::app) << zeile << "\r\n";
    return nummer;
}

void StmZvkStore::Protokolliere(const std::string& zeile) const
{
    std::string pfad = Datei("aufrufe.log");
    if (!pfad.empty())
        std::ofstream(pfad, std::ios::binary | std::ios::app) << zeile << "\r\n";
}
