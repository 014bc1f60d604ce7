// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Ternio developers
// The game window's quit question: from each of its states, what a close request, the later call
// a refused request asks for, Quit and each answer do, with a box open over the window or not.
#include <QtTest>

#include "ui/windows/QuitQuestion.h"

using namespace ternio;
using State = QuitQuestion::State;

namespace {

// Brings a new question to the state through the window's own inputs.
QuitQuestion From(State state) {
    QuitQuestion question;
    switch (state) {
        case State::Unasked:
            break;
        case State::Waiting:
            static_cast<void>(question.CloseRequested(false));
            break;
        case State::Confirmed:
            static_cast<void>(question.QuitPressed(false));
            static_cast<void>(question.Answered(true));
            break;
    }
    return question;
}

QString Apply(QuitQuestion& question, const QString& input) {
    if (input == "close" || input == "close over a box") {
        switch (question.CloseRequested(input == "close over a box")) {
            case QuitQuestion::CloseRequest::Grant:
                return QStringLiteral("grant");
            case QuitQuestion::CloseRequest::Refuse:
                return QStringLiteral("refuse");
            case QuitQuestion::CloseRequest::RefuseAndAskLater:
                return QStringLiteral("refuse, ask later");
        }
    }
    if (input == "later call") {
        return question.AskLaterStillWanted() ? QStringLiteral("ask") : QStringLiteral("nothing");
    }
    if (input == "quit" || input == "quit over a box") {
        return question.QuitPressed(input == "quit over a box") ? QStringLiteral("ask")
                                                                : QStringLiteral("nothing");
    }
    if (input == "yes" || input == "no") {
        return question.Answered(input == "yes") ? QStringLiteral("close") : QStringLiteral("stay");
    }
    return QStringLiteral("unknown input ") + input;
}

}  // namespace

Q_DECLARE_METATYPE(QuitQuestion::State)

class QuitQuestionTest : public QObject {
    Q_OBJECT

  private slots:
    void eachInputFromEachState_data();
    void eachInputFromEachState();
    void manyRequestsMakeOneQuestion_data();
    void manyRequestsMakeOneQuestion();
};

void QuitQuestionTest::eachInputFromEachState_data() {
    QTest::addColumn<State>("from");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<State>("to");

    // Nothing asked yet, or answered No.
    QTest::newRow("unasked: close") << State::Unasked << "close"
                                    << "refuse, ask later" << State::Waiting;
    QTest::newRow("unasked: close over a box") << State::Unasked << "close over a box"
                                               << "refuse" << State::Unasked;
    QTest::newRow("unasked: later call") << State::Unasked << "later call"
                                         << "nothing" << State::Unasked;
    QTest::newRow("unasked: quit") << State::Unasked << "quit"
                                   << "ask" << State::Unasked;
    QTest::newRow("unasked: quit over a box") << State::Unasked << "quit over a box"
                                              << "nothing" << State::Unasked;
    QTest::newRow("unasked: yes") << State::Unasked << "yes"
                                  << "close" << State::Confirmed;
    QTest::newRow("unasked: no") << State::Unasked << "no"
                                 << "stay" << State::Unasked;

    // A close request has asked for the question.
    QTest::newRow("waiting: close") << State::Waiting << "close"
                                    << "refuse" << State::Waiting;
    QTest::newRow("waiting: close over a box") << State::Waiting << "close over a box"
                                               << "refuse" << State::Waiting;
    QTest::newRow("waiting: later call") << State::Waiting << "later call"
                                         << "ask" << State::Waiting;
    QTest::newRow("waiting: quit") << State::Waiting << "quit"
                                   << "ask" << State::Waiting;
    QTest::newRow("waiting: quit over a box") << State::Waiting << "quit over a box"
                                              << "nothing" << State::Unasked;
    QTest::newRow("waiting: yes") << State::Waiting << "yes"
                                  << "close" << State::Confirmed;
    QTest::newRow("waiting: no") << State::Waiting << "no"
                                 << "stay" << State::Unasked;

    // Answered Yes: the close that follows goes through, unless a box is still open.
    QTest::newRow("confirmed: close") << State::Confirmed << "close"
                                      << "grant" << State::Confirmed;
    QTest::newRow("confirmed: close over a box") << State::Confirmed << "close over a box"
                                                 << "refuse" << State::Confirmed;
    QTest::newRow("confirmed: later call") << State::Confirmed << "later call"
                                           << "nothing" << State::Confirmed;
    QTest::newRow("confirmed: quit over a box") << State::Confirmed << "quit over a box"
                                                << "nothing" << State::Confirmed;
}

void QuitQuestionTest::eachInputFromEachState() {
    QFETCH(State, from);
    QFETCH(QString, input);
    QFETCH(QString, outcome);
    QFETCH(State, to);
    QuitQuestion question = From(from);
    QCOMPARE(question.Current(), from);
    QCOMPARE(Apply(question, input), outcome);
    QCOMPARE(question.Current(), to);
}

// Runs of inputs as the window meets them; each outcome in turn, joined by "; ".
void QuitQuestionTest::manyRequestsMakeOneQuestion_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("outcomes");
    QTest::newRow("three close requests before the question")
        << QStringList{"close", "close", "close", "later call", "quit", "no"}
        << "refuse, ask later; refuse; refuse; ask; ask; stay";
    // Quit is pressed before the later call comes; the call comes while the question is open.
    QTest::newRow("a close request, then Quit")
        << QStringList{"close", "quit", "quit over a box", "no", "later call"}
        << "refuse, ask later; ask; nothing; stay; nothing";
    QTest::newRow("No, then another close request asks again")
        << QStringList{"close", "later call", "quit", "no", "close", "later call"}
        << "refuse, ask later; ask; ask; stay; refuse, ask later; ask";
    QTest::newRow("Yes, then the window closes")
        << QStringList{"close", "later call", "quit", "yes", "close"}
        << "refuse, ask later; ask; ask; close; grant";
}

void QuitQuestionTest::manyRequestsMakeOneQuestion() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, outcomes);
    QuitQuestion question;
    QStringList seen;
    for (const QString& input : inputs) {
        seen << Apply(question, input);
    }
    QCOMPARE(seen.join(QStringLiteral("; ")), outcomes);
}

QTEST_GUILESS_MAIN(QuitQuestionTest)
#include "tst_quitquestion.moc"
