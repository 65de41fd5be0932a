#pragma once
// The online-banking stand-ins for the sheet tests: the transaction processing with the account
// manager, the online object and the transaction database, registered while the object lives
// (one test at a time across processes: the registrations and the installation folder are
// machine-wide), with the installation folder in the test's directory and every steering
// variable cleared before and after.
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "StandinRegistration.h"

class OnlineStandins {
public:
    explicit OnlineStandins(const std::string& ordner);
    ~OnlineStandins();
    OnlineStandins(const OnlineStandins&) = delete;
    OnlineStandins& operator=(const OnlineStandins&) = delete;

    // Registered and steered by a folder of the test's own.
    bool Bereit() const { return m_bereit; }
    // The installation's online accounts (bank code, account number).
    void Liste(const std::vector<std::pair<long, std::string>>& konten) const;
    bool Gelistet(long blz, const std::string& konto) const;

private:
    std::string m_ordner;
    std::unique_ptr<StandinLock> m_lock;
    bool m_bereit = false;
};
