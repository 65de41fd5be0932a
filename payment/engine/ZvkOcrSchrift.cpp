#include "ZvkOcrSchrift.h"
#include "ZvkResource.h"
#include <mutex>

namespace {

const char kOcrDatei[] = "OCR_A.TTF";

std::mutex s_sperre;
int s_anzahl = 0;
bool s_hinzugefuegt = false;

}

CString ZvkOcrSchrift::Pfad()
{
    return ZvkModulOrdner() + kOcrDatei;
}

void ZvkOcrSchrift::Anmelden()
{
    std::lock_guard<std::mutex> halten(s_sperre);
    if (s_anzahl++ == 0)
        s_hinzugefuegt = ::AddFontResourceA(Pfad()) > 0;
}

void ZvkOcrSchrift::Abmelden()
{
    std::lock_guard<std::mutex> halten(s_sperre);
    if (s_anzahl == 0 || --s_anzahl > 0)
        return;
    if (s_hinzugefuegt)
        ::RemoveFontResourceA(Pfad());
    s_hinzugefuegt = false;
}
