#pragma once
// A clock the test drives: nu() reads it for the lifetime of the object, and it moves only when
// the test moves it, so rules about seconds do not depend on how fast a loaded machine runs.

#include "platform/datumtijd.h"

#include <QDateTime>

namespace kvp::test {

class ProefKlok {
public:
    explicit ProefKlok(const QDateTime& begin = QDateTime(QDate(2024, 3, 4), QTime(10, 0)))
        : tijd_(begin) {
        vorige_ = installeerKlok([this] { return tijd_; });
    }
    ~ProefKlok() { installeerKlok(vorige_); }
    ProefKlok(const ProefKlok&) = delete;
    ProefKlok& operator=(const ProefKlok&) = delete;

    /// Moves the clock on by a number of milliseconds.
    void verzet(qint64 ms) { tijd_ = tijd_.addMSecs(ms); }
    QDateTime tijd() const { return tijd_; }

private:
    QDateTime tijd_;
    Klok vorige_;
};

} // namespace kvp::test
