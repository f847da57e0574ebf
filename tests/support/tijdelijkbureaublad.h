#pragma once
// A fresh user account for tests of the desktop: a temporary HOME with XDG_DATA_HOME and
// XDG_CONFIG_HOME inside it, nothing made in it yet, and the session as on a freshly installed
// machine without one: no display, no session bus, no desktop named, the default system data
// folders, no Wine prefix and no Wine chosen. Everything is restored when the object goes.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace kvp::test {

class TijdelijkBureaublad {
public:
    TijdelijkBureaublad();
    ~TijdelijkBureaublad();
    TijdelijkBureaublad(const TijdelijkBureaublad&) = delete;
    TijdelijkBureaublad& operator=(const TijdelijkBureaublad&) = delete;

    bool isGeldig() const { return map_.isValid(); }
    QString home() const { return map_.path(); }
    QString dataMap() const { return home() + QStringLiteral("/.local/share"); }
    QString configMap() const { return home() + QStringLiteral("/.config"); }

    /// Sets an environment variable until the object goes (an empty value unsets it).
    void zet(const char* naam, const QByteArray& waarde);

    /// Runs a desktop tool to its end with this environment; the exit code and the standard
    /// output (trimmed) and error. Code -1 when the tool cannot be started.
    struct Uitkomst {
        int code = -1;
        QString uit;
        QString fout;
    };
    static Uitkomst draai(const QString& programma, const QStringList& argumenten);

private:
    QTemporaryDir map_;
    QList<QPair<QByteArray, QByteArray>> oud_;
};

} // namespace kvp::test
