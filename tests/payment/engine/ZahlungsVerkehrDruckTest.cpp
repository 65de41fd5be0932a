// The form road with the module's own print forms: form files of the form directory, pages
// printed on Wine's PostScript file printer.
#include "ZahlungsVerkehrSupport.h"
#include "FilePrinter.h"
#include "MessageBoxCatcher.h"
#include "TempDir.h"
#include "engine/forms/ZvFeldList.h"
#include "engine/forms/ZvFormularFile.h"
#include "engine/forms/ZvItem.h"
#include <gtest/gtest.h>

namespace {

class FormPrinting : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string fehler;
        ASSERT_TRUE(FilePrinter::Install(&fehler)) << fehler;
        m_vorher = g_strFormularVerzeichnis;
        g_strFormularVerzeichnis = m_formulare.Path().c_str();
        CZvFeldList form;
        form.m_strName = "Hausbank";
        form.AddItem(ZVF_EMPF_NAME, "", 300, 400, 0, 1);
        form.AddItem(ZVF_BETRAG, "", 1800, 400, 0, 0);
        form.AddItem(ZVF_ABS_NAME, "", 300, 800, 0, 1);
        MessageBoxCatcher boxes(IDYES);
        CZvFormularFile dateien(ZA_UEBERWEISUNG, LAND_DEUTSCHLAND);
        ASSERT_TRUE(dateien.SaveFormular("Hausbank", &form, FALSE));
    }
    void TearDown() override { g_strFormularVerzeichnis = m_vorher; }

    // The transfer printer slot on the file printer, printing into `datei`.
    void DruckeIn(CZahlungsVerkehr& zv, const std::string& datei)
    {
        for (HGLOBAL* handle : {&zv.m_hDevNames[1], &zv.m_hDevMode[1]}) {
            if (*handle)
                GlobalFree(*handle);
        }
        zv.m_hDevNames[1] = FilePrinter::DevNames(datei);
        zv.m_hDevMode[1] = FilePrinter::DevMode();
    }

    TempDir m_formulare;
    TempDir m_ausgabe;
    CString m_vorher;
};

TEST_F(FormPrinting, PrintsEachOrderOnTheChosenForm)
{
    CZahlungsVerkehr zv(ZA_UEBERWEISUNG, NULL);
    SetzeAbsender(zv);
    zv.m_strFormUeberweisung = "Hausbank";
    DruckeIn(zv, m_ausgabe.File("seite.ps"));
    ASSERT_EQ(1, FuegeEin(zv, {{"Anna", 10.5}}));
    MessageBoxCatcher boxes(IDYES);
    EXPECT_EQ(1, zv.Bezahle());
    ASSERT_EQ(1u, boxes.Count()) << boxes.Last().text;
    EXPECT_EQ("1/0", Zustaende(zv));
    std::string seite = m_ausgabe.Read("seite.ps");
    EXPECT_EQ(0u, seite.find("%!PS"));
    EXPECT_NE(std::string::npos, seite.find("showpage"));
}

TEST_F(FormPrinting, UnknownFormNameIsReported)
{
    CZahlungsVerkehr zv(ZA_UEBERWEISUNG, NULL);
    SetzeAbsender(zv);
    zv.m_strFormUeberweisung = "Standard";
    ASSERT_EQ(1, FuegeEin(zv, {{"Anna", 10}}));
    MessageBoxCatcher boxes(IDYES);
    EXPECT_EQ(0, zv.Bezahle());
    ASSERT_EQ(2u, boxes.Count());
    EXPECT_EQ("Das Formular wurde nicht gefunden!", boxes.Last().text);
    EXPECT_EQ("Standard", boxes.Last().caption);
    EXPECT_EQ("0/0", Zustaende(zv));
}

}
