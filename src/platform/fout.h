#pragma once
// The one error hierarchy of the model and platform layers. Every error carries a message fit
// to show to the user, and may carry technical detail (the system's own error text, a field and
// its byte position) that the window keeps behind "details" and the command-line tool prints; a
// command handler catches it at its boundary and shows it once.

#include <QString>
#include <stdexcept>
#include <string>

namespace kvp {

class Fout : public std::runtime_error {
public:
    explicit Fout(const QString& melding, const QString& details = {})
        : std::runtime_error(melding.toStdString()), details_(details) {}
    /// The message as the user sees it.
    QString melding() const { return QString::fromUtf8(what()); }
    /// Technical detail for whoever looks further; may be empty.
    QString details() const { return details_; }

private:
    QString details_;
};

/// A file or memory buffer could not be read, or what was read is damaged.
class LeesFout : public Fout {
public:
    using Fout::Fout;
};

/// A file could not be created or written.
class SchrijfFout : public Fout {
public:
    using Fout::Fout;
};

/// A file or folder could not be found or opened, or a folder could not be made current.
class BestandFout : public Fout {
public:
    using Fout::Fout;
};

/// The user cancelled long work; what it was changing is as it was before.
class AfgebrokenFout : public Fout {
public:
    AfgebrokenFout() : Fout(QStringLiteral("Afgebroken.")) {}
};

} // namespace kvp
