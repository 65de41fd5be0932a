#pragma once
// What the single payment tests share: the online stand-in fixture and an executor whose sender
// has a second name line.
#include "../../online/OnlineFixture.h"

class EinzelTest : public OnlineTest {
protected:
    void SetUp() override
    {
        OnlineTest::SetUp();
        Absender(m_zv);
        m_zv.m_strAbsName2 = " & Co";
    }

    CZahlungsVerkehr m_zv{ZA_ONLINE_UEBERWEISUNG, NULL};
};
