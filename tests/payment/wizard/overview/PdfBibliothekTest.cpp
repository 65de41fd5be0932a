// The PDF driver's interface library comes from the payment module's or the program's folder:
// a library of its name in the current folder is never loaded.
#include "OverviewHost.h"
#include "CurrentFolder.h"
#include "FilePrinter.h"
#include "MessageBoxCatcher.h"
#include "TempDir.h"

namespace {

const char kDrucker250[] = "Quorvel PDF 2.50";

std::string ProgrammOrdner()
{
    char pfad[MAX_PATH] = "";
    ::GetModuleFileNameA(NULL, pfad, MAX_PATH);
    std::string ordner = pfad;
    return ordner.substr(0, ordner.rfind('\\') + 1);
}

} // namespace

TEST_F(OverviewTest, APdfInterfaceLibraryInTheCurrentFolderIsNotLoaded)
{
    // A driver whose interface library (cdintf250.dll) lies beside neither the module nor the program.
    PortPrinter drucker(kDrucker250, "FILE:", "Amyuni Document Converter 2.50");
    std::string fehler;
    ASSERT_TRUE(drucker.Ready(&fehler)) << fehler;
    Baue(ZA_UEBERWEISUNG, {{"Anna Adler", 37040044, "1234567", 100.0, BK_EUR}});
    TempDir gepflanzt, protokoll;
    ASSERT_TRUE(::CopyFileA((ProgrammOrdner() + "cdintf.dll").c_str(), gepflanzt.File("cdintf250.dll").c_str(), FALSE));
    ::SetEnvironmentVariableA("PDF_STANDIN_LOG", protokoll.File("pdf.log").c_str());
    MessageBoxCatcher boxen(IDOK);
    int ergebnis = -1;
    {
        CurrentFolder aktuell(gepflanzt.Path());
        ASSERT_TRUE(aktuell.Entered());
        CString name = kDrucker250;
        ergebnis = m_sheet->InitAmyuniPdfPrn(name);
    }
    ::SetEnvironmentVariableA("PDF_STANDIN_LOG", NULL);
    EXPECT_EQ(0, ergebnis);
    EXPECT_EQ(protokoll.Names(), std::vector<std::string>{}) << "the planted library ran: " << protokoll.Read("pdf.log");
    EXPECT_EQ(NULL, ::GetModuleHandleA("cdintf250.dll"));
    ASSERT_EQ(1u, boxen.Count());
    EXPECT_EQ("Amyuni PDF Druckertreiber", boxen.Last().caption);
    EXPECT_EQ("Die Schnittstellenbibliothek \"cdintf250.dll\" des PDF-Druckertreibers konnte nicht geladen werden.\n"
              "Sie wird nur aus dem Ordner des Programms oder dem Systemordner geladen.",
              boxen.Last().text);
}

// A real driver installs its interface library into the system folder: taken from there.
TEST_F(OverviewTest, APdfInterfaceLibraryInTheSystemFolderIsLoaded)
{
    const char kDrucker210[] = "Quorvel PDF 2.10";
    PortPrinter drucker(kDrucker210, "FILE:", "Amyuni Document Converter 2.10");
    std::string fehler;
    ASSERT_TRUE(drucker.Ready(&fehler)) << fehler;
    Baue(ZA_UEBERWEISUNG, {{"Anna Adler", 37040044, "1234567", 100.0, BK_EUR}});
    char systemOrdner[MAX_PATH] = "";
    ::GetSystemDirectoryA(systemOrdner, MAX_PATH);
    const std::string bibliothek = std::string(systemOrdner) + "\\cdintf210.dll";
    ASSERT_TRUE(::CopyFileA((ProgrammOrdner() + "cdintf.dll").c_str(), bibliothek.c_str(), FALSE));
    TempDir protokoll;
    ::SetEnvironmentVariableA("PDF_STANDIN_LOG", protokoll.File("pdf.log").c_str());
    MessageBoxCatcher boxen(IDOK);
    CString name = kDrucker210;
    int ergebnis = m_sheet->InitAmyuniPdfPrn(name);
    bool geladen = ::GetModuleHandleA("cdintf210.dll") != NULL;
    m_sheet->TermAmyuniPdfPrn();
    ::SetEnvironmentVariableA("PDF_STANDIN_LOG", NULL);
    ::DeleteFileA(bibliothek.c_str());
    EXPECT_EQ(1, ergebnis);
    EXPECT_TRUE(geladen);
    EXPECT_EQ(0u, boxen.Count()) << boxen.Last().text;
    const std::string aufrufe = protokoll.Read("pdf.log");
    EXPECT_EQ("DriverInit(Quorvel PDF 2.10) = 1", aufrufe.substr(0, aufrufe.find('\r')));
}
