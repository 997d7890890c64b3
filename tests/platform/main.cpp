#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <cstdio>
#include <cstring>

#include "platform/InstanceLock.h"
#include "platform/ProgramFolder.h"

namespace {

// Holds the lock until its standard input closes; says "held" once it has it.
int HoldInstanceLock() {
    if (!platform::InstanceLock::TryAcquire()) return 1;
    std::fputs("held\n", stdout);
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
    return 0;
}

// Takes the lock, starts a program that outlives it (as the text editor of the exported cart may)
// and ends at once; prints the program's process id.
int HoldAndStartLongerProgram() {
    if (!platform::InstanceLock::TryAcquire()) return 1;
    qint64 pid = 0;
    if (!QProcess::startDetached(QStringLiteral("sleep"), {QStringLiteral("60")}, QString(), &pid)) return 2;
    std::printf("%lld\n", static_cast<long long>(pid));
    return 0;
}

// 0 taken, 1 held by another process, 2 refused for any other reason.
int ProbeInstanceLock() {
    using platform::InstanceLock;
    switch (InstanceLock::Acquire()) {
    case InstanceLock::Result::Acquired:
        return 0;
    case InstanceLock::Result::HeldElsewhere:
        return 1;
    default:
        return 2;
    }
}

}  // namespace

// The instance-lock tests start this program again as other copies: "--instance-lock-probe" takes
// the lock and reports through the exit code (0 taken, 1 held by another process, 2 refused);
// "--instance-lock-hold" keeps it until told to end; "--instance-lock-start-program" starts a
// program that outlives it. "--program-folder" prints the program folder found before any
// application object exists.
int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--instance-lock-probe") == 0) return ProbeInstanceLock();
        if (std::strcmp(argv[i], "--instance-lock-hold") == 0) return HoldInstanceLock();
        if (std::strcmp(argv[i], "--instance-lock-start-program") == 0) return HoldAndStartLongerProgram();
        if (std::strcmp(argv[i], "--program-folder") == 0) {
            std::fputs(platform::ProgramFolder::Path().toLocal8Bit().constData(), stdout);
            return 0;
        }
    }

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
