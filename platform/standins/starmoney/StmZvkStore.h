#pragma once
// The stand-in's files in the folder of STARMONEY_STANDIN_DIR: accounts, outbox, call record
// and the behaviour settings of the tests.
#include <map>
#include <string>
#include <vector>

struct StmKonto {
    long blz = 0;
    std::string nummer;
    std::string titel;
    long eigenschaften = 0;
    std::string id;
};

class StmZvkStore {
public:
    // The behaviour value of a key; the default when it is missing.
    std::string Wert(const std::string& key, const std::string& standard) const;
    long Zahl(const std::string& key, long standard) const;
    // The next value of a comma list for a key (the last one repeats); counted per object.
    long NaechsteZahl(const std::string& key, long standard);
    // Lines of the behaviour file beginning with the prefix, as key (without prefix) and value.
    std::map<std::string, std::string> MitPraefix(const std::string& praefix) const;

    std::vector<StmKonto> Konten() const;
    void SchreibeKonten(const std::vector<StmKonto>& konten) const;
    // Appends a line to the outbox; returns its line number.
    int InAusgang(const std::string& zeile) const;
    void Protokolliere(const std::string& zeile) const;

private:
    std::string Datei(const char* name) const;
    std::vector<std::string> Zeilen(const char* name) const;

    std::map<std::string, size_t> m_verbraucht;
};
