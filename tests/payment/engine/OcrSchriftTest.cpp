// The OCR-A font file beside the payment module: added by the first executor, once, taken from
// the module's folder whatever the current folder is, and removed when the last executor goes.
#include "TempDir.h"
#include "engine/ZahlungsVerkehr.h"
#include "engine/ZvkOcrSchrift.h"
#include <gtest/gtest.h>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// A font of the system with its family renamed, so that no other font answers to the name.
const char kVorlage[] = "Z:\\usr\\share\\fonts\\truetype\\dejavu\\DejaVuSansMono.ttf";
const char kFamilie[] = "DejaVu";
const char kProbe[] = "QvOcrA";   // as long as kFamilie, so the name table keeps its layout
const char kProbeFace[] = "QvOcrA Sans Mono";

void Ersetze(std::string& bytes, const std::string& alt, const std::string& neu)
{
    for (size_t pos = bytes.find(alt); pos != std::string::npos; pos = bytes.find(alt, pos + neu.size()))
        bytes.replace(pos, alt.size(), neu);
}

std::string Utf16be(const std::string& text)
{
    std::string bytes;
    for (char c : text)
        bytes += std::string(1, '\0') + c;
    return bytes;
}

// Writes the renamed font as the module's OCR-A file (once; the file then stays for every run).
bool LegeSchriftAn(std::string& grund)
{
    const std::string ziel = (const char*)ZvkOcrSchrift::Pfad();
    if (GetFileAttributesA(ziel.c_str()) != INVALID_FILE_ATTRIBUTES)
        return true;
    std::ifstream vorlage(kVorlage, std::ios::binary);
    if (!vorlage) {
        grund = std::string("Schriftdatei fehlt: ") + kVorlage;
        return false;
    }
    std::string bytes((std::istreambuf_iterator<char>(vorlage)), std::istreambuf_iterator<char>());
    Ersetze(bytes, kFamilie, kProbe);
    Ersetze(bytes, Utf16be(kFamilie), Utf16be(kProbe));
    const std::string neu = ziel + ".neu" + std::to_string(GetCurrentProcessId());
    std::ofstream(neu, std::ios::binary) << bytes;
    // Another test process may have placed the same file meanwhile.
    if (!MoveFileExA(neu.c_str(), ziel.c_str(), 0))
        DeleteFileA(neu.c_str());
    return GetFileAttributesA(ziel.c_str()) != INVALID_FILE_ATTRIBUTES;
}

int CALLBACK SchriftGefunden(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM gefunden)
{
    *reinterpret_cast<bool*>(gefunden) = true;
    return 0;
}

bool SchriftBekannt()
{
    LOGFONTA suche = {};
    suche.lfCharSet = DEFAULT_CHARSET;
    strcpy(suche.lfFaceName, kProbeFace);
    HDC dc = GetDC(NULL);
    bool gefunden = false;
    EnumFontFamiliesExA(dc, &suche, SchriftGefunden, reinterpret_cast<LPARAM>(&gefunden), 0);
    ReleaseDC(NULL, dc);
    return gefunden;
}

// An executor of another test process adds the module's font for the whole session, and a
// process started meanwhile sees it from its first call on. Taking it out of this process's view
// first leaves only this process's own executors to add it: fonts added by other processes later
// never reach a running process.
bool SchriftAusDerSitzungGenommen()
{
    for (int versuch = 0; versuch < 4 && SchriftBekannt(); ++versuch)
        ::RemoveFontResourceA(ZvkOcrSchrift::Pfad());
    return !SchriftBekannt();
}

TEST(OcrSchrift, AddedFromTheModuleFolderOnceAndRemovedWithTheLastExecutor)
{
    std::string grund;
    ASSERT_TRUE(LegeSchriftAn(grund)) << grund;
    ASSERT_TRUE(SchriftAusDerSitzungGenommen());
    // The current folder holds no font file: only the module's folder can give it.
    TempDir anderswo;
    char vorher[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, vorher);
    ASSERT_TRUE(SetCurrentDirectoryA(anderswo.Path().c_str()));
    {
        CZahlungsVerkehr erster(NULL);
        EXPECT_TRUE(SchriftBekannt());
        {
            CZahlungsVerkehr zweiter(ZA_DTA, NULL);
            zweiter.Init();
            erster.Init();
        }
        EXPECT_TRUE(SchriftBekannt());
    }
    EXPECT_FALSE(SchriftBekannt());
    SetCurrentDirectoryA(vorher);
}

}
