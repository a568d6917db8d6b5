#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

// Runs `answer` on the modal window as soon as one is up, from the event loop
// of that window. A modal window the answer leaves open is closed after
// `timeoutMs` with a test failure, so a test can never hang on it; a modal
// window that never comes stops the waiting after the same time.
inline void whenModal(std::function<void(QWidget *)> answer, int timeoutMs = 5000)
{
    auto *poll = new QTimer;
    poll->setInterval(5);
    QElapsedTimer waited;
    waited.start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, timeoutMs, waited] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            if (waited.hasExpired(timeoutMs))
                poll->deleteLater();
            return;
        }
        poll->stop();
        poll->deleteLater();
        QPointer<QWidget> guarded(modal);
        answer(modal);
        QTimer::singleShot(timeoutMs, [guarded] {
            if (guarded && guarded->isVisible()) {
                ADD_FAILURE() << "modal window " << guarded->objectName().toStdString()
                              << " was left open";
                guarded->close();
            }
        });
    });
    poll->start();
}
