/*
 * Checks which folder SystemFolder picks and how private it must be, and that InstanceLock admits
 * one running copy of the program per folder. Tests of the folder set variables through
 * Environment and call SystemFolder in this process. Tests of the lock mostly start further copies
 * of this test program with a mode argument and read the outcome from their exit code or output,
 * since a lock between processes shows only from another process. The last test takes the lock in
 * this process itself, in a folder of its own.
 */
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <memory>

#include "platform/InstanceLock.h"
#include "platform/SystemFolder.h"

using platform::SystemFolder;

namespace {

// Sets environment variables for one test and puts the old values back afterwards.
class Environment {
public:
    // A null saved value means the variable was not set, so it is removed again instead of being
    // left behind with no text.
    ~Environment() {
        for (const auto& [name, value] : m_saved) {
            if (value.isNull())
                qunsetenv(name.constData());
            else
                qputenv(name.constData(), value);
        }
    }

    // The old value is saved before the change. A null value unsets the variable; any other is
    // stored as UTF-8.
    void Set(const char* name, const QString& value) {
        Save(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value.toUtf8());
    }

private:
    // Only the first value met for a name is kept. If HOME was /a and a test sets /b and then /c,
    // the second call finds HOME saved already, so /a comes back at the end and not /b.
    void Save(const char* name) {
        for (const auto& saved : m_saved)
            if (saved.first == name) return;
        m_saved.emplace_back(name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
    }

    std::vector<std::pair<QByteArray, QByteArray>> m_saved;
};

int ProbeInAnotherProcess(const QString& systemFolder);

// The mask drops the file type but keeps the set-id and sticky bits, so a match with 0700 rules
// those out too. A failed stat gives -1, which equals no mode.
int ModeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

TEST(SystemFolder, ChosenFromTheEnvironmentAndMadePrivate) {
    QTemporaryDir root;
    const QString override = root.filePath(QStringLiteral("override"));
    const QString cache = root.filePath(QStringLiteral("cache"));
    const QString home = root.filePath(QStringLiteral("home"));
    const QString homeCache = home + QStringLiteral("/.cache/pravello/");
    struct Case {
        const char* name;
        QString systemDir, cacheDir;
        QString expected;
    };
    // The order of choice is the override, used as it stands with one slash at the end, then an
    // absolute cache folder with /pravello/ added, then .cache/pravello/ under the home.
    const Case cases[] = {
        {"override wins", override, cache, override + QStringLiteral("/")},
        {"override with trailing slash", override + QStringLiteral("/"), QString(), override + QStringLiteral("/")},
        {"cache folder", QString(), cache, cache + QStringLiteral("/pravello/")},
        {"empty cache variable", QString(), QStringLiteral(""), homeCache},
        {"relative cache folder", QString(), QStringLiteral("relative/cache"), homeCache},
        {"home cache", QString(), QString(), homeCache},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so the variables are back to their old values before the next
        // one starts.
        Environment environment;
        environment.Set("PRAVELLO_SYSTEM_DIR", c.systemDir);
        environment.Set("XDG_CACHE_HOME", c.cacheDir);
        // A RAM file system under the runtime folder must not hold the catalogue's copy.
        environment.Set("XDG_RUNTIME_DIR", root.filePath(QStringLiteral("run")));
        environment.Set("HOME", home);
        // Several cases expect the same folder, so it is removed first; otherwise one made by an
        // earlier case would hide that Path did not create it.
        QDir(c.expected).removeRecursively();

        // Path both names the folder and makes it, with its missing parents. The cases share one
        // process, so the answer has to follow the environment at each call.
        EXPECT_EQ(SystemFolder::Path(), c.expected);
        EXPECT_TRUE(QFileInfo(c.expected).isDir());
        EXPECT_EQ(ModeOf(c.expected), 0700);
    }
}

TEST(SystemFolder, ExistingFolderIsNarrowedToTheUser) {
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // With 0755 others can read the folder but not write to it, so nobody else can have put
    // anything in, and narrowing it is enough.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    Environment environment;
    environment.Set("PRAVELLO_SYSTEM_DIR", folder);
    EXPECT_EQ(SystemFolder::Path(), folder + QStringLiteral("/"));
    EXPECT_EQ(ModeOf(folder), 0700);
    EXPECT_EQ(SystemFolder::Check(), SystemFolder::State::Usable);
}

// Others may have put links into a folder they can write to, or that is theirs: narrowing it now
// would not take them out, so it is refused as it stands.
TEST(SystemFolder, AFolderOthersCanWriteToOrAnotherUsersIsRefused) {
    // In 0703 the last digit is write (2) plus enter (1) for others, with nothing for the group.
    // The last case has a private mode, so only its owner can be the reason for refusal.
    const struct {
        const char* name;
        int mode;
        bool foreign;
    } cases[] = {{"writable by all", 0777, false},
                 {"writable by the group", 0770, false},
                 {"writable by others", 0703, false},
                 {"another user's", 0700, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("shared"));
        const QByteArray path = QFile::encodeName(folder);
        ASSERT_TRUE(QDir().mkdir(folder));
        // Set by chmod because mkdir is subject to the umask: with umask 022 a folder asked for as
        // 0777 would come out as 0755.
        ASSERT_EQ(::chmod(path.constData(), static_cast<mode_t>(c.mode)), 0);
        // Root gives the folder to a different user; anyone else tries to give it to root, which
        // the system refuses, and the case is skipped. A group of -1 leaves the group as it is.
        if (c.foreign && ::chown(path.constData(), ::geteuid() == 0 ? 65534 : 0, static_cast<gid_t>(-1)) != 0) {
            std::printf("(not run: only root hands a folder to another user)\n");
            continue;
        }
        Environment environment;
        environment.Set("PRAVELLO_SYSTEM_DIR", folder);
        EXPECT_EQ(SystemFolder::Check(), SystemFolder::State::NotPrivate);
        EXPECT_EQ(ModeOf(folder), c.mode) << "the folder was changed";
        EXPECT_EQ(ProbeInAnotherProcess(folder), 2) << "the lock was taken in the folder";
        EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/4Y207KVQ70")));
    }
}

// Without HOME (a service, a cron job, su without -) the home comes from the password database,
// never the root of the file system.
TEST(SystemFolder, WithoutHomeTheHomeOfTheUserIsTaken) {
    // The lookup returns null for a user without an entry, so the test stops before pw_dir is
    // read.
    const struct passwd* user = ::getpwuid(::geteuid());
    ASSERT_TRUE(user && user->pw_dir);
    for (const QString& home : {QString(), QStringLiteral(""), QStringLiteral("relative/home")}) {
        SCOPED_TRACE(home.isNull() ? "unset" : home.toStdString());
        Environment environment;
        environment.Set("HOME", home);
        EXPECT_EQ(SystemFolder::Home(), QFile::decodeName(user->pw_dir));
    }
}

// A folder that cannot be made and a link planted where the lock goes: the lock is refused,
// never taken through the link, and nothing appears where the link points.
TEST(InstanceLock, IsRefusedWhereItCannotBeTakenSafely) {
    QTemporaryDir root;
    const QString blocker = root.filePath(QStringLiteral("file"));
    QFile(blocker).open(QIODevice::WriteOnly);
    // No folder can be made below a regular file, not even by root, so this case does not depend
    // on who runs the test. Code 2 is kept apart from 1, which a probe gives while another copy
    // holds the lock.
    EXPECT_EQ(ProbeInAnotherProcess(blocker + QStringLiteral("/pravello")), 2) << "a folder inside a file";

    const QString folder = root.filePath(QStringLiteral("system"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString target = root.filePath(QStringLiteral("elsewhere/chosen-by-someone"));
    ASSERT_TRUE(QDir().mkdir(root.filePath(QStringLiteral("elsewhere"))));
    // The link dangles, but the folder it points into exists, so an open that followed it and
    // created the file would succeed and leave the target behind for the last check to find.
    ASSERT_TRUE(QFile::link(target, folder + QStringLiteral("/4Y207KVQ70")));
    EXPECT_EQ(ProbeInAnotherProcess(folder), 2);
    EXPECT_FALSE(QFileInfo::exists(target)) << "the lock followed the link";
}

// Another copy of this test program, run with the system folder given.
std::unique_ptr<QProcess> StartCopy(const QString& systemFolder, const QString& mode) {
    // Destroying a QProcess kills a program still running, so a test that stops early leaves no
    // holder behind.
    auto copy = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PRAVELLO_SYSTEM_DIR"), systemFolder);
    copy->setProcessEnvironment(environment);
    copy->start(QCoreApplication::applicationFilePath(), {mode});
    return copy;
}

// Exit code of a copy that tries to take the lock: 0 taken, 1 refused, -1 it did not run.
int ProbeInAnotherProcess(const QString& systemFolder) {
    std::unique_ptr<QProcess> probe = StartCopy(systemFolder, QStringLiteral("--instance-lock-probe"));
    // The exit code of a crashed process means nothing, so a crash counts as not run and cannot
    // pass for 0.
    if (!probe->waitForFinished(60000) || probe->exitStatus() != QProcess::NormalExit) return -1;
    return probe->exitCode();
}

TEST(InstanceLock, SecondCopyIsRefusedWhileTheFirstRunsAndAdmittedAfterItEnds) {
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("system"));

    EXPECT_EQ(ProbeInAnotherProcess(folder), 0);
    EXPECT_EQ(ProbeInAnotherProcess(folder), 0) << "a copy that ended still holds the lock";

    const struct {
        const char* name;
        bool crash;
    } ends[] = {{"normal end", false}, {"killed", true}};
    for (const auto& end : ends) {
        SCOPED_TRACE(end.name);
        std::unique_ptr<QProcess> first = StartCopy(folder, QStringLiteral("--instance-lock-hold"));
        // The holder prints its line once it has the lock. Without this wait the probe below could
        // get there first and take it.
        ASSERT_TRUE(first->waitForReadyRead(60000));
        ASSERT_EQ(first->readLine().trimmed(), QByteArray("held"));
        EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/4Y207KVQ70")));

        EXPECT_EQ(ProbeInAnotherProcess(folder), 1);
        // A killed holder runs no code of its own, so only the system can free the lock. Closing
        // the channel instead gives the holder the end of its standard input, upon which it is
        // expected to finish.
        if (end.crash)
            first->kill();
        else
            first->closeWriteChannel();
        ASSERT_TRUE(first->waitForFinished(60000));
        EXPECT_EQ(ProbeInAnotherProcess(folder), 0) << "the system releases the lock when the holder ends";
    }
}

TEST(InstanceLock, ProgramsStartedByTheHolderDoNotKeepTheLock) {
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("system"));
    std::unique_ptr<QProcess> first = StartCopy(folder, QStringLiteral("--instance-lock-start-program"));
    ASSERT_TRUE(first->waitForFinished(60000));
    ASSERT_EQ(first->exitCode(), 0);
    const pid_t program = static_cast<pid_t>(first->readAllStandardOutput().trimmed().toLongLong());
    // Output that is no number converts to 0, and kill with 0 would signal this test's whole
    // process group.
    ASSERT_GT(program, 0);

    // Probed while the started program still runs and its starter has ended: a lock descriptor
    // passed on to it would still hold the lock and give 1.
    EXPECT_EQ(ProbeInAnotherProcess(folder), 0) << "the started program inherited the lock";
    ::kill(program, SIGKILL);
}

TEST(InstanceLock, HeldForTheRestOfTheProcess) {
    // One folder for the whole test run: the lock this process takes is never given back.
    static QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("system"));
    Environment environment;
    environment.Set("PRAVELLO_SYSTEM_DIR", folder);

    ASSERT_TRUE(platform::InstanceLock::TryAcquire());
    EXPECT_TRUE(platform::InstanceLock::TryAcquire()) << "the holder asks again";
    // The holder's own second request succeeds, yet another process is still turned away.
    EXPECT_EQ(ProbeInAnotherProcess(folder), 1);
}

}  // namespace
