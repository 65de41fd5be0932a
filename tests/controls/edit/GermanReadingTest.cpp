// The oracle's reference: what a German user reads in a field's text.
#include <gtest/gtest.h>
#include "GermanReading.h"

namespace {
namespace gr = GermanReading;

// One row: the field's kind, the text typed, what Described should say of its reading, and whether
// Acceptable should hold under the usual shape of that kind.
struct ReadingCase {
    gr::Kind kind;
    const char* text;
    const char* read; // as Described tells it
    bool acceptable;
};
}

// Each text is read against the usual shape, so dates without a year or month take them from the
// shape's today, 14.6.2026: "15" reads as 15.06.2026 and "1.5." as 01.05.2026.
TEST(GermanReadingOfFields, ReadsWhatAGermanUserReads)
{
    // Readable is not the same as acceptable: "9876543210" reads as a value but lies outside an
    // integer's range, and "31.1.1801" falls one day before the first date allowed. "00.03.2026"
    // is acceptable because some day of March 2026 lies before today, while no day of July 2026
    // does. "143" in a time of day has three meanings, listed in order and joined by "oder".
    const ReadingCase cases[] = {
        {gr::Amount, "1.234,56", "1234,56", true},
        {gr::Amount, "-0,5", "-0,50", true},
        {gr::Amount, "1234,56", "1234,56 (nicht nach Tausendern gegliedert)", true},
        {gr::Amount, "12,345", "unlesbar (mehr Nachkommastellen, als das Feld hat)", false},
        {gr::Amount, "11.234.567.890", "unlesbar (mehr Vorkommastellen, als das Feld hat)", false},
        {gr::Amount, "12.34", "unlesbar (Tausenderpunkte an falscher Stelle)", false},
        {gr::Amount, "12,34a", "unlesbar (Zeichen, das keine Zahl hat)", false},
        {gr::Amount, "", "leer", true},
        {gr::Integer, "123^5", "unlesbar (Zeichen, das keine Zahl hat)", false},
        {gr::Integer, "12,5", "unlesbar (Zeichen, das keine Zahl hat)", false},
        {gr::Integer, "9876543210", "9876543210", false},
        {gr::Integer, "-2147483647", "-2147483647", true},
        {gr::Date, "5.3.2024", "05.03.2024", true},
        {gr::Date, "5.3.24", "05.03.1924 oder 05.03.2024", true},
        {gr::Date, "15", "15.06.2026", true},
        {gr::Date, "1.5.", "01.05.2026", true},
        {gr::Date, "267.3.2024", "unlesbar (kein Kalendertag)", false},
        {gr::Date, "29.2.2023", "unlesbar (kein Kalendertag)", false},
        {gr::Date, "1.5-2024", "unlesbar (zwei verschiedene Trennzeichen)", false},
        {gr::Date, "1.2.1801", "01.02.1801", true},
        {gr::Date, "31.1.1801", "31.01.1801", false},
        {gr::BirthDate, "00.03.2026", "00.03.2026", true},
        {gr::BirthDate, "00.07.2026", "00.07.2026", false},
        {gr::BirthDate, "00.05.1900", "00.05.1900", true},
        {gr::BirthDate, "15", "unlesbar (kein Datum aus Tag, Monat und Jahr)", false},
        {gr::PartialDate, "12.00.1960", "12.00.1960", true},
        {gr::TimeOfDay, "9:30", "9:30", true},
        {gr::TimeOfDay, "14.30", "14:30", true},
        {gr::TimeOfDay, "143", "1:43 oder 14:03 oder 14:30", true},
        {gr::TimeOfDay, "12:4", "12:04 oder 12:40", true},
        {gr::TimeOfDay, "7:8", "7:08", true},
        {gr::Duration, "-2:7", "-2:07", true},
        {gr::TimeOfDay, "12345", "unlesbar (mehr als vier Ziffern ohne Trennzeichen)", false},
        {gr::TimeOfDay, "1:230", "unlesbar (mehr als zwei Minutenziffern)", false},
        {gr::TimeOfDay, "123:4", "unlesbar (mehr als zwei Stundenziffern)", false},
        {gr::TimeOfDay, "562", "unlesbar (keine Uhrzeit)", false},
        {gr::TimeOfDay, "24:00", "unlesbar (keine Uhrzeit)", false},
        {gr::Duration, "-1:30", "-1:30", true},
        {gr::Duration, "626", "626:00", true},
        {gr::Duration, "250:00", "250:00", true},
        {gr::Duration, "12-30", "unlesbar (Zeichen, das Stunden und Minuten nicht trennt)", false},
        {gr::Duration, "40000:00", "40000:00", false},
        {gr::Pattern, "123-456", "123456", true},
        {gr::Pattern, "123-45", "unlesbar (unvollst\xE4ndig)", false},
        {gr::Pattern, "", "leer", false},
    };
    for (const ReadingCase& c : cases) {
        // A fresh shape for each row, so no case's range or today can leak into the next.
        gr::Shape shape = gr::UsualShape(c.kind);
        gr::Reading reading = gr::Read(shape, c.text);
        // The kind prints as its enum number, and the text identifies the failing row.
        EXPECT_EQ(c.read, gr::Described(shape, reading)) << c.kind << " " << c.text;
        EXPECT_EQ(c.acceptable, gr::Acceptable(shape, reading)) << c.kind << " " << c.text;
    }
}

// SameValue asks whether the readings share a meaning. "1.5.10" means 1910 or 2010, and the 2010
// meaning matches 01.05.2010. A lone minus in an amount matches the empty text, which counts as 0.
// "123,456" has more decimals than the field's two, so it matches no value that "123,46" means.
TEST(GermanReadingOfFields, SameValueAcrossForms)
{
    gr::Shape date = gr::UsualShape(gr::Date), amount = gr::UsualShape(gr::Amount);
    EXPECT_TRUE(gr::SameValue(date, gr::Read(date, "1.5.10"), gr::Read(date, "01.05.2010")));
    EXPECT_FALSE(gr::SameValue(date, gr::Read(date, "27.3.2024"), gr::Read(date, "11.03.2024")));
    EXPECT_TRUE(gr::SameValue(amount, gr::Read(amount, "-"), gr::Read(amount, "")));
    EXPECT_FALSE(gr::SameValue(amount, gr::Read(amount, "123,456"), gr::Read(amount, "123,46")));
}
