/*
 * Stands in for message boxes without blocking: calls are logged in order, and questions take
 * their answer from a queue first, then from the default.
 */
#include "platform/testing/RecordingMessageBoxes.h"

namespace platform {

RecordingMessageBoxes::RecordingMessageBoxes() { Install(this); }

RecordingMessageBoxes::~RecordingMessageBoxes() {
    if (&Current() == this) Install(nullptr);
}

void RecordingMessageBoxes::Inform(const QString& text, const QString& caption) {
    m_boxes.push_back({text, caption, Kind::Inform, nullptr, false});
}

bool RecordingMessageBoxes::AskYesNo(const QString& text, const QString& caption, QWidget* owner) {
    // Visibility is sampled now because the owner may be hidden or destroyed before a test looks;
    // a null owner records false.
    m_boxes.push_back({text, caption, Kind::YesNo, owner, owner && owner->isVisible()});
    if (m_answers.empty()) return m_defaultAnswer;
    const bool answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void RecordingMessageBoxes::QueueAnswers(std::initializer_list<bool> answers) {
    // Appends behind answers still waiting: true queued, then false, answers Yes, then No.
    m_answers.insert(m_answers.end(), answers.begin(), answers.end());
}

QStringList RecordingMessageBoxes::Texts() const {
    QStringList texts;
    for (const Box& box : m_boxes) texts << box.text;
    return texts;
}

// The default answer survives this.
void RecordingMessageBoxes::Clear() {
    m_boxes.clear();
    m_answers.clear();
}

}  // namespace platform
