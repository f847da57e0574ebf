#pragma once
// Answers the next modal dialog (or modal window) of type D from inside its own event loop: `doe`
// runs once the dialog shows and is expected to close it (a dialog it leaves open is rejected, a
// window closed, so the test goes on). The dialog is looked for on each turn of the event loop;
// destroying the object stops.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace kvp::test {

template <typename D> class BijModaal {
public:
    explicit BijModaal(std::function<void(D&)> doe) : doe_(std::move(doe)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialoog = qobject_cast<D*>(QApplication::activeModalWidget());
            if (!dialoog || !dialoog->isVisible())
                return;
            timer_.stop();
            gezien = true;
            doe_(*dialoog);
            if (!dialoog->isVisible())
                return;
            if constexpr (requires { dialoog->reject(); })
                dialoog->reject();
            else
                dialoog->close();
        });
        timer_.start();
    }
    bool gezien = false;

private:
    std::function<void(D&)> doe_;
    QTimer timer_;
};

} // namespace kvp::test
