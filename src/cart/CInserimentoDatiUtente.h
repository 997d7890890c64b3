#pragma once
#include <QString>
#include <memory>

#include "data/CUserData.h"
#include "framework/CImageButton.h"
#include "framework/CLinkLabel.h"
#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "platform/Edit.h"

class CScreenHelper;

// The modal dialog that asks for the user's business data (name, address, postcode, VAT number)
// and stores them in "utente.dat". Accept keeps the dialog open when a value holds "#" or "$"
// (the file's separators) or when the file cannot be written, and says why; Cancel writes
// nothing.
class CInserimentoDatiUtente : public platform::Dialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 274;
    static constexpr int kIdName = 1061;
    static constexpr int kIdAddress = 1062;
    static constexpr int kIdPostcode = 1065;
    static constexpr int kIdVatNumber = 1067;
    static constexpr int kIdOk = 271;
    static constexpr int kIdCancel = 270;
    static constexpr unsigned kTitleTextId = 2092;  // "Enter user data"
    // Shown with the error when "utente.dat" cannot be written.
    // "The business data could not be saved:", followed by the system's reason.
    static const unsigned kSaveErrorTextId = 2101;

    explicit CInserimentoDatiUtente(QWidget* pParent = nullptr);
    ~CInserimentoDatiUtente() override;

    static const platform::DialogTemplate& Template();

    QString m_strName;
    QString m_strAddress;
    QString m_strPostcode;
    QString m_strVatNumber;

protected:
    void OnInit() override;

private:
    void CreateControls();
    void CreateEdit(platform::Edit& edit, int id);
    void OnOK();
    CUserData Entered() const;
    platform::Edit* EditOf(CUserData::Field field);

    std::unique_ptr<CScreenHelper> m_pHelper;
    CLinkLabel m_lblName;
    CLinkLabel m_lblAddress;
    CLinkLabel m_lblPostcode;
    CLinkLabel m_lblVatNumber;
    CImageButton m_btnOk;
    CImageButton m_btnCancel;
    platform::Edit m_editName;
    platform::Edit m_editAddress;
    platform::Edit m_editPostcode;
    platform::Edit m_editVatNumber;
};
