#pragma once
// Tests of the form road on Wine's file printer: the printer installed, the form directory a
// temporary folder of the test's own (restored afterwards), and forms saved into it.
#include "ZahlungsVerkehrSupport.h"
#include "FilePrinter.h"
#include "MessageBoxCatcher.h"
#include "TempDir.h"
#include "engine/forms/ZvFeldList.h"
#include "engine/forms/ZvFormularFile.h"
#include "engine/forms/ZvItem.h"
#include <gtest/gtest.h>
#include <vector>

// A field of a form: type, place in tenths of a millimetre, width in characters (0: as long as
// the text), 1 left-aligned.
struct Feld {
    int typ;
    double x, y;
    int breite = 0;
    int links = 1;
    Feld(int t, double fx, double fy, int b = 0, int l = 1) : typ(t), x(fx), y(fy), breite(b), links(l) {}
};

class FormularVerzeichnis : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string fehler;
        ASSERT_TRUE(FilePrinter::Install(&fehler)) << fehler;
        m_vorher = g_strFormularVerzeichnis;
        g_strFormularVerzeichnis = m_formulare.Path().c_str();
    }
    void TearDown() override { g_strFormularVerzeichnis = m_vorher; }

    // Saves a form of the kind under the name with the fields.
    static void SpeichereFormular(char art, const char* name, const std::vector<Feld>& felder)
    {
        CZvFeldList form;
        form.m_strName = name;
        for (const Feld& feld : felder)
            form.AddItem(feld.typ, "", feld.x, feld.y, feld.breite, feld.links);
        MessageBoxCatcher boxes(IDYES);
        CZvFormularFile dateien(art, LAND_DEUTSCHLAND);
        ASSERT_TRUE(dateien.SaveFormular(name, &form, FALSE));
    }

    TempDir m_formulare;
    CString m_vorher;
};
