#pragma once
#include <QString>
#include <memory>

#include "details/CDetailDlg.h"

class CGridCtrl;
class CLinkLabel;

// The modeless window that lists the original-equipment cross references of one part or kit:
// the vehicle makers and their OE codes that correspond to the maker's code, under the code it
// lists them for. A search screen owns at most one, passes each new selection through the
// setters and Refresh, and ends it when the user closes it: the window itself only reports the
// close, by its owner-kind code, to the ClosePopup of its owner.
class CCorrispondenzeDlg : public CDetailDlg {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 151;
    static constexpr int kGridId = 1015;

    explicit CCorrispondenzeDlg(QWidget* pParent = nullptr);
    ~CCorrispondenzeDlg() override;

    // Which screen owns the window (COwnerKind::CrossReferenceOwner); set before Create.
    void SetOwnerKind(int nKind) { m_nOwnerKind = nKind; }
    // A kit whose references are listed without vehicle filter; it wins over the part code.
    void SetKitCode(const QString& code) { m_strKitCode = code; }
    // Both also forget the kit code.
    void SetPartCode(const QString& code);
    // Empty or "Corrispondenze": no filter; else a vehicle ID the part must be fitted to.
    void SetVehicle(const QString& vehicle);

    // Lists the references of the current codes and shows the code they belong to.
    void Refresh();
    // The user's close: reported to the owner, which ends the window.
    void OnClose();

    int GetOwnerKind() const { return m_nOwnerKind; }
    QString GetPartCode() const { return m_strPartCode; }
    QString GetVehicle() const { return m_strVehicle; }
    QString GetKitCode() const { return m_strKitCode; }
    CGridCtrl* GetGrid() const { return m_pGrid.get(); }
    CLinkLabel* GetCodeValue() const { return m_pCodeValue.get(); }

protected:
    void OnInit() override;
    void OnCloseRequest() override { OnClose(); }

private:
    QString m_strPartCode;
    QString m_strVehicle;
    QString m_strKitCode;
    int m_nOwnerKind = 0;
    // Children of this window; they go before the window itself.
    std::unique_ptr<CLinkLabel> m_pCodeCaption;
    std::unique_ptr<CLinkLabel> m_pCodeValue;
    std::unique_ptr<CGridCtrl> m_pGrid;
};
