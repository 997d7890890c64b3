// The program's main with a user who chooses English, opens the cars screen and its cart window
// holding one line; then it says "cars screen" on its output and waits for whatever ends the run.
// The tests that end a run from outside (a signal, the display's loss) start it as a process of
// its own. Before it says so, it removes the cart file, so that the file comes back only when the
// shown cart window writes it at the run's end.
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>

#include "app/CMainMenuDlg.h"
#include "app/CPravelloApp.h"
#include "app/CSelezioneLinguaDlg.h"
#include "cart/CCarrelloDlg.h"
#include "cart/CCartButtons.h"
#include "cart/CCartFile.h"
#include "framework/CImageButton.h"
#include "platform/Application.h"
#include "platform/StopSignals.h"
#include "search/vehicle/CRicercaAutomobiliDlg.h"
#include "support/PrintingMessageBoxes.h"
#include "support/TestClicks.h"

namespace {

const int kEnglish = 9;
const int kCarsButton = 155;

// One step of the user each time the timer fires, on the window that is up.
void ActOn(QWidget* modal, QTimer& user) {
    if (auto* languages = dynamic_cast<CSelezioneLinguaDlg*>(modal)) {
        TestClicks::OnOpaquePixel(languages->GetButton(kEnglish));
    } else if (auto* menu = dynamic_cast<CMainMenuDlg*>(modal)) {
        TestClicks::OnOpaquePixel(menu->GetCategoryButton(kCarsButton));
    } else if (auto* cars = dynamic_cast<CRicercaAutomobiliDlg*>(modal)) {
        CCartButtons* cart = cars->GetCartButtons();
        if (!cart->GetCart() || !cart->GetCart()->isVisible()) {
            CCartFile::Save(QString::fromLatin1(CCartFile::kFileName),
                            {CCartItem(QStringLiteral("6PK1200"), QStringLiteral("8012345678901"),
                                       QStringLiteral("2"))});
            TestClicks::OnOpaquePixel(cart->GetOpenButton());
            return;
        }
        QFile::remove(QString::fromLatin1(CCartFile::kFileName));
        user.stop();
        std::puts("cars screen");
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    platform::Application application(argc, argv);
    PrintingMessageBoxes boxes;
    CPravelloApp theApp;
    theApp.m_bUserDataChecked = true;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&user] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) ActOn(modal, user);
    });
    user.start(50);
    theApp.InitInstance();
    return platform::StopSignals::Finish(theApp.ExitInstance());
}
