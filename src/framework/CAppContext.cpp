/*
 * Holds the state that screens share during a run and makes the working copy of the database. A
 * screen asks for the next one through a Go method, which only stores the screen id and its
 * parameters; nothing is opened here. The contexts form a chain: each constructor makes its object
 * current and remembers the one before, and App returns the current one.
 */
#include "framework/CAppContext.h"

#include <QByteArray>
#include <QFile>

#include "data/CAccessDatabase.h"
#include "data/CConnectionSequence.h"
#include "data/CSqlLiteral.h"
#include "framework/CScreenIds.h"
#include "platform/FileSystem.h"
#include "platform/FileTailCopy.h"
#include "platform/MessageBoxes.h"
#include "platform/SystemFolder.h"

namespace {

// Not owned: the constructor and destructor of CAppContext maintain it.
CAppContext* g_current = nullptr;

// The codes GetLanguage is compared with; GetBarcodeSuffix needs just these two.
enum Language { kSpanish = 10, kItalian = 16 };

const char kDataFile[] = "dati.prv";
const qint64 kDataFileHeader = 10;

}  // namespace

void CAppContext::ShowFrameworkMessage(const QString& text) {
    platform::MessageBoxes::Current().Inform(text, QString::fromLatin1(CConnectionSequence::kApplicationName));
}

CAppContext::CAppContext() : m_previous(g_current) { g_current = this; }

CAppContext::~CAppContext() {
    // The earlier context comes back only if this one is still current, so nested contexts have to
    // end in the reverse order of their construction.
    if (g_current == this) g_current = m_previous;
}

CAppContext& App() {
    // A context must have been constructed before the first call; the assertion checks this in
    // debug builds only.
    Q_ASSERT(g_current);
    return *g_current;
}

void CAppContext::GoHome() { m_nNextScreen = CScreenIds::kMainMenu; }
void CAppContext::GoBeltsByDimension() { m_nNextScreen = CScreenIds::kBeltsByDimension; }

void CAppContext::GoCars(const QString& id) { SetVehicleScreen(CScreenIds::kCars, id); }
void CAppContext::GoLightCommercial(const QString& id) { SetVehicleScreen(CScreenIds::kLightCommercial, id); }
void CAppContext::GoTrucks(const QString& id) { SetVehicleScreen(CScreenIds::kTrucks, id); }
void CAppContext::GoBuses(const QString& id) { SetVehicleScreen(CScreenIds::kBuses, id); }
void CAppContext::GoTractors(const QString& id) { SetVehicleScreen(CScreenIds::kTractors, id); }
void CAppContext::GoScooters(const QString& id) { SetVehicleScreen(CScreenIds::kScooters, id); }

void CAppContext::GoBelts(const QString& mode, const QString& code, const QString& model, const QString& year,
                          const QString& function) {
    // The empty note replaces one left by an earlier kit request; the same holds for components.
    SetSearchRequest(CScreenIds::kBelts, mode, code, model, year, function, QString());
}

void CAppContext::GoComponents(const QString& mode, const QString& code, const QString& model, const QString& year,
                               const QString& function) {
    SetSearchRequest(CScreenIds::kComponents, mode, code, model, year, function, QString());
}

void CAppContext::GoKits(const QString& mode, const QString& code, const QString& model, const QString& year,
                         const QString& function, const QString& note) {
    SetSearchRequest(CScreenIds::kKits, mode, code, model, year, function, note);
}

void CAppContext::GoMiniKits(const QString& mode, const QString& code, const QString& model, const QString& year,
                             const QString& function, const QString& note) {
    SetSearchRequest(CScreenIds::kMiniKits, mode, code, model, year, function, note);
}

void CAppContext::GoKitsWithPump(const QString& mode, const QString& code, const QString& model, const QString& year,
                                 const QString& function, const QString& note) {
    SetSearchRequest(CScreenIds::kKitsWithPump, mode, code, model, year, function, note);
}

// Leaves the search request as it was, just as SetSearchRequest leaves the vehicle id, so a screen
// should read only the data meant for it.
void CAppContext::SetVehicleScreen(int nextScreen, const QString& vehicleId) {
    m_nNextScreen = nextScreen;
    m_strVehicleID = vehicleId;
}

void CAppContext::SetSearchRequest(int nextScreen, const QString& mode, const QString& code, const QString& model,
                                   const QString& year, const QString& function, const QString& note) {
    m_nNextScreen = nextScreen;
    // The request is replaced as a whole, so no field of an earlier search survives.
    m_searchRequest = CSearchRequest{mode, code, model, year, function, note};
}

QString CAppContext::EscapeSqlLiteral(const QString& value) { return CSqlLiteral::Escape(value); }

QString CAppContext::FilterFieldValue(const QString& value) { return CAccessDatabase::FilterFieldValue(value); }

QString CAppContext::GetBarcodeSuffix() const {
    const int language = GetLanguage();
    return (language == kSpanish || language == kItalian) ? QStringLiteral("IS") : QStringLiteral("ZE");
}

// The base version asks nothing and only records the check; a derived context can override it to
// ask.
void CAppContext::EnsureUserData() { m_bUserDataChecked = true; }

// Index 1 selects the second font and every other value the first, so no index can read outside
// the array. GetFontSize follows the same rule, which keeps name and size paired.
QString CAppContext::GetFontName(int index) const { return m_strFontName[index == 1 ? 1 : 0]; }

int CAppContext::GetFontSize(int index) const { return m_nFontSize[index == 1 ? 1 : 0]; }

// The file name is appended directly, so the folder path has to end with a separator.
QString CAppContext::GetDatabaseCopyPath() { return platform::SystemFolder::Path() + QStringLiteral("vbnxccop.dll"); }

QString CAppContext::GetDatabaseLockPath() { return platform::SystemFolder::Path() + QStringLiteral("vbnxccop.ldb"); }

// The working copy is the data file without its 10-byte header, streamed into a temporary file
// that replaces the copy only when complete. A failed or short copy leaves no copy at all, not
// even a stale one of an earlier run, so that no screen reads outdated data.
bool CAppContext::CopyDatabase() {
    using platform::FileTailCopy;
    const QString copy = GetDatabaseCopyPath();
    const FileTailCopy::Result result = FileTailCopy::Copy(QString::fromLatin1(kDataFile), kDataFileHeader, copy);
    // Only a complete copy counts as success; every other result goes on to the removal and the
    // message.
    if (result == FileTailCopy::Result::Copied) return true;
    platform::FileSystem::Remove(copy);
    // An unreadable source has its own message; all other failures are reported as a failure to
    // create the copy.
    ShowFrameworkMessage(result == FileTailCopy::Result::SourceUnreadable
                             ? QStringLiteral("Error opening database file")
                             : QStringLiteral("Error creating database file"));
    return false;
}
