#include "ThemeFileBuilder.h"

namespace {

std::string Section(const std::string& name, const std::vector<std::string>& items)
{
    std::string xml = "  <" + name + ">\n";
    for (const std::string& item : items)
        xml += "    " + item + "\n";
    return xml + "  </" + name + ">\n";
}

} // namespace

ThemeFileBuilder::ThemeFileBuilder(const std::string& id, const std::string& name, const std::string& xtremeId,
                                   const std::string& htmlSubdirectory)
    : m_header("  <header><id>" + id + "</id><name>" + name + "</name><xtremeid>" + xtremeId +
               "</xtremeid><htmlsubdirectory>" + htmlSubdirectory + "</htmlsubdirectory></header>\n")
{
}

ThemeFileBuilder& ThemeFileBuilder::Color(const std::string& id, const std::string& value)
{
    m_colors.push_back("<color id=\"" + id + "\" name=\"c" + id + "\">" + value + "</color>");
    return *this;
}

ThemeFileBuilder& ThemeFileBuilder::Measure(const std::string& id, const std::string& value)
{
    m_measures.push_back("<measure id=\"" + id + "\" name=\"m" + id + "\">" + value + "</measure>");
    return *this;
}

ThemeFileBuilder& ThemeFileBuilder::Font(const std::string& id, const std::string& family, const std::string& size,
                                         const std::string& weight)
{
    m_fonts.push_back("<font id=\"" + id + "\" name=\"f" + id + "\"><family>" + family + "</family><size>" + size +
                      "</size><weight>" + weight + "</weight></font>");
    return *this;
}

ThemeFileBuilder& ThemeFileBuilder::Raw(const std::string& section, const std::string& element)
{
    std::vector<std::string>& items = section == "colors" ? m_colors : section == "measures" ? m_measures : m_fonts;
    items.push_back(element);
    return *this;
}

ThemeFileBuilder& ThemeFileBuilder::WithoutHeader()
{
    m_header.clear();
    return *this;
}

std::string ThemeFileBuilder::Xml() const
{
    return "<?xml version=\"1.0\"?>\n<QvTheme>\n" + m_header + Section("colors", m_colors) +
           Section("measures", m_measures) + Section("fonts", m_fonts) + "</QvTheme>\n";
}
