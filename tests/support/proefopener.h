#pragma once
// The desktop's opener of a test itself ("xdg-open"), first on the search path for the lifetime
// of the object: it writes down what it is asked to open and ends with the given code (and, when
// that is not 0, the message of a desktop without a program for it). The program watches the
// real opener the same way, so a test sees what reached the desktop and what came back.

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace kvp::test {

class ProefOpener {
public:
    explicit ProefOpener(int code = 0) : oudPad_(qgetenv("PATH")) {
        QFile script(map_.filePath(QStringLiteral("xdg-open")));
        if (!script.open(QIODevice::WriteOnly))
            qFatal("the test's opener cannot be written");
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n"
                                    "[ %2 -ne 0 ] && echo 'xdg-open: no method available' >&2\n"
                                    "exit %2\n")
                         .arg(verslag(), QString::number(code))
                         .toLocal8Bit());
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
        qputenv("PATH", map_.path().toLocal8Bit() + ':' + oudPad_);
    }
    ~ProefOpener() { qputenv("PATH", oudPad_); }
    ProefOpener(const ProefOpener&) = delete;
    ProefOpener& operator=(const ProefOpener&) = delete;

    /// What the openers started so far were asked to open, in the order they wrote it, once each
    /// has ended (waiting for them, not for a time).
    QStringList geopend() const {
        for (QProcess* p : QCoreApplication::instance()->findChildren<QProcess*>())
            if (p->state() != QProcess::NotRunning)
                p->waitForFinished(-1);
        QCoreApplication::processEvents();
        QFile f(verslag());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QString verslag() const { return map_.filePath(QStringLiteral("geopend.txt")); }
    QTemporaryDir map_;
    QByteArray oudPad_;
};

} // namespace kvp::test
