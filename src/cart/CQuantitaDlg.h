#pragma once
#include <QString>
#include <memory>

#include "framework/CImageButton.h"
#include "framework/CLinkLabel.h"
#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "platform/Edit.h"

class CScreenHelper;

// The modal question of every add-to-cart action: how many pieces of the part or kit go into
// the cart. The quantity is a run of digits of any length, possibly empty; the caller reads
// m_strQuantity after the dialog ended with Accepted.
class CQuantitaDlg : public platform::Dialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 260;
    static constexpr int kIdQuantity = 1057;
    static constexpr int kIdMessage = 119;
    static constexpr int kIdOk = 271;
    static constexpr int kIdCancel = 270;
    static constexpr unsigned kArticleTextId = 2077;  // "You choose to put in the trolley the product "

    explicit CQuantitaDlg(QWidget* pParent = nullptr);
    ~CQuantitaDlg() override;

    static const platform::DialogTemplate& Template();

    // The message: string 2077 directly followed by the code.
    void SetArticle(const QString& code);

    QString m_strMessage;
    QString m_strQuantity;

protected:
    void OnInit() override;

private:
    void CreateControls();
    void OnOK();

    std::unique_ptr<CScreenHelper> m_pHelper;
    CLinkLabel m_lblQuantity;
    CLinkLabel m_lblMessage;
    CImageButton m_btnOk;
    CImageButton m_btnCancel;
    platform::Edit m_editQuantity;
};
