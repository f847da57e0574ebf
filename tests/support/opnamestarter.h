#pragma once
// A Starter that starts nothing and records every call in order, with the current folder at the
// moment of the call. Installed for its lifetime.

#include "platform/starter.h"

#include <QStringList>
#include <string>
#include <vector>

namespace kvp::test {

class OpnameStarter : public Starter {
public:
    struct Start {
        enum class Soort { winExec, shellOpen };
        Soort soort;
        std::string tekst;      ///< the command line or the name, as given (8-bit)
        std::string huidigeMap; ///< currentFolder() when the call was made
    };

    OpnameStarter() { vorige_ = installeerStarter(this); }
    ~OpnameStarter() override { installeerStarter(vorige_); }
    OpnameStarter(const OpnameStarter&) = delete;
    OpnameStarter& operator=(const OpnameStarter&) = delete;

    bool winExec(const std::string& commandLine) override;
    bool shellOpen(const std::string& name) override;

    std::vector<Start> starts;
    /// What every call answers: false plays a start that the system refused.
    bool gelukt = true;
    /// The calls as lines "winExec <text>" / "shellOpen <text>" (Windows-1252 decoded), for
    /// comparing in one go.
    QStringList regels() const;

private:
    Starter* vorige_ = nullptr;
};

} // namespace kvp::test
