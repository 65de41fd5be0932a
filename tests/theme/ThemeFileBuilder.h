#pragma once
// Builds the XML text of a theme file for the tests.
#include <string>
#include <vector>

class ThemeFileBuilder {
public:
    ThemeFileBuilder(const std::string& id, const std::string& name, const std::string& xtremeId = "1",
                     const std::string& htmlSubdirectory = "html");

    ThemeFileBuilder& Color(const std::string& id, const std::string& value);
    ThemeFileBuilder& Measure(const std::string& id, const std::string& value);
    ThemeFileBuilder& Font(const std::string& id, const std::string& family, const std::string& size,
                           const std::string& weight);
    // An element written as given into a section ("colors", "measures" or "fonts").
    ThemeFileBuilder& Raw(const std::string& section, const std::string& element);
    ThemeFileBuilder& WithoutHeader();

    std::string Xml() const;

private:
    std::string m_header;
    std::vector<std::string> m_colors;
    std::vector<std::string> m_measures;
    std::vector<std::string> m_fonts;
};
