#pragma once

#include <QString>

// The result of a touch message box, with the names the screens compare against.
enum class ModalResult { mrOK, mrNO, mrCancel };

inline QString modalResultText(ModalResult r)
{
    switch (r) {
    case ModalResult::mrOK: return QStringLiteral("mrOK");
    case ModalResult::mrNO: return QStringLiteral("mrNO");
    case ModalResult::mrCancel: return QStringLiteral("mrCancel");
    }
    return QStringLiteral("mrOK");
}

// Message box kinds: 1 OK/Cancel, 2 OK, 3 OK closing by itself, 4 Yes/Cancel/No.
// Any other kind behaves as kind 2.
namespace MsgKind {
constexpr int OkCancel = 1;
constexpr int Ok = 2;
constexpr int AutoClose = 3;
constexpr int YesCancelNo = 4;
}

// Shows a message to the user and returns the button pressed. The till uses the
// touch message box; tests script the answers.
class Prompter
{
public:
    virtual ~Prompter() = default;
    virtual ModalResult ask(const QString &text, int kind) = 0;

    // Answers every message with OK without showing it: the prompter of a
    // terminal that was given none.
    static Prompter &silent()
    {
        class Silent : public Prompter
        {
        public:
            ModalResult ask(const QString &, int) override { return ModalResult::mrOK; }
        };
        static Silent prompter;
        return prompter;
    }
};
