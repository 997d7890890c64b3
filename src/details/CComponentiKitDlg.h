#pragma once
#include <QString>
#include <memory>

#include "details/CDetailDlg.h"

class CGridCtrl;
class CLinkLabel;

// The modeless window that lists the codes of the components shown in one picture of a kit,
// under the kit's code and the picture's number. The kit screens make one per picture and
// place it over the picture's icon; closing it only hides it, and the screen makes a new one
// when it finds it hidden.
class CComponentiKitDlg : public CDetailDlg {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 302;
    static constexpr int kGridId = 1015;

    explicit CComponentiKitDlg(QWidget* pParent = nullptr);
    ~CComponentiKitDlg() override;

    void SetKitCode(const QString& code) { m_strKitCode = code; }
    void SetImage(const QString& image) { m_strImage = image; }
    void SetComponentNo(const QString& number) { m_strComponentNo = number; }
    // Kept for the kit screens, which set it; nothing reads it.
    void SetMaker(const QString& maker) { m_strMaker = maker; }

    // Lists the components of the current picture and kit (none without a kit code) and
    // updates the values.
    void Refresh();

    QString GetKitCode() const { return m_strKitCode; }
    QString GetImage() const { return m_strImage; }
    QString GetComponentNo() const { return m_strComponentNo; }
    QString GetMaker() const { return m_strMaker; }
    CGridCtrl* GetGrid() const { return m_pGrid.get(); }
    CLinkLabel* GetKitValue() const { return m_pKitValue.get(); }
    CLinkLabel* GetNumberCaption() const { return m_pNumberCaption.get(); }
    CLinkLabel* GetNumberValue() const { return m_pNumberValue.get(); }

protected:
    void OnInit() override;

private:
    void FillGrid();

    QString m_strKitCode;
    QString m_strImage;
    QString m_strComponentNo;
    QString m_strMaker = QStringLiteral("Casa Oe");
    // Children of this window; they go before the window itself.
    std::unique_ptr<CLinkLabel> m_pCodeCaption;
    std::unique_ptr<CLinkLabel> m_pNumberCaption;
    std::unique_ptr<CLinkLabel> m_pKitValue;
    std::unique_ptr<CLinkLabel> m_pNumberValue;
    std::unique_ptr<CGridCtrl> m_pGrid;
};
