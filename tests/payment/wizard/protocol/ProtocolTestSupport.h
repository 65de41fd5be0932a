#pragma once
// Helpers of the result dialog tests: files as bytes, text reports as lines, the rows of an
// HTML report's table as cell texts.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "framework.h"

std::string LeseBytes(const std::string& pfad);
void SchreibeBytes(const std::string& pfad, const std::string& bytes);
// The lines of a text with CR LF ends; a lone CR or LF makes the split fail the test.
std::vector<std::string> CrLfZeilen(const std::string& text);
// Every <tr> of the HTML text as the texts of its cells (tags removed, entities of the
// code page resolved, blanks collapsed).
std::vector<std::vector<std::string>> HtmlTabelle(const std::string& html);
// The HTML text without tags, blanks collapsed.
std::string HtmlText(const std::string& html);
