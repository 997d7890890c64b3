#pragma once
#include <QString>
#include <vector>

#include "platform/Shell.h"

namespace platform {

// Test double of the shell: installs itself for its lifetime and records what was opened.
class RecordingShell : public Shell {
public:
    enum class Kind { File, Address };
    struct Opened {
        Kind kind;
        QString target;  // as the caller gave it
    };

    RecordingShell();
    ~RecordingShell() override;
    RecordingShell(const RecordingShell&) = delete;
    RecordingShell& operator=(const RecordingShell&) = delete;

    bool OpenFile(const QString& name) override;
    bool OpenAddress(const QString& address) override;

    // What the opening calls report; true unless set.
    void SetResult(bool result) { m_result = result; }
    const std::vector<Opened>& Opens() const { return m_opens; }

private:
    std::vector<Opened> m_opens;
    bool m_result = true;
};

}  // namespace platform
