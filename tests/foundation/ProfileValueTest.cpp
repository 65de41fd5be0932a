// Values of every kind a host keeps in the settings profile, each saved through the application
// base's call for its kind into the framework's INI file, the user's or the machine's tree, and
// read back after the next value of the run went into the same place: amounts of every length
// and sign, integers and grouped integers up to the ends of their range, dates (every day from
// 1800 to 3000, the empty date, partly known ones, a year below 100 and any packed value),
// packed times of day and durations (negative ones and 100 hours and more), pattern texts and
// empty texts. Each reads back as it was saved. The seed is printed on failure (QV_MODEL_SEED
// repeats a run); the run ends after its steps (QV_MODEL_STEPS, 200) or its time
// (QV_MODEL_SECONDS, 10). tools/profile-value-seeds.sh runs it over many seeds.
#include "ModelRun.h"

#include "FoundationHost.h"
#include "TempDir.h"

#include <climits>
#include <cmath>
#include <random>
#include <sstream>

namespace {

const char* const kValueKinds[] = {"Betrag", "Ganzzahl", "Gruppiert", "Datum", "Teildatum", "Uhrzeit", "Dauer",
                                   "Muster", "Leer"};

class ProfileValueModel : public OwnProfileTest {
protected:
    ProfileValueModel() : OwnProfileTest("werte.ini") {}
    long Pick(long lo, long hi) { return std::uniform_int_distribution<long>(lo, hi)(random); }
    bool Chance(int percent) { return Pick(1, 100) <= percent; }

    // The INI file, or the registry with the user's or the machine's tree as the call's store.
    int Reach()
    {
        int place = (int)Pick(0, 2);
        if (place == 0) {
            theApp.UseIniProfile(m_ini);
            return QV_STORE_DEFAULT;
        }
        theApp.SetProfileName("Quorvel", m_name.c_str(), QV_STORE_USER);
        return place == 1 ? QV_STORE_USER : QV_STORE_MACHINE;
    }
    // A number of 1 to the given count of digits, either sign.
    long long Digits(int most)
    {
        long long value = 0;
        for (long n = Pick(1, most); n > 0; --n)
            value = value * 10 + Pick(n == 1 ? 0 : 1, 9);
        return Chance(40) ? -value : value;
    }
    long Long()
    {
        static const long edges[] = {LONG_MIN, LONG_MIN + 1, -1, 0, 1, LONG_MAX};
        return Chance(15) ? edges[Pick(0, 5)] : (long)std::max<long long>(LONG_MIN, std::min<long long>(LONG_MAX, Digits(10)));
    }
    QV_DATE Date(bool partly)
    {
        if (partly) {
            CDate day((short)(Chance(50) ? 0 : Pick(1, 31)), (short)Pick(0, 12), (short)Pick(1800, 3000));
            if (Chance(50))
                day.m_bTag = 0;
            return day;
        }
        switch (Pick(0, 4)) {
        case 0: return 0;
        case 1: return CDate((short)Pick(1, 28), (short)Pick(1, 12), (short)Pick(0, 99));
        case 2: return (QV_DATE)Pick(0, LONG_MAX) * 2 + (QV_DATE)Pick(0, 1);
        default: return TageZuDatum(Pick(0, DatumZuTagen(CDate(31, 12, 3000))));
        }
    }
    // A packed time: the hour in the highest byte, the minute below it, as the time edit and the
    // grid write them.
    static long Time(long hour, long minute)
    {
        return (long)(((DWORD)(BYTE)hour << 24) | ((DWORD)(BYTE)minute << 16));
    }
    std::string Pattern()
    {
        static const char kSigns[] = "ABCDEFGHKLMNPRSTUVWXYZ0123456789/-.:";
        std::string text;
        for (long n = Pick(1, 34); n > 0; --n)
            text += n > 1 && Chance(15) ? ' ' : kSigns[Pick(0, sizeof kSigns - 2)];
        return text;
    }

    void Amount(int store)
    {
        double amount = (double)Digits(15) / std::pow(10.0, (double)Pick(0, 3));
        ASSERT_TRUE(theApp.WriteProfileFloat("Werte", "Betrag", amount, store)) << m_step.str();
        m_step << amount;
        EXPECT_EQ(amount, theApp.GetProfileFloat("Werte", "Betrag", 4711.5, store)) << m_step.str();
    }
    void Number(int store, long value)
    {
        m_step << value;
        ASSERT_TRUE(theApp.WriteProfileLong("Werte", "Zahl", value, store)) << m_step.str();
        EXPECT_EQ(value, theApp.GetProfileLong("Werte", "Zahl", 4711, store)) << m_step.str();
        if (value < INT_MIN || value > INT_MAX)
            return;
        ASSERT_TRUE(theApp.WriteProfileInt("Werte", "Int", (int)value, store)) << m_step.str();
        EXPECT_EQ((int)value, (int)theApp.GetProfileIntA("Werte", "Int", 4711, store)) << m_step.str();
    }
    void Datum(int store, QV_DATE date)
    {
        m_step << std::hex << date << std::dec;
        ASSERT_TRUE(theApp.WriteProfileDate("Werte", "Datum", date, store)) << m_step.str();
        EXPECT_EQ(date, theApp.GetProfileDate("Werte", "Datum", (QV_DATE)CDate(1, 1, 2000), store)) << m_step.str();
        EXPECT_EQ(date, (QV_DATE)theApp.GetProfileDate("Werte", "Datum", CDate(1, 1, 2000), store)) << m_step.str();
    }
    void Text(int store, const std::string& text)
    {
        m_step << "\"" << text << "\"";
        ASSERT_TRUE(theApp.WriteProfileStringA("Werte", "Text", text.c_str(), store)) << m_step.str();
        EXPECT_EQ(text, std::string((const char*)theApp.GetProfileStringA("Werte", "Text", "Vorgabe", store)))
            << m_step.str();
    }

    void Value(int kind)
    {
        int store = Reach();
        m_step.str("");
        m_step << kValueKinds[kind] << " in Ablage " << store << ": ";
        switch (kind) {
        case 0: Amount(store); break;
        case 1: Number(store, Long()); break;
        case 2: Number(store, Chance(50) ? Long() : (long)Digits(6) * 1000 + Pick(0, 999)); break;
        case 3: Datum(store, Date(false)); break;
        case 4: Datum(store, Date(true)); break;
        case 5: Number(store, Time(Pick(0, 23), Pick(0, 59))); break;
        case 6: Number(store, Chance(50) ? Time(-Pick(0, 99), -Pick(1, 59)) : Time(Pick(24, 255), Pick(0, 59))); break;
        case 7: Text(store, Pattern()); break;
        default: Text(store, ""); Datum(store, 0); break;
        }
    }

    std::mt19937 random;
    std::ostringstream m_step;
};

} // namespace

TEST_F(ProfileValueModel, EveryKindReadsBackAsSaved)
{
    ModelRun run(random, 200, std::chrono::seconds(10));
    while (run.Next() && !HasFailure())
        Value((int)Pick(0, sizeof kValueKinds / sizeof kValueKinds[0] - 1));
}
