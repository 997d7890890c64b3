/*
 * Logs files and addresses in one list, in call order, and opens nothing.
 */
#include "platform/testing/RecordingShell.h"

namespace platform {

RecordingShell::RecordingShell() { Install(this); }

RecordingShell::~RecordingShell() {
    if (&Current() == this) Install(nullptr);
}

bool RecordingShell::OpenFile(const QString& name) {
    m_opens.push_back({Kind::File, name});
    // The request is recorded even when the preset result is false.
    return m_result;
}

bool RecordingShell::OpenAddress(const QString& address) {
    m_opens.push_back({Kind::Address, address});
    return m_result;
}

}  // namespace platform
