#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "cart/CCartButtons.h"
#include "details/CPopupOwner.h"
#include "framework/CScrollDialog.h"
#include "framework/CSearchCommands.h"

class CCorrispondenzeDlg;
class CDetailWindows;
class CDisegnoDlg;
class CLinkLabel;
class CScreenHelper;
struct CLabelPlace;

namespace platform {
class ComboBox;
struct ControlTemplate;
struct DialogTemplate;
}  // namespace platform

// What the vehicle, part and kit screens share: the template controls of the full-screen design,
// the title and icon, the screen helper with its command bar, the labels, the cross-reference and
// drawing windows, the common commands with their keys and the cart buttons with the cart window.
// A screen names its lists once, in the commands' profile: the same table drives Enter's look-up
// and what a choice in the list runs.
//
// The base's destructor runs after the screen's own members are gone, so each screen's destructor
// closes the secondary windows itself (CloseSecondaryWindows).
class CSearchScreen : public CScrollDialog, public CPopupOwner {
    Q_OBJECT

public:
    // The owner kinds by which the screen's cross-reference and drawing windows report.
    struct OwnerKinds {
        int nCrossReferences;
        int nDrawing;
    };

    ~CSearchScreen() override;

    // The opening every search screen starts with: the title, the icon, the helper (command bar
    // and database connection) and the detail windows. The screen calls it first.
    bool OnInitDialog() override;
    void OnCancel() { reject(); }
    // The command bar's Print.
    virtual void OnPrint() = 0;
    void ClosePopup(bool bCrossReference) override;

    // --- What the user sees, for the screens' tests and the shared pieces.
    // The list of that control id; nullptr for 0 and for a control that is no list.
    platform::ComboBox* GetList(int nId) const;
    CCorrispondenzeDlg* GetCrossReferences() const;
    CDisegnoDlg* GetDrawing() const;
    CScreenHelper* GetHelper() const { return m_pHelper.get(); }
    CSearchCommands* GetCommands() const { return m_pCommands.get(); }
    CCartButtons* GetCartButtons() const { return m_pCart.get(); }

protected:
    // Told of each template control once it is made.
    using ControlMade = std::function<void(const platform::ControlTemplate& control, QWidget* pMade)>;

    CSearchScreen(int nTemplateId, OwnerKinds ownerKinds, QWidget* pParent);

    // The design's controls, laid out in dialog units on the full-screen design client.
    void CreateTemplateControls(platform::DialogTemplate design, const ControlMade& made);
    // A label placed by the screen's layout; it lives as long as the screen.
    CLinkLabel* AddLabel(const CLabelPlace& place);
    // The two cart buttons, adding what the source says is on show; false after a layout error.
    bool CreateCartButtons(CCartButtons::ArticleSource article);
    // The common commands attached with the profile's lists, a choice in each list running its
    // handler, and Print bound. Home closes the detail windows, then the cart window.
    void AttachCommands(CSearchCommands::Profile commands);
    // Home's closing of the secondary windows, for a jump to another screen and the destructor.
    void CloseSecondaryWindows();
    // The screen's own detail windows, closed at Home and at a jump; the default closes the
    // cross-reference and drawing windows.
    virtual void CloseDetailWindows();

    // A printed header line: the caption of the string, then the value.
    static QString HeaderLine(int nStringId, const QString& value);

    void OnSize(SizeType type, int cx, int cy) override { OnSharedSize(type, cx, cy); }
    bool OnKeyDown(Key key) override;

private:
    const OwnerKinds m_ownerKinds;
    // Children of this window, declared before the objects that point into them; the members
    // below are made in this order and destroyed in the reverse one, whatever their access.
    std::vector<std::unique_ptr<QWidget>> m_templateControls;

protected:
    std::unique_ptr<CScreenHelper> m_pHelper;

private:
    std::vector<std::unique_ptr<CLinkLabel>> m_labels;

protected:
    std::unique_ptr<CDetailWindows> m_pDetails;

private:
    // Close, Home, Help, Legend, the keys and the list focus; the open-cart and add-to-cart
    // buttons with the cart window.
    std::unique_ptr<CSearchCommands> m_pCommands;
    std::unique_ptr<CCartButtons> m_pCart;
};
