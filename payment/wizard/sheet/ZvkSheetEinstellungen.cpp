// The payment wizard's settings in the host's profile.
#include "ZvkSheet.h"
#include "engine/AppClassRef.h"
#include "engine/ZvkEinstellungen.h"
#include "foundation/app/QVAPPBAS.h"

namespace {

const int kStandard = -1; // the application's default store
const char kLesen[] = "ZVK";
const char kSchreiben[] = "Zvk";
// The collective-online flag: the key read and written, and the key older versions read.
const char kSammelOnline[] = "SammelPerOnline";
const char kSammelOnlineAlt[] = "SammelLastOnline";

struct FormularSchluessel {
    const char* schluessel;
    const char* vorgabe;
    CString CZvkSheet::*name;
};

const FormularSchluessel kFormulare[] = {
    {"Scheck", "Euro Scheckformular Quorvel", &CZvkSheet::m_strFormScheck},
    {"Ueberweisung", "Euro \xDC" "berweisungsformular Quorvel", &CZvkSheet::m_strFormUeberweisung},
    {"DruckLastschrift", "Euro Lastschriftformular Quorvel", &CZvkSheet::m_strFormLastschrift},
    {"EU-Ueberweisung", "EU-Standard\xFC" "berweisung Quorvel", &CZvkSheet::m_strFormEU},
};

// The key of a form name: Austrian lists keep theirs under "_Au".
CString FormularKey(const FormularSchluessel& formular, int land)
{
    CString key = formular.schluessel;
    return land == 151 ? key + "_Au" : key;
}

} // namespace

void CZvkSheet::ReadINI()
{
    m_datVon = m_datBis = CDate::AktDatum();
    m_strDtaVerzeichnis = "A:\\";
    m_strFormularverzeichnis = m_strDefaultFormularPfad;
    m_cZahlungsArt = 0;
    m_pageFormular.m_strSchecknummer = "1";
    m_nZeitraumArt = 0;
    m_nAuswahl = 2;
    m_nSammel = 0;
    m_nSammelOnline = 0;
    for (const FormularSchluessel& formular : kFormulare)
        this->*formular.name = formular.vorgabe;
    CQVAppBase* app = CAppClassRef::Get();
    if (app == NULL)
        return;

    m_strDtaVerzeichnis = ZvkProfileString("VERZEICHNISSE", "ZVKDTA1", "A:\\", kStandard);
    m_strFormularverzeichnis = ZvkProfileString("VERZEICHNISSE", "ZVKFORMULAR1", app->m_strGlobalIniDir, kStandard);
    for (const FormularSchluessel& formular : kFormulare)
        this->*formular.name = ZvkProfileString(kLesen, FormularKey(formular, m_nLand), formular.vorgabe, kStandard);
    m_pageFormular.m_strSchecknummer = ZvkProfileString(kLesen, "Schecknr", "1", kStandard);
    m_cZahlungsArt = (char)ZvkProfileInt(kLesen, "Ziel", 0, kStandard);
    LiesZeitraum();
    m_nZeitraumArt = (short)ZvkProfileInt(kLesen, "ZeitraumArt", 0, kStandard);
    m_nAuswahl = (short)ZvkProfileInt(kLesen, "Auswahl", 1, kStandard);
    m_nSammel = (short)ZvkProfileInt(kLesen, "Sammel", 0, kStandard);
    int sammelOnlineAlt = ZvkProfileInt(kLesen, kSammelOnlineAlt, 0, kStandard);
    m_nSammelOnline = (short)ZvkProfileInt(kLesen, kSammelOnline, sammelOnlineAlt, kStandard);
}

// The stored period; a date the profile cannot read gives the default period (today), or the
// kind page would refuse every period the user cannot see.
void CZvkSheet::LiesZeitraum()
{
    const CDate heute = CDate::AktDatum();
    CDate von = ZvkProfileDate(kLesen, "DatumVon", heute, kStandard);
    CDate bis = ZvkProfileDate(kLesen, "DatumBis", heute, kStandard);
    if (!von.IstGueltig() || !bis.IstGueltig())
        von = bis = heute;
    m_datVon = von;
    m_datBis = bis;
}

void CZvkSheet::WriteINI()
{
    if (CAppClassRef::Get() == NULL)
        return;
    for (const FormularSchluessel& formular : kFormulare)
        ZvkWriteProfileString(kSchreiben, FormularKey(formular, m_nLand), this->*formular.name, kStandard);
    ZvkWriteProfileString(kSchreiben, "Schecknr", m_pageFormular.m_strSchecknummer, kStandard);
    ZvkWriteProfileInt(kSchreiben, "Ziel", m_cZahlungsArt, kStandard);
    // Only valid dates are stored: an invalid one could not be read back.
    if (m_datVon.IstGueltig())
        ZvkWriteProfileDate(kSchreiben, "DatumVon", m_datVon, kStandard);
    if (m_datBis.IstGueltig())
        ZvkWriteProfileDate(kSchreiben, "DatumBis", m_datBis, kStandard);
    ZvkWriteProfileInt(kSchreiben, "ZeitraumArt", m_nZeitraumArt, kStandard);
    ZvkWriteProfileInt(kSchreiben, "Auswahl", m_nAuswahl, kStandard);
    ZvkWriteProfileInt(kSchreiben, "Sammel", m_nSammel, kStandard);
    ZvkWriteProfileInt(kSchreiben, kSammelOnline, m_nSammelOnline, kStandard);
}
