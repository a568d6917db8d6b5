#pragma once

#include "core/Prompter.h"

#include <QList>
#include <QStringList>

// Records every message and answers from a queue (OK when the queue is empty).
class FakePrompter : public Prompter
{
public:
    ModalResult ask(const QString &text, int kind) override
    {
        texts << text;
        kinds << kind;
        return answers.isEmpty() ? ModalResult::mrOK : answers.takeFirst();
    }

    QStringList texts;
    QList<int> kinds;
    QList<ModalResult> answers;
};
