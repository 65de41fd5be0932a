/*
 * Builds a minimal Windows Installer package in the temporary folder through the installer's
 * database API and installs it silently for a test, uninstalling it when the object is destroyed.
 * The constructor names the file, calls Build and installs only after a successful build. Build
 * creates the tables, then fills the properties, one directory, one feature and the execute
 * sequence, writes the summary information and commits. m_installed decides whether the destructor
 * uninstalls, and m_error names the step that failed.
 */
#include "TestProduct.h"
#include <windows.h>
#include <msi.h>
#include <msiquery.h>

namespace {
// Table schemas that Build executes in this order before any INSERT, because each INSERT needs its
// table to exist; Property is keyed by name, so inserting the same name twice fails.
const char* const kTables[] = {
    "CREATE TABLE `Property` (`Property` CHAR(72) NOT NULL, `Value` CHAR(0) NOT NULL LOCALIZABLE PRIMARY KEY `Property`)",
    "CREATE TABLE `Feature` (`Feature` CHAR(38) NOT NULL, `Feature_Parent` CHAR(38), `Title` CHAR(64) LOCALIZABLE, "
    "`Description` CHAR(255) LOCALIZABLE, `Display` SHORT, `Level` SHORT NOT NULL, `Directory_` CHAR(72), "
    "`Attributes` SHORT NOT NULL PRIMARY KEY `Feature`)",
    "CREATE TABLE `Directory` (`Directory` CHAR(72) NOT NULL, `Directory_Parent` CHAR(72), `DefaultDir` CHAR(255) "
    "NOT NULL LOCALIZABLE PRIMARY KEY `Directory`)",
    "CREATE TABLE `InstallExecuteSequence` (`Action` CHAR(72) NOT NULL, `Condition` CHAR(255), `Sequence` SHORT "
    "PRIMARY KEY `Action`)",
};

// Runs one SQL statement on its own view and closes the view whatever the outcome; it returns
// false if the view cannot be opened or the execution fails.
bool Run(MSIHANDLE db, const std::string& sql)
{
    MSIHANDLE view = 0;
    if (MsiDatabaseOpenViewA(db, sql.c_str(), &view) != ERROR_SUCCESS) return false;
    UINT result = MsiViewExecute(view, 0);
    MsiCloseHandle(view);
    return result == ERROR_SUCCESS;
}
} // namespace

TestProduct::TestProduct(const char* productCode, const char* version)
    : m_code(productCode), m_version(version), m_installed(false)
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    // The process id in the name keeps test processes running at the same time from writing the
    // same package file.
    m_package = std::string(temp) + "QvTestProduct" + std::to_string(GetCurrentProcessId()) + ".msi";
    // On a failed build m_error is already set and m_installed stays false, so the destructor only
    // deletes the file.
    if (!Build()) return;
    // Switches off the installer's user interface, so the install runs with no window for a user
    // to answer.
    MsiSetInternalUI(INSTALLUILEVEL_NONE, NULL);
    UINT result = MsiInstallProductA(m_package.c_str(), "REBOOT=ReallySuppress");
    m_installed = result == ERROR_SUCCESS;
    if (!m_installed) m_error = "MsiInstallProduct " + std::to_string(result);
}

TestProduct::~TestProduct()
{
    // The product is removed only if this object installed it, by setting the whole product to
    // absent through its product code.
    if (m_installed) MsiConfigureProductA(m_code.c_str(), INSTALLLEVEL_DEFAULT, INSTALLSTATE_ABSENT);
    DeleteFileA(m_package.c_str());
}

bool TestProduct::Build()
{
    MSIHANDLE db = 0;
    // Removes any leftover file first, because MSIDBOPEN_CREATE builds a fresh database at this
    // path.
    DeleteFileA(m_package.c_str());
    if (MsiOpenDatabaseA(m_package.c_str(), MSIDBOPEN_CREATE, &db) != ERROR_SUCCESS) {
        m_error = "MsiOpenDatabase";
        return false;
    }
    bool ok = true;
    // Each later step runs only while ok is still true, so the first failed statement stops the
    // rest of the build.
    for (const char* table : kTables)
        ok = ok && Run(db, table);
    const std::pair<const char*, std::string> properties[] = {
        {"ProductCode", m_code},
        {"ProductVersion", m_version},
        {"ProductName", "Quorvel Testprodukt"},
        {"Manufacturer", "Quorvel"},
        {"ProductLanguage", "1031"},
        {"UpgradeCode", "{0E5A2A6D-1C3B-4D8E-9F10-2A3B4C5D6E7F}"},
    };
    for (const auto& p : properties)
        ok = ok && Run(db, "INSERT INTO `Property` (`Property`, `Value`) VALUES ('" + std::string(p.first) + "', '" +
                               p.second + "')");
    ok = ok && Run(db, "INSERT INTO `Directory` (`Directory`, `Directory_Parent`, `DefaultDir`) VALUES "
                       "('TARGETDIR', '', 'SourceDir')");
    ok = ok && Run(db, "INSERT INTO `Feature` (`Feature`, `Feature_Parent`, `Title`, `Description`, `Display`, "
                       "`Level`, `Directory_`, `Attributes`) VALUES ('Haupt', '', 'Haupt', '', 1, 1, 'TARGETDIR', 0)");
    const std::pair<const char*, int> actions[] = {
        {"CostInitialize", 800},     {"FileCost", 900},         {"CostFinalize", 1000},
        {"InstallValidate", 1400},   {"InstallInitialize", 1500}, {"ProcessComponents", 1600},
        {"RegisterProduct", 6100},   {"PublishFeatures", 6300}, {"PublishProduct", 6400},
        {"InstallFinalize", 6600},
    };
    // No Condition is inserted, so each action runs unconditionally, in ascending order of its
    // sequence number, from 800 up to 6600.
    for (const auto& a : actions)
        ok = ok && Run(db, "INSERT INTO `InstallExecuteSequence` (`Action`, `Sequence`) VALUES ('" +
                               std::string(a.first) + "', " + std::to_string(a.second) + ")");
    MSIHANDLE summary = 0;
    // The 20 is the number of summary properties that may be updated through this handle.
    if (ok && MsiGetSummaryInformationA(db, NULL, 20, &summary) == ERROR_SUCCESS) {
        MsiSummaryInfoSetPropertyA(summary, PIDSI_TEMPLATE, VT_LPSTR, 0, NULL, "Intel;1031");
        MsiSummaryInfoSetPropertyA(summary, PIDSI_REVNUMBER, VT_LPSTR, 0, NULL, "{7C1D2E3F-4A5B-4C6D-8E9F-0A1B2C3D4E5F}");
        MsiSummaryInfoSetPropertyA(summary, PIDSI_PAGECOUNT, VT_I4, 200, NULL, NULL);
        MsiSummaryInfoSetPropertyA(summary, PIDSI_WORDCOUNT, VT_I4, 2, NULL, NULL);
        MsiSummaryInfoSetPropertyA(summary, PIDSI_TITLE, VT_LPSTR, 0, NULL, "Installation Database");
        ok = MsiSummaryInfoPersist(summary) == ERROR_SUCCESS;
        MsiCloseHandle(summary);
    }
    // The commit happens only if every earlier step succeeded; the handle is closed either way.
    ok = ok && MsiDatabaseCommit(db) == ERROR_SUCCESS;
    MsiCloseHandle(db);
    if (!ok) m_error = "building the package";
    return ok;
}
