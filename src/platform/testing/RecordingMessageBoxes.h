#pragma once
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <initializer_list>
#include <vector>

#include "platform/MessageBoxes.h"

namespace platform {

// Test double of the message boxes: installs itself for its lifetime, records every box and
// answers Yes/No questions from a queue set up before the action (the default answer once the
// queue is empty).
class RecordingMessageBoxes : public MessageBoxes {
public:
    enum class Kind { Inform, YesNo };
    struct Box {
        QString text;
        QString caption;
        Kind kind;
        QPointer<QWidget> owner;
        // Whether the owner was on screen while the box was up.
        bool ownerVisible = false;
    };

    RecordingMessageBoxes();
    ~RecordingMessageBoxes() override;
    RecordingMessageBoxes(const RecordingMessageBoxes&) = delete;
    RecordingMessageBoxes& operator=(const RecordingMessageBoxes&) = delete;

    void Inform(const QString& text, const QString& caption) override;
    bool AskYesNo(const QString& text, const QString& caption, QWidget* owner = nullptr) override;

    // Answers for the next questions, in order (true = Yes).
    void QueueAnswers(std::initializer_list<bool> answers);
    // The answer once the queue is empty; No unless set.
    void SetDefaultAnswer(bool yes) { m_defaultAnswer = yes; }

    const std::vector<Box>& Boxes() const { return m_boxes; }
    // The texts of the boxes shown, in order.
    QStringList Texts() const;
    // Answers still queued.
    int PendingAnswers() const { return static_cast<int>(m_answers.size()); }
    void Clear();

private:
    std::vector<Box> m_boxes;
    std::deque<bool> m_answers;
    bool m_defaultAnswer = false;
};

}  // namespace platform
