#pragma once
// Random theme files for the randomised model of the theme service: headers, colours in five
// forms, measures, fonts, other elements among them, texts with umlauts and markup characters,
// repeated sections and items, missing parts, values that cannot be read, in every encoding a
// theme file comes in, and now and then cut short or with bytes that are no UTF-8.
#include <random>
#include <string>

class ThemeGenerator
{
public:
    explicit ThemeGenerator(std::mt19937& random) : m_random(random) {}

    // A theme file's bytes; id is the header's identifier.
    std::string File(const std::string& id);
    // A number from low to high, both included.
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool Chance(int percent) { return Pick(1, 100) <= percent; }
    template <class T, size_t N>
    const T& OneOf(const T (&items)[N])
    {
        return items[Pick(0, (int)N - 1)];
    }

private:
    // The document in code page 1252 characters, without an XML declaration.
    std::string Document(const std::string& id);
    std::string Header(const std::string& id);
    std::string Colours();
    std::string Measures();
    std::string Fonts();
    std::string Item(const char* name, const std::string& content);
    std::string Identifier();
    std::string ColourText();
    std::string MeasureText();
    std::string Text(); // a short text of letters, umlauts and markup characters, escaped
    std::string Encoded(const std::string& document);

    std::mt19937& m_random;
};

// Characters written as XML escapes.
std::string EscapeXml(const std::string& text);
