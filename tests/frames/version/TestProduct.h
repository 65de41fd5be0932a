#pragma once
// A tiny Windows Installer product of the tests' own: a package with a product code, name and
// version and one empty feature, built with the installer's database functions, installed for
// the test and removed again.
#include <string>

class TestProduct {
public:
    // Builds the package in the temporary folder and installs it; Installed() tells success.
    TestProduct(const char* productCode, const char* version);
    ~TestProduct();
    bool Installed() const { return m_installed; }
    const std::string& Error() const { return m_error; }

private:
    bool Build();
    std::string m_code;
    std::string m_version;
    std::string m_package;
    std::string m_error;
    bool m_installed;
};
