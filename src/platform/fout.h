#pragma once
// The one error hierarchy of the model and platform layers. Every error carries a message fit
// to show to the user; a command handler catches it at its boundary and shows it once.

#include <QString>
#include <stdexcept>
#include <string>

namespace kvp {

class Fout : public std::runtime_error {
public:
    explicit Fout(const QString& melding) : std::runtime_error(melding.toStdString()) {}
    /// The message as the user sees it.
    QString melding() const { return QString::fromUtf8(what()); }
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
