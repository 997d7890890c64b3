#include "app/CPravelloApp.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

#include "app/CMainMenuDlg.h"
#include "app/CSelezioneLinguaDlg.h"
#include "cart/CCarrelloDlg.h"
#include "cart/CCartFile.h"
#include "cart/CInserimentoDatiUtente.h"
#include "data/CAccessDatabase.h"
#include "data/CCatalogueCheck.h"
#include "data/CConnectionSequence.h"
#include "data/CUserDataFile.h"
#include "framework/CBackgroundDlg.h"
#include "framework/CDatabaseMessage.h"
#include "framework/CScreenHelper.h"
#include "framework/CScreenIds.h"
#include "framework/CTextFormat.h"
#include "platform/AbruptExit.h"
#include "platform/BackgroundRemoval.h"
#include "platform/Dialog.h"
#include "platform/FileSystem.h"
#include "platform/FileTailCopy.h"
#include "platform/InstanceLock.h"
#include "platform/MessageBoxes.h"
#include "platform/ProfileFile.h"
#include "platform/ProgramFolder.h"
#include "platform/ScreenMetrics.h"
#include "platform/StopSignals.h"
#include "platform/SystemFolder.h"
#include "platform/WarningCaption.h"
#include "search/kits/CRicercaKitPerCodifica.h"
#include "search/kits/CRicercaKitPumpPerCodifica.h"
#include "search/kits/CRicercaMiniKitPerCodifica.h"
#include "search/parts/CRicercaCinghiePerCodifica.h"
#include "search/parts/CRicercaCinghiePerDimensione.h"
#include "search/parts/CRicercaComponentiPerCodifica.h"
#include "search/vehicle/CRicercaAutobusDlg.h"
#include "search/vehicle/CRicercaAutomobiliDlg.h"
#include "search/vehicle/CRicercaCamionDlg.h"
#include "search/vehicle/CRicercaScooterDlg.h"
#include "search/vehicle/CRicercaTrattoriDlg.h"
#include "search/vehicle/CRicercaVeicoliCommercialiDlg.h"

namespace {

const int kTaskbarAllowance = 28;
const char kCopyName[] = "vbnxccop.dll";
const unsigned kWriteErrorText = 2102;        // "The file %s could not be written."
const unsigned kDamagedCatalogueText = 2103;  // "The catalogue file is damaged. ..."
const unsigned kUnusableFolderText = 2108;    // "The folder %s, where ..., cannot be used:\n%s"
const unsigned kForeignFolderText = 2109;     // "The folder %s, where ..., belongs to another user ..."
// Pixel heights a screen can show; anything else in the settings file is a typing error, and
// the font code computes with the height.
const int kSmallestFontSize = 6;
const int kLargestFontSize = 72;

}  // namespace

// The screen table is complete from construction on, so a test may replace an entry first.
CPravelloApp::CPravelloApp() { RegisterScreens(); }

CPravelloApp::~CPravelloApp() {
    if (m_bWatchingTheEnd) platform::AbruptExit::Set(nullptr);
}

bool CPravelloApp::InitInstance() {
    if (!TakeInstanceLock()) return false;
    CScreenHelper::SetFatalErrorHandler([this](const QString& message) { FatalError(message); });
    WatchForTheEnd();
    InitModuleDir();
    SetAsideLeftoverCopies();
    SweepStaleTemporaries();
    LoadFontSettings();
    if (CopyDatabase() && !CheckCatalogue()) {
        m_nExitCode = EXIT_FAILURE;
        return false;
    }
    EmptyCartFile();
    CreateBackdrop();
    if (!IsStopRequested()) RunLanguageScreen();
    RunScreenLoop();
    m_backdrop.reset();
    return false;
}

// A lock that cannot be taken leaves no way to tell whether another run is using the same files:
// the start ends, saying why, unless another run is what holds it.
bool CPravelloApp::TakeInstanceLock() {
    using platform::InstanceLock;
    QString reason;
    const InstanceLock::Result result = InstanceLock::Acquire(&reason);
    if (result == InstanceLock::Result::Acquired) return true;
    m_bSecondInstance = true;
    if (result == InstanceLock::Result::HeldElsewhere) return false;
    const QString folder = QDir::toNativeSeparators(platform::SystemFolder::Path());
    ShowFrameworkMessage(result == InstanceLock::Result::NotPrivate
                             ? CTextFormat::Format(LoadString(kForeignFolderText), folder)
                             : CTextFormat::Format(LoadString(kUnusableFolderText),
                                                   {CTextFormat::Arg::Text(folder), CTextFormat::Arg::Text(reason)}));
    m_nExitCode = EXIT_FAILURE;
    return false;
}

int CPravelloApp::ExitInstance() {
    // The files in the system folder belong to the run that holds the lock.
    if (m_bSecondInstance) return m_nExitCode;
    platform::FileSystem::Remove(GetDatabaseCopyPath());
    CAccessDatabase::RemoveOwnIni();
    platform::BackgroundRemoval::Finish();
    if (m_bWatchingTheEnd) {
        m_bWatchingTheEnd = false;
        platform::AbruptExit::Set(nullptr);
        platform::StopSignals::Unwatch();
    }
    return m_nExitCode;
}

// A logout or a shutdown ends the run as Close does, the screens' own ends writing what they
// write; the loss of the display leaves no window to end, so its clean-up works on files alone.
void CPravelloApp::WatchForTheEnd() {
    m_bWatchingTheEnd = true;
    platform::StopSignals::Watch([this] { m_nNextScreen = 0; });
    platform::AbruptExit::Set([this] {
        CCarrelloDlg::SaveShownCarts();
        ExitInstance();
    });
}

bool CPravelloApp::IsStopRequested() { return platform::StopSignals::Received() != 0; }

// An empty path gives false; InitInstance goes on regardless, and the sweep then skips the program
// folder.
bool CPravelloApp::InitModuleDir() {
    m_strModuleDir = platform::ProgramFolder::Path();
    return !m_strModuleDir.isEmpty();
}

// Folder and file name are joined without a separator, so m_strModuleDir has to end in one.
QString CPravelloApp::FontSettingsPath() const { return m_strModuleDir + QStringLiteral("Pravello.ini"); }

// A missing file is first written with the font values held at that moment and then read like any
// other. Each read passes the current member as its default, so a key absent from the file leaves
// the value as it was.
bool CPravelloApp::LoadFontSettings() {
    platform::ProfileFile settings(FontSettingsPath());
    if (!platform::FileSystem::Exists(FontSettingsPath())) {
        for (int i = 0; i < 2; ++i) {
            const QString section = QStringLiteral("Font%1").arg(i);
            settings.WriteString(section, QStringLiteral("Name"), m_strFontName[i]);
            settings.WriteString(section, QStringLiteral("Size"), QString::number(m_nFontSize[i]));
        }
    }
    for (int i = 0; i < 2; ++i) {
        const QString section = QStringLiteral("Font%1").arg(i);
        m_strFontName[i] = settings.GetString(section, QStringLiteral("Name"), m_strFontName[i], 256);
        const int size = settings.GetInt(section, QStringLiteral("Size"), m_nFontSize[i]);
        // The bounds are inclusive: a size of 72 is taken, while 73 or 5 is ignored and the
        // earlier size stays.
        if (size >= kSmallestFontSize && size <= kLargestFontSize) m_nFontSize[i] = size;
    }
    // The driver and the web address are not among the values written to a new file above, so the
    // defaults apply until someone adds the keys.
    m_strOdbcDriver = settings.GetString(QStringLiteral("Database"), QStringLiteral("Driver"), m_strOdbcDriver, 256);
    m_strWebAddress = settings.GetString(QStringLiteral("Maker"), QStringLiteral("WebAddress"), m_strWebAddress, 256);
    return true;
}

// Said once here rather than as a failed statement on every screen. A connection that fails
// has already told why; the screens then say it again, as they would without this check.
bool CPravelloApp::CheckCatalogue() {
    CAccessDatabase database;
    const CDatabaseFailure failure = CConnectionSequence::Run(database, GetOdbcDriver(), GetDatabaseCopyPath(),
                                                              GetDatabaseLockPath());
    if (failure.Failed()) {
        CDatabaseMessage::Show(failure);
        return true;
    }
    if (CCatalogueCheck::IsCatalogue(database)) return true;
    ShowFrameworkMessage(LoadString(kDamagedCatalogueText));
    return false;
}

bool CPravelloApp::EmptyCartFile() {
    QFile cart(QString::fromLatin1(CCartFile::kFileName));
    const bool emptied = cart.open(QIODevice::WriteOnly | QIODevice::Truncate);
    m_bCartFileStale = !emptied && cart.exists();
    if (m_bCartFileStale) {
        const QString text = CTextFormat::Format(LoadString(kWriteErrorText),
                                                 QString::fromLatin1(CCartFile::kFileName));
        platform::MessageBoxes::Current().Inform(text + QLatin1Char('\n') + cart.errorString(),
                                                 platform::WarningCaption());
    }
    return emptied;
}

// The single-instance lock is held: no other run of the program is writing these files now.
void CPravelloApp::SweepStaleTemporaries() {
    using platform::FileSystem;
    FileSystem::RemoveStaleTemporaries(QString(),
                                       {QString::fromLatin1(CCartFile::kFileName), QStringLiteral("carrello.txt"),
                                        QString::fromLatin1(CUserDataFile::kFileName)});
    FileSystem::RemoveStaleTemporaries(platform::SystemFolder::Path(), {QString::fromLatin1(kCopyName)});
    if (!m_strModuleDir.isEmpty()) FileSystem::RemoveStaleTemporaries(m_strModuleDir, {QStringLiteral("Pravello.ini")});
}

// What a killed run left of the working copy is as large as the catalogue, and freeing it would
// hold up the start: it is renamed aside at once and removed on a thread of its own.
void CPravelloApp::SetAsideLeftoverCopies() {
    using platform::BackgroundRemoval;
    const QString folder = platform::SystemFolder::Path();
    const QString copyName = QString::fromLatin1(kCopyName);
    const QString asideName = copyName + QStringLiteral(".old-");
    BackgroundRemoval::RemoveSetAside(folder, asideName);
    for (const QString& path : platform::FileSystem::StaleTemporaries(folder, {copyName}))
        BackgroundRemoval::SetAside(path, folder + asideName);
    BackgroundRemoval::SetAside(GetDatabaseCopyPath(), folder + asideName);
}

// Create is called through the concrete type before the window moves to the member, which knows it
// only as a platform::Dialog.
void CPravelloApp::CreateBackdrop() {
    auto backdrop = std::make_unique<CBackgroundDlg>();
    backdrop->Create();
    m_backdrop = std::move(backdrop);
    const QSize screen = platform::ScreenMetrics::Current().ScreenSize();
    m_backdrop->setGeometry(0, 0, screen.width(), screen.height() - kTaskbarAllowance);
    m_backdrop->show();
    // Warnings from the catalogue check and the cart come earlier in InitInstance and so are shown
    // without this owner.
    platform::MessageBoxes::SetOwner(m_backdrop.get());
}

// The result is dropped: choosing a flag and closing the window both lead on to the screen loop.
void CPravelloApp::RunLanguageScreen() {
    CSelezioneLinguaDlg dlg;
    dlg.RunModal();
}

// Each entry is keyed by the template id of its own screen class, so a next-screen value has to be
// one of these ids. The entries capture no application; it arrives as the parameter when the loop
// runs them.
void CPravelloApp::RegisterScreens() {
    m_screens.Register(CMainMenuDlg::kTemplateId, [](CPravelloApp&) {
        CMainMenuDlg dlg;
        dlg.RunModal();
    });
    // Each vehicle screen opens on the vehicle the application holds for it ("" for none).
    const auto vehicleScreen = [](auto makeScreen) {
        // The maker is captured by copy because the entry runs long after this outer call has
        // returned. The generic parameter lets one wrapper serve every vehicle screen class, and a
        // new screen is made at each run.
        return [makeScreen](CPravelloApp& app) {
            const auto dlg = makeScreen();
            dlg->SetVehicleID(app.m_strVehicleID);
            dlg->RunModal();
        };
    };
    m_screens.Register(CRicercaAutomobiliDlg::kTemplateId,
                       vehicleScreen([] { return std::make_unique<CRicercaAutomobiliDlg>(); }));
    m_screens.Register(CRicercaVeicoliCommercialiDlg::kTemplateId,
                       vehicleScreen([] { return std::make_unique<CRicercaVeicoliCommercialiDlg>(); }));
    m_screens.Register(CRicercaCamionDlg::kTemplateId,
                       vehicleScreen([] { return std::make_unique<CRicercaCamionDlg>(); }));
    m_screens.Register(CRicercaAutobusDlg::kTemplateId,
                       vehicleScreen([] { return std::make_unique<CRicercaAutobusDlg>(); }));
    m_screens.Register(CRicercaTrattoriDlg::kTemplateId,
                       vehicleScreen([] { return std::make_unique<CRicercaTrattoriDlg>(); }));
    m_screens.Register(CRicercaScooterDlg::kTemplateId,
                       vehicleScreen([] { return std::make_unique<CRicercaScooterDlg>(); }));
    // Each code screen opens in the mode handed over, on the code and vehicle row handed over (the
    // kit screens compare the note too).
    const auto codeScreen = [](auto makeScreen) {
        return [makeScreen](CPravelloApp& app) {
            const auto dlg = makeScreen();
            // Mode and selection are handed over before RunModal, which returns only when the
            // screen has ended.
            const CSearchRequest& request = app.m_searchRequest;
            dlg->SetSearchMode(request.m_strMode);
            dlg->SetSelection(request.m_strCode, request.m_strModel, request.m_strYear, request.m_strFunction,
                              request.m_strNote);
            dlg->RunModal();
        };
    };
    m_screens.Register(CRicercaCinghiePerCodifica::kTemplateId,
                       codeScreen([] { return std::make_unique<CRicercaCinghiePerCodifica>(); }));
    m_screens.Register(CRicercaComponentiPerCodifica::kTemplateId,
                       codeScreen([] { return std::make_unique<CRicercaComponentiPerCodifica>(); }));
    // Nothing is handed over to the search by dimensions.
    m_screens.Register(CRicercaCinghiePerDimensione::kTemplateId, [](CPravelloApp&) {
        CRicercaCinghiePerDimensione dlg;
        dlg.RunModal();
    });
    m_screens.Register(CRicercaKitPerCodifica::kTemplateId,
                       codeScreen([] { return std::make_unique<CRicercaKitPerCodifica>(); }));
    m_screens.Register(CRicercaKitPumpPerCodifica::kTemplateId,
                       codeScreen([] { return std::make_unique<CRicercaKitPumpPerCodifica>(); }));
    m_screens.Register(CRicercaMiniKitPerCodifica::kTemplateId,
                       codeScreen([] { return std::make_unique<CRicercaMiniKitPerCodifica>(); }));
}

void CPravelloApp::RunScreenLoop() {
    while (m_nNextScreen != 0 && !IsStopRequested()) {
        const int screen = m_nNextScreen;
        m_nNextScreen = 0;
        m_screens.Run(screen, *this);
    }
}

// The flag is set even when the file already exists. It is not tested here, so avoiding a second
// question is up to whoever reads it.
void CPravelloApp::EnsureUserData() {
    m_bUserDataChecked = true;
    if (platform::FileSystem::Exists(QString::fromLatin1(CUserDataFile::kFileName))) return;
    // Asked once per run, whatever the answer: Cancel leaves the file absent until the next run.
    CInserimentoDatiUtente dialog;
    dialog.RunModal();
}

void CPravelloApp::FatalError(const QString& message) {
    platform::MessageBoxes::Current().Inform(message, platform::WarningCaption());
    ExitInstance();
    std::exit(EXIT_FAILURE);
}
