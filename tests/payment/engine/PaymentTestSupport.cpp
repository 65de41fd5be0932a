#include "PaymentTestSupport.h"
#include <gtest/gtest.h>
#include <string.h>

namespace {

// The IBAN and BIC checks read the country list through COM.
class ComEnvironment : public ::testing::Environment {
public:
    void SetUp() override { CoInitialize(NULL); }
    void TearDown() override { CoUninitialize(); }
};

::testing::Environment* const s_comEnvironment = ::testing::AddGlobalTestEnvironment(new ComEnvironment);

// At most DTA_TEXT_LAENGE characters of the text; a longer text is cut.
void Kopiere(char* ziel, const char* text)
{
    size_t laenge = strnlen(text, DTA_TEXT_LAENGE);
    memcpy(ziel, text, laenge);
    ziel[laenge] = '\0';
}

}

DtaAuftrag MakeAuftrag(const char* name1, const char* name2, const char* konto, long blz, double betrag,
                       short waehrung, const char* verwendung1, const std::vector<std::string>& weitere)
{
    DtaAuftrag auftrag;
    memset(&auftrag, 0, sizeof auftrag);
    Kopiere(auftrag.szName1, name1);
    Kopiere(auftrag.szName2, name2);
    strcpy(auftrag.szKonto, konto);
    auftrag.lBLZ = blz;
    auftrag.dBetrag = betrag;
    auftrag.nWaehrung = waehrung;
    Kopiere(auftrag.szVerwendung[0], verwendung1);
    for (size_t i = 0; i < weitere.size(); ++i)
        Kopiere(auftrag.szVerwendung[i + 1], weitere[i].c_str());
    return auftrag;
}
